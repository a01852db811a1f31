#pragma once

// The items and methods that most bodies of `deserialize` are made of.

#include <string>
#include <string_view>

#include "de/parameters.h"

namespace quarvel_derive::de {

// The container's `expecting` text, or else `otherwise`.
std::string expecting_text(const attr::Container& cattrs, std::string otherwise);

// What the visitor of a struct or a tuple expects: `plain` and the type's name or, if `variant` is
// not null, `of_variant` and the variant's path.
std::string expecting_text(const Parameters& params, const attr::Container& cattrs,
                           std::string_view plain, std::string_view of_variant,
                           const Ident* variant);

TokenStream expecting_fn(std::string_view text);

// The function of a `Deserialize` implementation.
TokenStream deserialize_fn(const syntax::Lifetime& delife, Fragment body);

// `visit_seq`, `visit_map` or `visit_enum`, whose `parameter` implements the trait `access`.
TokenStream visit_access_fn(const Parameters& params, const Ident& method,
                            std::string_view parameter, const Ident& access, Fragment body);

// A hidden struct that carries the container's generics, with `fields` in front of its markers.
TokenStream marker_struct(const Parameters& params, const Ident& name,
                          const TokenStream& fields = {});
TokenStream marker_struct_value(const Parameters& params, const Ident& name);

// Such a struct, and its implementation of `Visitor` with `methods`.
TokenStream visitor_items(const Parameters& params, const Ident& name, const TokenStream& methods);

// The same for the usual `__Visitor`, whose methods start with `expecting`.
TokenStream value_visitor_items(const Parameters& params, std::string_view expecting,
                                const TokenStream& visit_methods);
TokenStream value_visitor(const Parameters& params);

// An implementation of `DeserializeSeed` for such a struct.
TokenStream seed_impl(const Parameters& params, const Ident& name, const TokenStream& body);

}  // namespace quarvel_derive::de
