#pragma once

// The productions of Rust's grammar. Each reads one node; see `Parser` for what a failure does.

#include "syntax/item.h"
#include "syntax/parser.h"

namespace quarvel_derive::syntax {

// Whether a type may go on with `+`. It may not behind `&`, `->` and `as`.
enum class Plus { Allowed, Forbidden };

// Generic arguments are `f<T>` in a type and `f::<T>` in an expression.
enum class PathStyle { Type, Expr };

Lifetime parse_lifetime(Parser& p);
PathSep parse_path_sep(Parser& p);
bool at_path_start(const Parser& p);
Path parse_path(Parser& p, PathStyle style);
QualifiedPath parse_qualified_path(Parser& p, PathStyle style);
PathArguments parse_angle_arguments(Parser& p);
TokenStream parse_const_argument(Parser& p);
// If the input is one path, the positions of its `<` that an expression would need a `::` before.
std::vector<std::size_t> missing_turbofishes(Parser input);

Type parse_type(Parser& p, Plus plus = Plus::Allowed);
Signature parse_signature(Parser& p);
// Consumes `!(...)` if that is next.
bool eat_macro_arguments(Parser& p);

Expr parse_expr(Parser& p);
// An expression without any operator.
Expr parse_operand(Parser& p);

bool at_bound_start(const Parser& p);
// Adds as many bounds as there are, which may be none.
void parse_bounds(Parser& p, Bounds& bounds, Plus plus = Plus::Allowed);
// Consumes `for<'a>` if that is next.
void skip_binder(Parser& p);
Generics parse_generic_params(Parser& p);
WherePredicate parse_where_predicate(Parser& p);
WhereClause parse_where_clause(Parser& p);

Attributes parse_attributes(Parser& p);
// Words joined by `::`, keywords included.
Path parse_attribute_path(Parser& p);
DeriveInput parse_derive_input(Parser& p);

// Reads nodes with commas until the input ends or `closer` is next.
template <class T>
Punctuated<T> parse_list(Parser& p, T (*parse_item)(Parser&), std::string_view closer = {}) {
  const auto at_last = [&] { return p.at_end() || (!closer.empty() && p.at_punct(closer)); };
  Punctuated<T> list;
  while (!at_last()) {
    list.items.push_back(parse_item(p));
    if (!at_last()) list.separators.push_back(p.expect_punct(","));
  }
  return list;
}

// Reads all of the input as one node.
template <class Production>
auto parse_all(Parser p, Production production) -> Result<decltype(production(p))> {
  auto node = production(p);
  p.expect_end();
  if (p.failed()) return p.error();
  return node;
}

}  // namespace quarvel_derive::syntax
