#pragma once

// Identifier enums, which a key or a tag is read as: our hidden `__Field`, and the user's own.

#include "de/identifier_visitor.h"

namespace quarvel_derive::de {

// The constant `FIELDS` or `VARIANTS`, listing every name of `identifiers`, aliases included.
TokenStream names_const(const Ident& name, const Identifiers& identifiers);
TokenStream names_const(const Ident& name, const CommaList& names);

namespace identifier {

// The enum `__Field` with its `Deserialize`. `ignore_variant` is its last member, with a comma, and
// `fallthrough` the result for an unknown key; both may be empty.
Fragment deserialize_generated(const Identifiers& fields, bool has_flatten, bool is_variant,
                               const TokenStream& ignore_variant, TokenStream fallthrough);

// The body of `deserialize` for a `field_identifier` or `variant_identifier` enum.
Fragment deserialize_custom(const Parameters& params, ast::Variants variants,
                            const attr::Container& cattrs);

}  // namespace identifier
}  // namespace quarvel_derive::de
