#include "de/enum_internally.h"

#include "de/enum_untagged.h"
#include "de/struct_.h"
#include "de/variants.h"
#include "de/visitor.h"
#include "tokens/fault.h"
#include "tokens/text.h"

namespace quarvel_derive::de::enum_internally {
namespace {

Fragment deserialize_internally_tagged_variant(const Parameters& params,
                                               const ast::Variant& variant,
                                               const attr::Container& cattrs) {
  const Shape shape = effective_style(variant);
  if (variant.attrs.deserialize_with() || shape == Shape::Newtype) {
    return enum_untagged::deserialize_variant(params, variant, cattrs);
  }
  if (shape == Shape::Tuple) unreachable(CHECKED_IN_INTERNALS);
  if (shape == Shape::Struct) {
    return struct_::deserialize(params, variant.fields, cattrs,
                                {StructContext::InternallyTagged, &variant.ident});
  }
  return statements(quote(R"rs(
    _quarvel::Deserializer::deserialize_any(
        __deserializer,
        _quarvel::#private::de::InternallyTaggedUnitVisitor::new(#names))?;
    #result
  )rs",
                          {{"names", unit_visitor_arguments(params, variant)},
                           {"result", ok_unit_variant(params, variant, cattrs)}}));
}

}  // namespace

Fragment deserialize(const Parameters& params, ast::Variants variants,
                     const attr::Container& cattrs, std::string_view tag) {
  const enum_::VariantEnum tags = enum_::prepare_enum_variant_enum(variants);
  const std::string expecting =
      expecting_text(cattrs, concat({"internally tagged enum ", params.type_name()}));
  const TokenStream arms = variant_arms("__Field::#tag", deserialize_internally_tagged_variant,
                                        params, variants, cattrs);
  return statements(quote(R"rs(
    #variant_visitor
    #variants_stmt
    let (__tag, __content) = _quarvel::Deserializer::deserialize_any(
        __deserializer,
        _quarvel::#private::de::TaggedContentVisitor::<__Field>::new(#tag, #expecting))?;
    let __deserializer = _quarvel::#private::de::ContentDeserializer::<__D::Error>::new(__content);
    match __tag {
        #arms
    }
  )rs",
                          {{"variant_visitor", tags.variant_visitor},
                           {"variants_stmt", tags.variants_stmt},
                           {"tag", Literal::string(tag)},
                           {"expecting", Literal::string(expecting)},
                           {"arms", arms}}));
}

}  // namespace quarvel_derive::de::enum_internally
