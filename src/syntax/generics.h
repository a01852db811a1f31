#pragma once

#include <optional>
#include <vector>

#include "syntax/type.h"

namespace quarvel_derive::syntax {

struct GenericParam {
  enum class Kind { Lifetime, Type, Const };

  Kind kind = Kind::Type;
  // Attributes and `const`.
  TokenStream tokens;
  Lifetime lifetime;  // Lifetime
  Ident ident;        // Type, Const
  std::optional<Span> colon;
  Bounds bounds;   // Lifetime, Type
  Box<Type> type;  // Const
  // With its `=`; empty if there is none.
  TokenStream default_value;

  QUARVEL_DECLARE_SPECIAL_MEMBERS(GenericParam);
  explicit GenericParam(Lifetime name);

  void to_tokens(TokenStream& out) const;
};

struct WherePredicate {
  // The `for<'a>` of a type predicate; the bounded lifetime of a lifetime predicate.
  TokenStream tokens;
  // Absent in a lifetime predicate.
  Box<Type> bounded_type;
  Span colon;
  Bounds bounds;

  QUARVEL_DECLARE_SPECIAL_MEMBERS(WherePredicate);
  WherePredicate(Type type, Path trait);

  void to_tokens(TokenStream& out) const;
};

using WherePredicates = std::vector<WherePredicate>;

// Prints nothing while it is empty.
struct WhereClause {
  Span where_token;
  Punctuated<WherePredicate> predicates;

  void to_tokens(TokenStream& out) const;
};

struct Generics {
  Span less_than;
  Punctuated<GenericParam> params;
  Span greater_than;
  WhereClause where_clause;

  QUARVEL_DECLARE_SPECIAL_MEMBERS(Generics);

  void prepend(GenericParam param);
  // The parameters as declared, without the where clause.
  void to_tokens(TokenStream& out) const;
};

// The two forms below put lifetimes first, and print nothing if there are no parameters.

// What follows `impl`: the parameters with their bounds and without defaults.
struct ImplGenerics {
  const Generics& generics;

  void to_tokens(TokenStream& out) const;
};

// What follows the type's name: the parameters as arguments.
struct TypeGenerics {
  const Generics& generics;

  void to_tokens(TokenStream& out) const;
};

}  // namespace quarvel_derive::syntax
