#pragma once

// `deserialize_with`, on fields and on variants.

#include "de/parameters.h"

namespace quarvel_derive::de {

// A hidden struct whose `Deserialize` calls the user's function and keeps the result in `value`.
// The items go into a block of their own, since every such struct has the same name.
struct Wrapper {
  TokenStream items;
  TokenStream type;
};

Wrapper wrap_deserialize_with(const Parameters& params, const TokenStream& value_ty,
                              const syntax::ExprPath& deserialize_with);

// For a field that has `deserialize_with`.
Wrapper wrap_deserialize_field_with(const Parameters& params, const ast::Field& field);

// What a variant's function returns: `(A, B)`, which for one field is that field's type.
TokenStream variant_value_type(const ast::Variant& variant);

// A closure from that value, or from its wrapper, to the variant.
TokenStream unwrap_to_variant_closure(const Parameters& params, const ast::Variant& variant,
                                      bool with_wrapper);

}  // namespace quarvel_derive::de
