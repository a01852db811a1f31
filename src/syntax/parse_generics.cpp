/*
 * Reads generic parameter lists, trait bounds and where clauses from a Parser, each production
 * starting where the last one stopped. Bounds and types can nest in each other, since a bound's
 * path may hold types that have bounds of their own, so parse_bound and skip_binder hold a Level
 * to cap the recursion. Parts that need no structure are kept as tokens, cut out with tokens_since
 * from a position noted before they were read.
 */
#include "syntax/grammar.h"

namespace quarvel_derive::syntax {
namespace {

// `use<'a, T>`
void skip_capture_list(Parser& p) {
  p.skip();
  p.expect_punct("<");
  while (p.at_word() || p.at_punct("'") || p.at_punct(",")) p.skip();
  p.expect_punct(">");
}

// Splits a bound into `tokens` and `path`. A lifetime or `use<...>` lies wholly in `tokens`; for a
// trait they hold just the prefix, so `?Sized` gives the tokens `?` and the path `Sized`. That is
// why tokens_since must run before parse_path.
void parse_bare_bound(Parser& p, TypeParamBound& bound) {
  const std::size_t start = p.position();
  if (p.at_lifetime()) {
    bound.kind = TypeParamBound::Kind::Lifetime;
    parse_lifetime(p);
  } else if (p.at_keyword("use")) {
    bound.kind = TypeParamBound::Kind::Verbatim;
    skip_capture_list(p);
  } else {
    skip_binder(p);
    if (p.eat_punct("?")) skip_binder(p);
  }
  bound.tokens = p.tokens_since(start);
  if (bound.kind == TypeParamBound::Kind::Trait) bound.path = parse_path(p, PathStyle::Type);
}

void parse_bound(Parser& p, TypeParamBound& bound) {
  const Parser::Level level(p);
  if (!p.at_group(Delimiter::Parenthesis)) return parse_bare_bound(p, bound);
  const Parser::Group group = p.enter(Delimiter::Parenthesis);
  bound.parentheses = group.span;
  // Reads a single bound, so for `(A + B)` the leave below reports an error at the `+`.
  parse_bare_bound(p, bound);
  p.leave(group);
}

void parse_lifetime_bounds(Parser& p, Bounds& bounds) {
  while (p.at_lifetime()) {
    bounds.items.push_back(TypeParamBound::of(parse_lifetime(p)));
    if (!p.at_punct("+")) return;
    bounds.separators.push_back(p.skip());
  }
}

void parse_lifetime_param(Parser& p, GenericParam& param) {
  param.kind = GenericParam::Kind::Lifetime;
  param.lifetime = parse_lifetime(p);
  if (!p.at_punct(":")) return;
  param.colon = p.skip();
  parse_lifetime_bounds(p, param.bounds);
}

void parse_const_param(Parser& p, GenericParam& param) {
  param.kind = GenericParam::Kind::Const;
  param.ident = p.expect_ident();
  param.colon = p.expect_punct(":");
  param.type = parse_type(p);
  if (!p.at_punct("=")) return;
  // The `=` is stored along with the default, so an empty stream means that there is none.
  param.default_value.push_punct('=', p.skip());
  param.default_value.append(parse_const_argument(p));
}

void parse_type_param(Parser& p, GenericParam& param) {
  param.ident = p.expect_ident();
  if (p.at_punct(":")) {
    param.colon = p.skip();
    parse_bounds(p, param.bounds);
  }
  if (!p.at_punct("=")) return;
  param.default_value.push_punct('=', p.skip());
  p.print(parse_type(p), param.default_value);
}

GenericParam parse_generic_param(Parser& p) {
  GenericParam param;
  const std::size_t start = p.position();
  parse_attributes(p);
  const bool is_const = p.eat_keyword("const");
  // Attributes and `const` are kept only as these tokens; the parsed attributes are dropped.
  param.tokens = p.tokens_since(start);
  if (is_const) {
    parse_const_param(p, param);
  } else if (p.at_lifetime()) {
    parse_lifetime_param(p, param);
  } else {
    parse_type_param(p, param);
  }
  return param;
}

}  // namespace

bool at_bound_start(const Parser& p) {
  return p.at_lifetime() || at_path_start(p) || p.at_punct("?") || p.at_keyword("for") ||
         p.at_keyword("use") || p.at_group(Delimiter::Parenthesis);
}

void parse_bounds(Parser& p, Bounds& bounds, Plus plus) {
  // An empty list and a trailing `+` are both accepted: `A + B` gives two items and one separator,
  // `A +` gives one of each.
  while (at_bound_start(p)) {
    parse_bound(p, bounds.items.emplace_back());
    if (plus == Plus::Forbidden || !p.at_punct("+")) return;
    bounds.separators.push_back(p.skip());
  }
}

void skip_binder(Parser& p) {
  if (!p.eat_keyword("for")) return;
  // parse_generic_params takes a missing list for an empty one, so the `<` is demanded here.
  if (!p.at_punct("<")) p.fail("expected `<`");
  const Parser::Level level(p);
  // The parsed list is dropped; parse_bare_bound and parse_where_predicate copy the binder with
  // tokens_since instead.
  parse_generic_params(p);
}

Generics parse_generic_params(Parser& p) {
  Generics generics;
  if (!p.at_punct("<")) return generics;
  generics.less_than = p.skip();
  generics.params = parse_list(p, parse_generic_param, ">");
  generics.greater_than = p.expect_punct(">");
  return generics;
}

WherePredicate parse_where_predicate(Parser& p) {
  WherePredicate predicate;
  if (p.at_lifetime()) {
    parse_lifetime(p).to_tokens(predicate.tokens);
    predicate.colon = p.expect_punct(":");
    parse_lifetime_bounds(p, predicate.bounds);
    return predicate;
  }
  const std::size_t start = p.position();
  // The binder has to be taken first, as parse_type would read `for<'a> T` as a trait object.
  skip_binder(p);
  predicate.tokens = p.tokens_since(start);
  predicate.bounded_type = parse_type(p);
  predicate.colon = p.expect_punct(":");
  parse_bounds(p, predicate.bounds);
  return predicate;
}

WhereClause parse_where_clause(Parser& p) {
  WhereClause clause;
  if (!p.at_keyword("where")) return clause;
  clause.where_token = p.skip();
  while (!p.at_end() && !p.at_group(Delimiter::Brace) && !p.at_punct(";")) {
    clause.predicates.items.push_back(parse_where_predicate(p));
    if (!p.at_punct(",")) break;
    clause.predicates.separators.push_back(p.skip());
  }
  return clause;
}

}  // namespace quarvel_derive::syntax
