#include "de/enum_.h"

#include "de/enum_adjacently.h"
#include "de/enum_externally.h"
#include "de/enum_internally.h"
#include "de/enum_untagged.h"

namespace quarvel_derive::de::enum_ {
namespace {

Fragment deserialize_homogeneous_enum(const Parameters& params, ast::Variants variants,
                                      const attr::Container& cattrs) {
  const attr::TagType& tag = cattrs.tag();
  switch (tag.kind) {
    case attr::TagType::ExternallyTagged:
      return enum_externally::deserialize(params, variants, cattrs);
    case attr::TagType::InternallyTagged:
      return enum_internally::deserialize(params, variants, cattrs, tag.tag);
    case attr::TagType::AdjacentlyTagged:
      return enum_adjacently::deserialize(params, variants, cattrs, tag.tag, tag.content);
    default:
      return enum_untagged::deserialize(params, variants, cattrs, {});
  }
}

}  // namespace

Fragment deserialize(const Parameters& params, ast::Variants variants,
                     const attr::Container& cattrs) {
  std::size_t split = 0;
  while (split < variants.size() && !variants[split].attrs.untagged()) ++split;
  Fragment tagged = deserialize_homogeneous_enum(params, variants.first(split), cattrs);
  if (split == variants.size()) return tagged;

  // The closure keeps a `?` of the tagged body from leaving `deserialize`.
  const TokenStream first_attempt = quote(R"rs(
    if let _quarvel::#private::Result::<_, __D::Error>::Ok(__ok) = (|| #tagged)() {
        return _quarvel::#private::Ok(__ok);
    }
  )rs",
                                          {{"tagged", fragment::Expr{std::move(tagged)}}});
  return enum_untagged::deserialize(params, variants.subspan(split), cattrs, first_attempt);
}

}  // namespace quarvel_derive::de::enum_
