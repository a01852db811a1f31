/*
 * Decides whether the generated code needs `#[allow(deprecated)]` by searching the attributes of
 * the item and its variants.
 */
#include "deprecated.h"

#include "syntax/meta.h"
#include "tokens/quote.h"

namespace quarvel_derive::deprecated {
namespace {

bool contains_deprecated(const syntax::Attributes& attrs) {
  bool found = false;
  const auto look_at = [&](const syntax::Path& path) { found |= path.is_ident("deprecated"); };
  for (const syntax::Attribute& attr : attrs) {
    look_at(attr.path);
    // The lint can also be named inside a list: in `#[allow(dead_code, deprecated)]` the second
    // item sets `found`.
    if (!attr.path.is_ident("allow")) continue;
    // A malformed list is for the compiler to report.
    syntax::parse_nested_meta(attr, [&](const syntax::MetaItem& item) { look_at(item.path); });
  }
  return found;
}

bool should_allow_deprecated(const syntax::DeriveInput& input) {
  // Fields' attributes play no part; the first matching variant ends the search.
  for (const syntax::Variant& variant : input.variants) {
    if (contains_deprecated(variant.attrs)) return true;
  }
  return contains_deprecated(input.attrs);
}

}  // namespace

TokenStream allow_deprecated(const syntax::DeriveInput& input) {
  return should_allow_deprecated(input) ? quote("#[allow(deprecated)]") : TokenStream();
}

}  // namespace quarvel_derive::deprecated
