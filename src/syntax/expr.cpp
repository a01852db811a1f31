/*
 * Turns an expression tree back into tokens. The tree is printed by recursion into a temporary
 * stream, which then goes through append_keeping_groups so that invisible groups keep their
 * meaning.
 */
#include "syntax/grouping.h"
#include "syntax/type.h"

namespace quarvel_derive::syntax {
namespace {

void print_expr(const Expr& expr, TokenStream& out);

void print_operands(const Expr& expr, std::size_t first, TokenStream& out) {
  for (std::size_t i = first; i < expr.operands.size(); ++i) {
    print_expr(expr.operands[i], out);
    // Operators may be one fewer than the operands, or equal in number after a trailing comma.
    if (i - first < expr.operators.size()) out.append(expr.operators[i - first]);
  }
}

// Prints the operands from `first` on inside a group, and the one before them in front of it.
void print_delimited(const Expr& expr, std::size_t first, Delimiter delimiter, TokenStream& out) {
  if (first > 0) print_expr(expr.operands.front(), out);
  const std::size_t group = out.open(delimiter, expr.delimiters);
  print_operands(expr, first, out);
  out.close(group);
}

void print_expr(const Expr& expr, TokenStream& out) {
  switch (expr.kind) {
    case Expr::Kind::Call:
      return print_delimited(expr, 1, Delimiter::Parenthesis, out);
    case Expr::Kind::Index:
      return print_delimited(expr, 1, Delimiter::Bracket, out);
    case Expr::Kind::Group:
      return print_delimited(expr, 0, Delimiter::None, out);
    case Expr::Kind::Paren:
      return print_delimited(expr, 0, Delimiter::Parenthesis, out);
    case Expr::Kind::Path:
      return expr.path.to_tokens(out);
    // This order suits the remaining kinds: a unary prefix sits in `tokens`, `as` in `operators`,
    // and the cast's target in `type`.
    default:
      out.append(expr.tokens);
      print_operands(expr, 0, out);
      return expr.type.to_tokens(out);
  }
}

}  // namespace

QUARVEL_DEFINE_SPECIAL_MEMBERS(Expr);

const Expr& Expr::ungrouped() const {
  return kind == Kind::Group ? operands.front().ungrouped() : *this;
}

void Expr::to_tokens(TokenStream& out) const {
  // The whole expression is printed first because judging a group requires the tokens on both
  // sides of it.
  TokenStream printed;
  print_expr(*this, printed);
  append_keeping_groups(out, printed);
}

}  // namespace quarvel_derive::syntax
