#pragma once

// The generics of generated implementations. Each function returns its generics, changed.

#include <string_view>

#include "internals/ast.h"
#include "syntax/error.h"

namespace quarvel_derive::bound {

using syntax::Generics;

// `ser_bound` or `de_bound`.
using BoundOf = const attr::GivenBound& (attr::MemberAttrs::*)() const;

// Whether a field's type needs the bound. `variant` is null for the field of a struct.
using FieldFilter = bool (*)(const attr::Field& field, const attr::Variant* variant);

// The path of a trait, from a template.
syntax::Path trait_path(const TokenStream& tokens);

Generics without_defaults(Generics generics);

Generics with_where_predicates(Generics generics, const syntax::WherePredicates& predicates);
Generics with_where_predicates_from_fields(const ast::Container& cont, Generics generics,
                                           BoundOf bound_of);
Generics with_where_predicates_from_variants(const ast::Container& cont, Generics generics,
                                             BoundOf bound_of);

// Adds `T: bound` for each type parameter that the fields passing `filter` use, then
// `T::Assoc: bound` for each of those fields that has such a type.
Generics with_bound(const ast::Container& cont, Generics generics, FieldFilter filter,
                    const syntax::Path& bound);

// Adds `Container<...>: bound`. A const parameter is refused.
syntax::Result<Generics> with_self_bound(const ast::Container& cont, Generics generics,
                                         const syntax::Path& bound);

// Puts `lifetime` first, and makes the other lifetimes and the types outlive it.
Generics with_lifetime_bound(Generics generics, std::string_view lifetime);

}  // namespace quarvel_derive::bound
