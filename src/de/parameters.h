#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fragment.h"
#include "internals/ast.h"
#include "syntax/error.h"
#include "tokens/quote.h"

namespace quarvel_derive::de {

// The lifetimes that the fields borrow from the input, which the deserializer's must outlive.
struct BorrowedLifetimes {
  enum Kind { Named, Static };

  Kind kind = Named;
  attr::LifetimeSet lifetimes;  // Named

  // `'de`, or `'static`.
  syntax::Lifetime de_lifetime() const;
  // `'de: 'a + 'b`; nothing for `Static`.
  std::optional<syntax::GenericParam> de_lifetime_param() const;
};

BorrowedLifetimes borrowed_lifetimes(const ast::Container& cont);

struct Parameters;

// The two forms below have `'de` in front, unless the fields borrow `'static`.

// `<'de: 'a, 'a, T: Bound>`
struct DeImplGenerics {
  const Parameters& params;

  void to_tokens(TokenStream& out) const;
};

// `<'de, 'a, T>`
struct DeTypeGenerics {
  const Parameters& params;

  void to_tokens(TokenStream& out) const;
};

struct SplitGenerics {
  DeImplGenerics de_impl_generics;
  DeTypeGenerics de_ty_generics;
  syntax::TypeGenerics ty_generics;
  const syntax::WhereClause& where_clause;
};

// What every body generator needs to know about the container.
struct Parameters {
  static syntax::Result<Parameters> new_(const ast::Container& cont);

  Ident container_ident;
  syntax::Path this_type;
  syntax::Path this_value;
  // With the given and the inferred bounds, without `'de`.
  syntax::Generics generics;
  BorrowedLifetimes borrowed_lifetimes;
  bool has_getter = false;
  bool is_packed = false;

  // The name of the type in the source, whatever `rename` says.
  const std::string& type_name() const { return this_type.segments.back().ident.text; }
  syntax::Lifetime delife() const { return borrowed_lifetimes.de_lifetime(); }
  SplitGenerics generics_with_de_lifetime() const;

  // Also fills `#this_type`, `#this_value`, `#delife`, `#de_impl_generics`, `#de_ty_generics`,
  // `#ty_generics` and `#where_clause`.
  TokenStream quote(std::string_view text, Holes holes = {}) const;
};

}  // namespace quarvel_derive::de
