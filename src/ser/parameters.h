#pragma once

#include <string>
#include <string_view>

#include "fragment.h"
#include "internals/ast.h"
#include "tokens/quote.h"

namespace quarvel_derive::ser {

// What every body generator needs to know about the container.
struct Parameters {
  explicit Parameters(const ast::Container& cont);

  // The value that is serialized: `self`, or `__self` in a remote derive.
  Ident self_ident;
  syntax::Path this_type;
  syntax::Path this_value;
  // With the given and the inferred bounds.
  syntax::Generics generics;
  bool is_remote;
  bool is_packed;

  // The name of the type in the source, whatever `rename` says.
  const std::string& type_name() const { return this_type.segments.back().ident.text; }

  // Also fills `#self_ident`, `#this_type`, `#this_value`, `#impl_generics`, `#ty_generics` and
  // `#where_clause`.
  TokenStream quote(std::string_view text, Holes holes = {}) const;
};

// The expression that gives a reference to a field of the struct.
TokenStream get_member(const Parameters& params, const ast::Field& field);

// The name under which a match arm has bound a reference to a field of the variant.
Ident get_binding(const ast::Field& field);

}  // namespace quarvel_derive::ser
