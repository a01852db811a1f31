#pragma once

#include <utility>

#include "tokens/token_stream.h"

namespace quarvel_derive {
namespace fragment {

// A piece of generated code. One of the three wrappers below fits it into its place.
struct Fragment {
  enum Kind { Expression, Statements };

  Kind kind;
  TokenStream tokens;
};

inline Fragment expression(TokenStream tokens) {
  return {Fragment::Expression, std::move(tokens)};
}
inline Fragment statements(TokenStream tokens) {
  return {Fragment::Statements, std::move(tokens)};
}

// Where one expression is required: statements get braces.
struct Expr {
  Fragment fragment;

  void to_tokens(TokenStream& out) const;
};

// Inside a block: either kind stands as it is.
struct Stmts {
  Fragment fragment;

  void to_tokens(TokenStream& out) const { out.append(fragment.tokens); }
};

// As the body of a match arm: an expression gets a comma, statements get braces.
struct Match {
  Fragment fragment;

  void to_tokens(TokenStream& out) const;
};

}  // namespace fragment

using fragment::expression;
using fragment::Fragment;
using fragment::statements;

}  // namespace quarvel_derive
