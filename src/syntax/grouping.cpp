/*
 * Copies tokens while making up for invisible groups that the compiler will disregard. Each such
 * group is probed as an expression and, failing that, as a type, to learn how loosely its contents
 * bind; the tokens beside it then decide whether parentheses are needed. A group that holds a path
 * with generic arguments gets `::` before its `<` instead.
 */
#include "syntax/grouping.h"

#include <set>
#include <vector>

#include "syntax/grammar.h"

namespace quarvel_derive::syntax {
namespace {

// How firmly the contents of a group hold together without it.
enum class Cohesion { Firm, Prefixed, LooseExpr, LooseType };

// The expression reading is tried first, and its kind counts only if the probe succeeded. Contents
// that parse as neither, or as a type without `+`, count as firm.
Cohesion cohesion_of(const TokenStream& tokens, std::size_t group) {
  Parser as_expr = Parser::probe(tokens, group);
  const Expr::Kind kind = parse_expr(as_expr).ungrouped().kind;
  if (as_expr.succeeded()) {
    if (kind == Expr::Kind::Unary) return Cohesion::Prefixed;
    const bool is_loose =
        kind == Expr::Kind::Binary || kind == Expr::Kind::Cast || kind == Expr::Kind::OpenEnded;
    return is_loose ? Cohesion::LooseExpr : Cohesion::Firm;
  }
  Parser as_type = Parser::probe(tokens, group);
  const bool has_plus = !parse_type(as_type).ungrouped().bounds.separators.empty();
  return as_type.succeeded() && has_plus ? Cohesion::LooseType : Cohesion::Firm;
}

// The tokens on both sides of a group. Beyond the ends of the stream there is a comma.
class Neighbours {
 public:
  // Indexing past either end is avoided by substituting a comma, which counts neither as an
  // operator nor as a postfix.
  Neighbours(const TokenStream& tokens, std::size_t group)
      : tokens_(tokens),
        before_(group > 0 ? tokens[group - 1] : COMMA),
        after_(tokens.tree_end(group) < tokens.size() ? tokens[tokens.tree_end(group)] : COMMA) {}

  // A postfix binds tighter than a prefix: `$e.abs()` with `-x` would otherwise become
  // `-(x.abs())`.
  bool has_postfix() const {
    return after_.is_punct('.') || after_.is_punct('?') || after_.opens(Delimiter::Parenthesis) ||
           after_.opens(Delimiter::Bracket);
  }
  bool has_operator() const {
    return has_postfix() || is_operator(before_) || is_operator(after_) ||
           tokens_.is_ident(after_, "as") || tokens_.is_ident(before_, "mut");
  }
  // `&$t` with `dyn A + B` must become `&(dyn A + B)`, because a type behind `&` may not go on
  // with `+`.
  bool follows_pointer() const {
    return before_.is_punct('&') || before_.kind == TokenKind::Ident ||
           before_.kind == TokenKind::Close;
  }

 private:
  static constexpr Token COMMA{.punct = ',', .span = {}};

  static bool is_operator(const Token& token) {
    return token.kind == TokenKind::Punct && token.punct != ',' && token.punct != ';';
  }

  const TokenStream& tokens_;
  const Token& before_;
  const Token& after_;
};

bool needs_parentheses(const TokenStream& tokens, std::size_t group) {
  const Neighbours neighbours(tokens, group);
  switch (cohesion_of(tokens, group)) {
    case Cohesion::Prefixed:
      return neighbours.has_postfix();
    case Cohesion::LooseExpr:
      return neighbours.has_operator();
    case Cohesion::LooseType:
      return neighbours.follows_pointer();
    default:
      return false;
  }
}

}  // namespace

void append_keeping_groups(TokenStream& out, const TokenStream& tokens) {
  struct OpenGroup {
    std::size_t outer;
    std::optional<std::size_t> added;
  };
  // A stack pairs each closing token with the group it ends, along with the parentheses that were
  // added inside.
  std::vector<OpenGroup> open_groups;
  std::set<std::size_t> turbofishes;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    if (token.kind == TokenKind::Open) {
      open_groups.push_back({out.open(token.delimiter, token.span), std::nullopt});
      if (!token.is_invisible()) continue;
      // The positions found lie further on in the same stream, so they are kept until the loop
      // reaches them. `A<B>::C` then comes out as `A::<B>::C`.
      const std::vector<std::size_t> missing = missing_turbofishes(Parser::probe(tokens, i));
      turbofishes.insert(missing.begin(), missing.end());
      if (missing.empty() && needs_parentheses(tokens, i)) {
        open_groups.back().added = out.open(Delimiter::Parenthesis);
      }
    } else if (token.kind == TokenKind::Close) {
      const OpenGroup group = open_groups.back();
      open_groups.pop_back();
      // The added parentheses were opened last and must be closed before the group around them.
      if (group.added) out.close(*group.added);
      out.close(group.outer, token.span);
    } else {
      if (turbofishes.contains(i)) PathSep{}.to_tokens(out);
      out.append(tokens, i, i + 1);
    }
  }
}

}  // namespace quarvel_derive::syntax
