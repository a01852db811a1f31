/*
 * Reads paths with their generic arguments. In PathStyle::Type a bare `<` opens arguments;
 * otherwise it needs a `::` before it, since it could be a comparison. parse_path and
 * parse_qualified_path share parse_segments, which appends to a given path and reads the arguments
 * behind each name; those may hold types, which lead back to paths. missing_turbofishes stands
 * apart: it scans a copied parser without building a path.
 */
#include "syntax/grammar.h"

namespace quarvel_derive::syntax {
namespace {

bool at_path_keyword(const Parser& p) {
  return p.at_keyword("Self") || p.at_keyword("self") || p.at_keyword("super") ||
         p.at_keyword("crate");
}

// A constant that is only a name cannot be told from a type, and is read as one.
bool at_const_argument(const Parser& p) {
  return p.at_literal() || p.at_punct("-") || p.at_group(Delimiter::Brace);
}

bool is_associated_name(const Type& type) {
  return type.kind == Type::Kind::Path && !type.path.qself && type.path.path.segments.size() == 1;
}

// Reads what follows the name in `Name = Type`, `Name = 1` and `Name: Bound`.
void parse_association(Parser& p, GenericArgument& arg) {
  // The name was read as a type. It moves into `tokens`, which frees `type` for the right side of
  // `Name = Type`.
  p.print(std::exchange(arg.type, {}), arg.tokens);
  const bool is_constraint = p.at_punct(":");
  arg.tokens.push_punct(is_constraint ? ':' : '=', p.skip());
  if (is_constraint) {
    arg.kind = GenericArgument::Kind::Constraint;
    Bounds bounds;
    parse_bounds(p, bounds);
    p.print(bounds, arg.tokens);
  } else if (at_const_argument(p)) {
    arg.kind = GenericArgument::Kind::AssocConst;
    arg.tokens.append(parse_const_argument(p));
  } else {
    arg.kind = GenericArgument::Kind::AssocType;
    arg.type = parse_type(p);
  }
}

GenericArgument parse_generic_argument(Parser& p) {
  GenericArgument arg;
  // A lifetime is two tokens, so index 2 is what follows it. In `'a + Trait` that is a `+`, and
  // the argument is read as a type instead.
  if (p.at_lifetime() && !p.at_punct("+", 2)) {
    arg.kind = GenericArgument::Kind::Lifetime;
    arg.lifetime = parse_lifetime(p);
  } else if (at_const_argument(p)) {
    arg.kind = GenericArgument::Kind::Const;
    arg.tokens = parse_const_argument(p);
  } else {
    arg.type = parse_type(p);
    const bool has_more = p.at_punct("=") || p.at_punct(":");
    // Only a lone segment can be the name here; behind any other type the `=` or `:` is left
    // unread.
    if (has_more && is_associated_name(*arg.type)) parse_association(p, arg);
  }
  return arg;
}

PathArguments parse_path_arguments(Parser& p, PathStyle style) {
  const bool has_colons = p.at_path_sep();
  // `::` is two tokens, so behind it the `<` or the parentheses are looked for at index 2.
  const std::size_t ahead = has_colons ? 2 : 0;
  const bool is_angled = p.at_punct("<", ahead) && !p.at_punct("<=", ahead);
  if (is_angled && (has_colons || style == PathStyle::Type)) return parse_angle_arguments(p);

  PathArguments arguments;
  if (style == PathStyle::Type && p.at_group(Delimiter::Parenthesis, ahead)) {
    arguments.kind = PathArguments::Kind::Parenthesized;
    if (has_colons) arguments.turbofish = parse_path_sep(p);
    arguments.signature = parse_signature(p);
  }
  return arguments;
}

void parse_segments(Parser& p, PathStyle style, Path& path) {
  do {
    PathSegment& segment = path.segments.emplace_back();
    if (p.at_path_sep()) segment.separator = parse_path_sep(p);
    segment.ident = at_path_keyword(p) ? p.expect_word() : p.expect_ident();
    segment.arguments = parse_path_arguments(p, style);
  } while (p.at_path_sep());
}

// Consumes `<...>` by counting, since parsing ahead would take exponential time when nested. What
// tells `A<B>::C` from the comparisons `a < b || c > ::d` is that no space follows the `>`.
bool skip_angle_arguments(Parser& p) {
  // Each skip takes a delimited group whole, so only angle brackets outside such groups count
  // towards the depth.
  for (int depth = 0; !p.at_end(); p.skip()) {
    // The `>` of an arrow closes nothing.
    p.eat_punct("->");
    if (p.at_punct("<")) ++depth;
    if (p.at_punct(">") && --depth == 0) {
      // In `<B<C>>::D` the depth goes 1, 2, 1, 0, and the last `>` is joined to the `::`.
      const bool has_segment = p.at_punct(">::");
      p.skip();
      return has_segment || p.at_end();
    }
  }
  return false;
}

}  // namespace

Lifetime parse_lifetime(Parser& p) {
  if (!p.at_lifetime()) p.fail_expecting("lifetime");
  const Span apostrophe = p.skip();
  return {p.expect_word(), apostrophe};
}

PathSep parse_path_sep(Parser& p) {
  return {p.skip(), p.skip()};
}

bool at_path_start(const Parser& p) {
  return p.at_ident() || p.at_path_sep() || at_path_keyword(p);
}

Path parse_path(Parser& p, PathStyle style) {
  Path path;
  parse_segments(p, style, path);
  return path;
}

QualifiedPath parse_qualified_path(Parser& p, PathStyle style) {
  QualifiedPath qualified;
  if (p.at_punct("<")) {
    QSelf& qself = qualified.qself.emplace(QSelf{});
    qself.less_than = p.skip();
    qself.type = parse_type(p);
    if (p.at_keyword("as")) {
      qself.as_token = p.skip();
      parse_segments(p, PathStyle::Type, qualified.path);
      // Counts the segments inside the brackets, which share `path` with those behind them: `<T as
      // a::B>::C` has three segments and position 2.
      qself.position = qualified.path.segments.size();
    }
    qself.greater_than = p.expect_punct(">");
    if (!p.at_path_sep()) p.fail("expected `::`");
  }
  parse_segments(p, style, qualified.path);
  return qualified;
}

PathArguments parse_angle_arguments(Parser& p) {
  PathArguments arguments;
  arguments.kind = PathArguments::Kind::AngleBracketed;
  if (p.at_path_sep()) arguments.turbofish = parse_path_sep(p);
  arguments.less_than = p.expect_punct("<");
  arguments.args = parse_list(p, parse_generic_argument, ">");
  arguments.greater_than = p.expect_punct(">");
  return arguments;
}

std::vector<std::size_t> missing_turbofishes(Parser input) {
  std::vector<std::size_t> positions;
  do {
    input.eat_punct("::");
    if (input.at_word()) {
      input.skip();
      // Notes a `<` directly behind a name. `A<B>::C` yields the position of its `<`, while
      // `A::<B>::C` yields nothing, as its `::` is eaten in the next round and no name follows.
      if (input.at_punct("<")) positions.push_back(input.position());
    }
    if (input.at_punct("<") && !skip_angle_arguments(input)) return {};
  } while (input.at_path_sep());
  // Input that is not one path from start to end gives no positions, even if some were found.
  if (!input.at_end()) return {};
  return positions;
}

TokenStream parse_const_argument(Parser& p) {
  TokenStream tokens;
  // at_punct looks through invisible groups, so a `-` inside one is left to parse_operand rather
  // than pulled out of its group.
  if (!p.at_group(Delimiter::None) && p.at_punct("-")) tokens.push_punct('-', p.skip());
  p.print(parse_operand(p), tokens);
  return tokens;
}

}  // namespace quarvel_derive::syntax
