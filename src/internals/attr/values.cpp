#include "internals/attr/values.h"

#include "internals/attr/holders.h"
#include "syntax/string_contents.h"
#include "tokens/escape.h"
#include "tokens/text.h"

namespace quarvel_derive::internals::attr {
namespace {

using syntax::Parser;

std::optional<LitStr> as_string_literal(const syntax::Expr& expr) {
  if (expr.kind != syntax::Expr::Kind::Literal) return std::nullopt;
  const Token& token = expr.tokens[0];
  if (token.kind != TokenKind::Literal) return std::nullopt;
  return LitStr::from({std::string(expr.tokens.text(token)), token.span});
}

template <class T>
using ValueReader = std::optional<T> (*)(Ctxt&, Symbol keyword, Symbol key, const MetaItem&);

std::string malformed_sides(Symbol keyword) {
  return concat({"malformed ", keyword.text, " attribute, expected `", keyword.text,
                 "(serialize = ..., deserialize = ...)`"});
}

template <class T>
SerAndDe<VecAttr<T>> get_ser_and_de(Ctxt& cx, Symbol keyword, const MetaItem& item,
                                    ValueReader<T> read) {
  SerAndDe<VecAttr<T>> sides{VecAttr<T>::none(cx, keyword), VecAttr<T>::none(cx, keyword)};
  const auto read_side = [&](const MetaItem& inner) {
    const bool is_serialize = inner.path == symbol::SERIALIZE;
    const Symbol key = is_serialize ? symbol::SERIALIZE : symbol::DESERIALIZE;
    if (inner.path != key) return inner.input.fail(inner.error(malformed_sides(keyword)));
    if (std::optional<T> value = read(cx, keyword, key, inner)) {
      (is_serialize ? sides.serialize : sides.deserialize).insert(inner.path, std::move(*value));
    }
  };
  if (item.input.at_group(Delimiter::Parenthesis)) {
    syntax::parse_nested_meta(item.input, read_side);
  } else if (!item.input.at_punct("=")) {
    item.input.fail_expecting("`=` or parentheses");
  } else if (std::optional<T> value = read(cx, keyword, keyword, item)) {
    sides.serialize.insert(item.path, *value);
    sides.deserialize.insert(item.path, std::move(*value));
  }
  return sides;
}

// `T:` is a legal predicate, but in an attribute it is a bound that the user forgot to write.
syntax::WherePredicate parse_given_predicate(Parser& p) {
  syntax::WherePredicate predicate = syntax::parse_where_predicate(p);
  if (predicate.bounds.empty()) p.fail_expecting("a bound");
  return predicate;
}

syntax::WherePredicates parse_given_predicates(Parser& p) {
  return syntax::parse_list(p, parse_given_predicate).items;
}

// A value that cannot be read still counts as a given bound, an empty one.
GivenBound parse_lit_into_where(Ctxt& cx, Symbol keyword, Symbol key, const MetaItem& item) {
  if (const std::optional<LitStr> literal = get_lit_str2(cx, keyword, key, item)) {
    auto predicates = syntax::parse_contents(*literal, parse_given_predicates);
    if (predicates) return std::move(*predicates);
    cx.error_spanned_by(*literal, predicates.error().text());
  }
  return syntax::WherePredicates{};
}

// A failure is reported as `complaint` followed by the value.
template <class T>
std::optional<T> parse_lit_into(Ctxt& cx, Symbol keyword, const MetaItem& item,
                                T (*production)(Parser&), std::string_view complaint) {
  const std::optional<LitStr> literal = get_lit_str(cx, keyword, item);
  if (!literal) return std::nullopt;
  syntax::Result<T> node = syntax::parse_contents(*literal, production);
  if (node) return std::move(*node);
  cx.error_spanned_by(*literal, concat({complaint, debug_quoted(literal->value)}));
  return std::nullopt;
}

constexpr std::string_view PATH_COMPLAINT = "failed to parse path: ";

LifetimeSet parse_lifetime_list(Ctxt& cx, const LitStr& literal, Parser& p) {
  LifetimeSet lifetimes;
  while (!p.at_end()) {
    const syntax::Lifetime lifetime = syntax::parse_lifetime(p);
    if (!p.failed() && !lifetimes.insert(lifetime).second) {
      cx.error_spanned_by(literal, concat({"duplicate borrowed lifetime `", lifetime.text(), "`"}));
    }
    if (!p.at_end()) p.expect_punct("+");
  }
  return lifetimes;
}

}  // namespace

void walk_attributes(Ctxt& cx, const syntax::Attributes& attrs, syntax::MetaReader read) {
  for (const syntax::Attribute& attr : attrs) {
    if (attr.path != symbol::QUARVEL || attr.is_empty_list()) continue;
    if (const auto error = syntax::parse_nested_meta(attr, read)) cx.syntax_error(*error);
  }
}

void refuse_unknown(const MetaItem& item, std::string_view level) {
  item.input.fail(item.error(
      concat({"unknown quarvel ", level, " attribute `", syntax::joined_names(item.path), "`"})));
}

std::optional<LitStr> get_lit_str2(Ctxt& cx, Symbol keyword, Symbol key, const MetaItem& item) {
  item.input.expect_punct("=");
  const syntax::Expr value = syntax::parse_expr(item.input);
  if (item.input.failed()) return std::nullopt;
  std::optional<LitStr> literal = as_string_literal(value.ungrouped());
  if (!literal) {
    cx.error_spanned_by(value, concat({"expected quarvel ", keyword.text,
                                       " attribute to be a string: `", key.text, " = \"...\"`"}));
  } else if (!literal->suffix.empty()) {
    cx.error_spanned_by(*literal, syntax::unexpected_suffix(*literal));
  }
  return literal;
}

std::optional<LitStr> get_lit_str(Ctxt& cx, Symbol keyword, const MetaItem& item) {
  return get_lit_str2(cx, keyword, keyword, item);
}

SerAndDe<std::optional<LitStr>> get_renames(Ctxt& cx, Symbol keyword, const MetaItem& item) {
  auto sides = get_ser_and_de(cx, keyword, item, get_lit_str2);
  if (item.input.failed()) return {};
  return {sides.serialize.at_most_one(), sides.deserialize.at_most_one()};
}

SerAndDe<std::optional<LitStr>, std::vector<LitStr>> get_multiple_renames(Ctxt& cx,
                                                                          const MetaItem& item) {
  auto sides = get_ser_and_de(cx, symbol::RENAME, item, get_lit_str2);
  if (item.input.failed()) return {};
  return {sides.serialize.at_most_one(), sides.deserialize.get()};
}

SerAndDe<GivenBound> get_where_predicates(Ctxt& cx, const MetaItem& item) {
  auto sides = get_ser_and_de(cx, symbol::BOUND, item, parse_lit_into_where);
  if (item.input.failed()) return {};
  return {sides.serialize.at_most_one(), sides.deserialize.at_most_one()};
}

std::optional<syntax::Type> parse_lit_into_ty(Ctxt& cx, Symbol keyword, const MetaItem& item) {
  return parse_lit_into<syntax::Type>(
      cx, keyword, item, [](Parser& p) { return syntax::parse_type(p); },
      concat({"failed to parse type: ", keyword.text, " = "}));
}

std::optional<syntax::Path> parse_lit_into_path(Ctxt& cx, Symbol keyword, const MetaItem& item) {
  return parse_lit_into<syntax::Path>(
      cx, keyword, item, [](Parser& p) { return syntax::parse_path(p, syntax::PathStyle::Type); },
      PATH_COMPLAINT);
}

OptionalPath parse_lit_into_expr_path(Ctxt& cx, Symbol keyword, const MetaItem& item) {
  return parse_lit_into<syntax::ExprPath>(
      cx, keyword, item,
      [](Parser& p) { return syntax::parse_qualified_path(p, syntax::PathStyle::Expr); },
      PATH_COMPLAINT);
}

LifetimeSet parse_lit_into_lifetimes(Ctxt& cx, const MetaItem& item) {
  const std::optional<LitStr> literal = get_lit_str(cx, symbol::BORROW, item);
  if (!literal) return {};
  auto lifetimes = syntax::parse_contents(
      *literal, [&](Parser& p) { return parse_lifetime_list(cx, *literal, p); });
  if (!lifetimes) {
    cx.error_spanned_by(
        *literal, concat({"failed to parse borrowed lifetimes: ", debug_quoted(literal->value)}));
    return {};
  }
  if (lifetimes->empty()) cx.error_spanned_by(*literal, "at least one lifetime must be borrowed");
  return std::move(*lifetimes);
}

Ident unraw(const Ident& ident) {
  return {std::string(ident.name()), ident.span};
}

}  // namespace quarvel_derive::internals::attr
