#pragma once

// Values of fields that the input does not have, and the construction of the result.

#include <cstddef>
#include <string_view>

#include "de/parameters.h"

namespace quarvel_derive::de {

// Whether a flattened field is read.
bool has_flatten(ast::Fields fields);

// The number of fields that are not skipped.
std::size_t deserialized_count(ast::Fields fields);

// The local that holds the field's value.
Ident field_binding(const ast::Field& field);

// `path()`, with the parentheses at the attribute's string.
TokenStream call_default_fn(const syntax::ExprPath& path);

// Declares `__default` if the container has a default. Outside of a visitor, which has
// `Self::Value`, the caller must give its `type`.
TokenStream let_default(const attr::Container& cattrs, const TokenStream* type = nullptr);

// The value of a field that a map lacks or that is skipped.
Fragment expr_is_missing(const ast::Field& field, const attr::Container& cattrs);

// The value of a field for which a sequence has no element `index`.
TokenStream expr_is_missing_seq(std::size_t index, const ast::Field& field,
                                const attr::Container& cattrs, std::string_view expecting);

// The error of the `__A` in scope for a key that is missing, or that came twice.
TokenStream missing_field_error(const TokenStream& key);
TokenStream duplicate_field_error(const TokenStream& key);

// `<Type as _quarvel::Deserialize>::deserialize`, at the field.
TokenStream qualified_deserialize_fn(const ast::Field& field);

// `path(deserializer)?` at the attribute's string, where a function of the wrong type is reported.
TokenStream call_deserialize_with(const syntax::ExprPath& path, const Ident& deserializer);

// The path that constructs the value or, if `variant` is not null, that variant. With getters the
// remote type's fields are private, so the definition is constructed in its place.
TokenStream construction_path(const Parameters& params, const Ident* variant);

// `Ok(value)`, where `value` was built through that path.
TokenStream ok_constructed(const Parameters& params, const TokenStream& value);

}  // namespace quarvel_derive::de
