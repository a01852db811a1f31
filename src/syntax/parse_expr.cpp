/*
 * Parses Rust expressions only as finely as is needed to print them and to tell how tightly they
 * bind. Control passes from binary runs through casts, unary prefixes and postfixes down to
 * primaries, and re-enters binary for nested expressions. Calls, indexing, fields, casts and
 * parentheses become tree nodes; control flow, closures, method calls and macros are skipped and
 * kept as plain tokens. The ban on struct literals is held by each ExprParser, so entering a
 * condition takes a new one, and parse_expr inside brackets lifts the ban again.
 */
#include "syntax/grammar.h"

namespace quarvel_derive::syntax {
namespace {

// Longer operators come before their prefixes.
constexpr std::string_view BINARY_OPERATORS[] = {
    "<<=", ">>=", "..=", "..", "==", "!=", "<=", ">=", "&&", "||", "<<",
    ">>",  "+=",  "-=",  "*=", "/=", "%=", "^=", "&=", "|=", "+",  "-",
    "*",   "/",   "%",   "^",  "&",  "|",  "<",  ">",  "=",
};

// `=`, `+=` and `<<=` qualify; comparisons and the range `..=` end in the same character and must
// be excluded.
bool is_assignment(std::string_view op) {
  return op.ends_with('=') && op != "==" && op != "!=" && op != "<=" && op != ">=" && op != "..=";
}

// Braces behind a path are a struct literal, except in the condition of `if`, `match` or a loop.
enum class Structs { Allowed, Forbidden };

class ExprParser {
 public:
  ExprParser(Parser& parser, Structs structs) : p(parser), structs_(structs) {}

  // Collects one flat run without regard to precedence: `a + b * c` has three operands and two
  // operators. A lone operand is returned as it is, without a Binary node around it.
  Expr binary() {
    const std::size_t start = p.position();
    Expr run;
    run.kind = Expr::Kind::Binary;
    bool is_open_ended = false;
    // `..b` has no left operand, so the loop starts with the operator. A `..` inside an invisible
    // group belongs to that group and is read as part of an operand.
    if (!p.at_punct("..") || p.at_group(Delimiter::None)) run.operands.push_back(cast());
    for (std::string_view op = next_operator(); !op.empty(); op = next_operator()) {
      const std::size_t op_start = p.position();
      p.eat_punct(op);
      run.operators.push_back(p.tokens_since(op_start));
      is_open_ended = is_open_ended || op.starts_with("..") || is_assignment(op);
      // `a..` may end here, whereas `..=` and the other operators require a right operand.
      if (op == ".." && !at_expr_start()) break;
      run.operands.push_back(cast());
    }
    // Ranges and assignments give up their operands and keep just the tokens from `start`.
    if (is_open_ended) return as_tokens(Expr::Kind::OpenEnded, start);
    if (run.operands.size() == 1) return std::move(run.operands.front());
    return run;
  }

  Expr operand() {
    const Parser::Level level(p);
    return primary();
  }

 private:
  std::string_view next_operator() const {
    for (const std::string_view op : BINARY_OPERATORS) {
      if (p.at_punct(op)) return op;
    }
    return {};
  }

  bool at_expr_start() const {
    // In `for i in 0.. { }` the brace opens the loop's body and is not the end of the range.
    if (p.at_group(Delimiter::Brace)) return structs_ == Structs::Allowed;
    return !p.at_end() && !p.at_punct(",") && !p.at_punct(";");
  }

  // What was read since `start`, as an expression that is only tokens.
  Expr as_tokens(Expr::Kind kind, std::size_t start) const {
    Expr expr;
    expr.kind = kind;
    expr.tokens = p.tokens_since(start);
    return expr;
  }

  // Makes `expr` the first operand of a new node that takes its place.
  static void wrap(Expr& expr, Expr::Kind kind, Parser::Level& level) {
    // Chains such as `f(a)(b)` deepen the tree in a loop rather than by recursion, so each new
    // layer is reported to the level.
    level.wrap();
    Expr outer;
    outer.kind = kind;
    outer.operands.push_back(std::move(expr));
    expr = std::move(outer);
  }

  Expr cast() {
    Parser::Level level(p);
    Expr expr = unary(level);
    while (p.at_keyword("as")) {
      wrap(expr, Expr::Kind::Cast, level);
      expr.operators.push_back(TokenStream::of(p.expect_word()));
      // A `+` after the type belongs to the enclosing run: `x as u8 + 1` adds to the cast. A
      // further `as` wraps the cast once more.
      expr.type = parse_type(p, Plus::Forbidden);
    }
    return expr;
  }

  bool eat_unary_operator() {
    // An operator inside an invisible group applies within that group, so it must not be taken off
    // as a prefix of what follows.
    if (p.at_group(Delimiter::None)) return false;
    if (!p.eat_punct("&")) return p.eat_punct("-") || p.eat_punct("!") || p.eat_punct("*");
    // `raw` is skipped only before `const` or `mut`, as in `&raw const x`; in `&raw` it is an
    // ordinary name.
    if (p.at_keyword("raw") && (p.at_keyword("const", 1) || p.at_keyword("mut", 1))) p.skip();
    // In `&const { 1 }` the keyword starts a const block, which is the operand, and therefore
    // stays unread.
    if (p.at_keyword("mut") || (p.at_keyword("const") && !p.at_visible_group(1))) p.skip();
    return true;
  }

  Expr unary(Parser::Level& level) {
    const std::size_t start = p.position();
    // Attributes count as a prefix, like an operator. Postfixes are read below this point, so in
    // `-x.f()` the minus applies to the whole call.
    if (parse_attributes(p).empty() && !eat_unary_operator()) return postfix(level);
    Expr expr = as_tokens(Expr::Kind::Unary, start);
    Parser::Level inner(p);
    expr.operands.push_back(unary(inner));
    return expr;
  }

  Expr postfix(Parser::Level& level) {
    const std::size_t start = p.position();
    Expr expr = primary();
    while (true) {
      if (p.at_group(Delimiter::Parenthesis)) {
        wrap(expr, Expr::Kind::Call, level);
        read_operands(Delimiter::Parenthesis, expr);
      } else if (p.at_group(Delimiter::Bracket)) {
        wrap(expr, Expr::Kind::Index, level);
        read_index(expr);
      } else if (skip_method_calls()) {
        level.wrap();
        expr = as_tokens(Expr::Kind::Closed, start);
      } else if (p.at_punct(".") && !p.at_punct("..")) {
        wrap(expr, Expr::Kind::Field, level);
        expr.operators.push_back(member());
      } else {
        return expr;
      }
    }
  }

  // Consumes a run of `.method(...)` and `?`.
  bool skip_method_calls() {
    const std::size_t start = p.position();
    while (true) {
      if (p.eat_punct("?")) continue;
      // Offset 2 is the token behind the dot and the name: `.f(` and `.f::<T>(` are calls, while
      // `.await` and `.0` are left to be read as fields.
      const bool has_arguments = p.at_group(Delimiter::Parenthesis, 2) || p.at_path_sep(2);
      if (!p.at_punct(".") || !p.at_word(1) || !has_arguments) return p.position() != start;
      member();
      if (p.at_path_sep()) parse_angle_arguments(p);
      skip_group(Delimiter::Parenthesis);
    }
  }

  TokenStream member() {
    const std::size_t start = p.position();
    p.skip();
    if (!p.at_word() && !p.at_literal()) p.fail_expecting("identifier or integer");
    p.skip();
    return p.tokens_since(start);
  }

  void read_operands(Delimiter delimiter, Expr& expr) {
    const Parser::Group group = p.enter(delimiter);
    expr.delimiters = group.span;
    while (!p.at_end()) {
      expr.operands.push_back(parse_expr(p));
      // Comma i follows argument i, so a trailing comma makes as many operators as arguments were
      // read. paren_or_tuple relies on this.
      if (!p.at_end()) expr.operators.emplace_back().push_punct(',', p.expect_punct(","));
    }
    p.leave(group);
  }

  void read_index(Expr& expr) {
    const Parser::Group group = p.enter(Delimiter::Bracket);
    expr.delimiters = group.span;
    expr.operands.push_back(parse_expr(p));
    p.leave(group);
  }

  void skip_group(Delimiter delimiter) {
    const Parser::Group group = p.enter(delimiter);
    while (!p.at_end()) p.skip();
    p.leave(group);
  }

  Expr primary() {
    const std::size_t start = p.position();
    // A lifetime in an invisible group is a label, which skip_control_flow handles below.
    if (p.at_group(Delimiter::None) && !p.at_lifetime()) return group_or_path();
    if (p.at_group(Delimiter::Parenthesis)) return paren_or_tuple();
    if (p.at_literal()) return single_tree(Expr::Kind::Literal);
    if (p.at_group(Delimiter::Brace)) return single_tree(Expr::Kind::Block);
    if (p.at_group(Delimiter::Bracket) || p.at_keyword("_")) return single_tree(Expr::Kind::Closed);
    if (skip_control_flow()) return as_tokens(Expr::Kind::OpenEnded, start);
    if (at_path_start(p) || p.at_punct("<")) return group_or_path();
    p.fail_expecting("an expression");
    return {};
  }

  Expr single_tree(Expr::Kind kind) {
    const std::size_t start = p.position();
    p.skip();
    return as_tokens(kind, start);
  }

  Expr path(PathStyle style) {
    Expr expr;
    expr.kind = Expr::Kind::Path;
    expr.path = parse_qualified_path(p, style);
    if (style == PathStyle::Type) expr.path.path.add_turbofishes();
    return expr;
  }

  // A `$p:path` is written as in a type, wherever the macro puts it.
  Expr fragment() {
    const Parser::Group group = p.enter(Delimiter::None);
    // The parser is passed by value, so this looks ahead without consuming anything.
    const bool is_path = !missing_turbofishes(p).empty();
    Expr expr;
    expr.kind = Expr::Kind::Group;
    expr.delimiters = group.span;
    expr.operands.push_back(is_path ? path(PathStyle::Type) : parse_expr(p));
    p.leave(group);
    return expr;
  }

  // Either of the two may turn out to name a macro or a struct literal.
  Expr group_or_path() {
    const std::size_t start = p.position();
    Expr expr = p.at_group(Delimiter::None) ? fragment() : path(PathStyle::Expr);
    // Where struct literals are forbidden, the brace is left for the caller, as in `match x { }`.
    if (structs_ == Structs::Allowed && p.at_group(Delimiter::Brace)) {
      p.skip();
    } else if (!eat_macro_arguments(p)) {
      return expr;
    }
    return as_tokens(Expr::Kind::Closed, start);
  }

  Expr paren_or_tuple() {
    const std::size_t start = p.position();
    Expr expr;
    expr.kind = Expr::Kind::Paren;
    read_operands(Delimiter::Parenthesis, expr);
    // `(a)` is a parenthesized expression, while `()`, `(a,)` and `(a, b)` are tuples and are kept
    // as tokens.
    if (expr.operands.size() == 1 && expr.operators.empty()) return expr;
    return as_tokens(Expr::Kind::Closed, start);
  }

  // Consumes an expression that starts with a keyword, a label or a closure's bar.
  bool skip_control_flow() {
    if (p.at_lifetime()) {
      parse_lifetime(p);
      p.expect_punct(":");
      // A label stands before a loop or before a plain block.
      if (!skip_loop()) skip_group(Delimiter::Brace);
      return true;
    }
    return skip_loop() || skip_branch() || skip_jump() || skip_let() || skip_block_or_closure();
  }

  void skip_condition_and_block() {
    ExprParser(p, Structs::Forbidden).binary();
    skip_group(Delimiter::Brace);
  }

  bool skip_loop() {
    if (p.eat_keyword("loop")) {
      skip_group(Delimiter::Brace);
      return true;
    }
    // `for<'a> |x| ...` is a closure with a binder, not a loop.
    if (p.at_keyword("for") && !p.at_punct("<", 1)) {
      while (!p.at_end() && !p.at_keyword("in")) p.skip();
      p.expect_keyword("in");
    } else if (!p.eat_keyword("while")) {
      return false;
    }
    skip_condition_and_block();
    return true;
  }

  bool skip_branch() {
    if (!p.eat_keyword("match") && !p.eat_keyword("if")) return false;
    skip_condition_and_block();
    // Each `else if` brings another condition and block; a plain `else` ends the chain.
    while (p.eat_keyword("else")) {
      if (!p.eat_keyword("if")) {
        skip_group(Delimiter::Brace);
        break;
      }
      skip_condition_and_block();
    }
    return true;
  }

  bool skip_jump() {
    if (!p.eat_keyword("return") && !p.eat_keyword("break") && !p.eat_keyword("continue")) {
      return false;
    }
    // The label comes before the value, as in `break 'a x`, and either may be absent.
    if (p.at_lifetime()) parse_lifetime(p);
    if (at_expr_start()) binary();
    return true;
  }

  bool skip_let() {
    if (!p.eat_keyword("let")) return false;
    while (!p.at_end() && !p.at_punct("=")) {
      // `..=` is consumed whole, since its `=` would otherwise be mistaken for the end of the
      // pattern in `let 1..=5 = x`.
      if (!p.eat_punct("..=")) p.skip();
    }
    p.expect_punct("=");
    // This continues with the same parser object, so inside a condition the braces behind the
    // value still open the block.
    binary();
    return true;
  }

  bool skip_block_or_closure() {
    const std::size_t start = p.position();
    skip_binder(p);
    // `async` counts only in front of `move`, a bar or a brace; otherwise nothing is consumed and
    // it may still be read as a path.
    const bool at_async = p.at_keyword("async") && (p.at_keyword("move", 1) || p.at_punct("|", 1) ||
                                                    p.at_group(Delimiter::Brace, 1));
    if (at_async || p.at_keyword("unsafe") || p.at_keyword("const")) p.skip();
    p.eat_keyword("move");
    if (p.at_punct("|")) {
      skip_closure();
    } else if (p.position() != start) {
      skip_group(Delimiter::Brace);
    }
    return p.position() != start;
  }

  void skip_closure() {
    p.skip();
    while (!p.at_end() && !p.at_punct("|")) p.skip();
    p.expect_punct("|");
    // With a return type, Rust requires the closure's body to be a block; without one, it is an
    // expression that reaches as far as it can.
    if (p.eat_punct("->")) {
      parse_type(p);
      skip_group(Delimiter::Brace);
    } else {
      binary();
    }
  }

  Parser& p;
  Structs structs_;
};

}  // namespace

Expr parse_expr(Parser& p) {
  return ExprParser(p, Structs::Allowed).binary();
}

Expr parse_operand(Parser& p) {
  // Braces behind the operand stay unread, and so do postfixes and casts, because operand goes
  // straight to primary.
  return ExprParser(p, Structs::Forbidden).operand();
}

}  // namespace quarvel_derive::syntax
