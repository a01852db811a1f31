#pragma once

// Hidden structs that hold references to some values, so that code of our choosing can stand where
// the framework wants one value that is `Serialize`.

#include "ser/parameters.h"

namespace quarvel_derive::ser {

// `fn serialize`, with `serializer` as the name of its parameter.
TokenStream serialize_method(const Ident& serializer, Fragment body);

struct Wrapper {
  // The struct and its implementation.
  TokenStream items;
  // The expression that constructs it.
  TokenStream value;
};

// A wrapper whose tuple `data` holds the bindings of a variant's fields. `body` writes them to
// `__serializer`, once it has taken them out.
Wrapper wrap_variant_fields(const Parameters& params, const Ident& name, ast::Fields fields,
                            Fragment body);

// `a, b,`
CommaList binding_list(ast::Fields fields);

// `value`, or a reference to its wrapper if the field has `serialize_with`.
TokenStream wrap_serialize_field_with(const Parameters& params, const ast::Field& field,
                                      TokenStream value);

// A reference to the wrapper of all fields of a variant that has `serialize_with`.
TokenStream wrap_serialize_variant_with(const Parameters& params, const ast::Variant& variant);

}  // namespace quarvel_derive::ser
