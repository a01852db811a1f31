/*
 * Reads Rust types by recursive descent. parse_type_into holds a Level for each nested type, lets
 * parse_single_type choose a production from the first tokens, and then, if `plus` allows it,
 * tries to turn the result into a trait object when a `+` follows. Nested types go into `elems`,
 * and prefixes such as `&'a mut` into `tokens`. The order of the tests in parse_single_type
 * matters, since several forms share their first token. parse_signature serves `fn` types as well
 * as paths such as `Fn(A) -> B`.
 */
#include "syntax/grammar.h"

namespace quarvel_derive::syntax {
namespace {

// The productions here fill in a type that their caller owns, which keeps the stack frames of a
// deeply nested type small.
void parse_type_into(Parser& p, Plus plus, Type& type);

void parse_elem(Parser& p, Plus plus, Type& parent) {
  parse_type_into(p, plus, parent.elems.items.emplace_back());
}

void parse_grouped_type(Parser& p, Type& type) {
  const Parser::Group group = p.enter(Delimiter::None);
  type.kind = Type::Kind::Group;
  type.delimiters = group.span;
  // The group marks where the type ends, so a `+` is allowed here even if the surrounding type
  // forbids it, as in `&$t` with `A + B` for `$t`.
  parse_elem(p, Plus::Allowed, type);
  p.leave(group);
}

void parse_paren_or_tuple(Parser& p, Type& type) {
  const Parser::Group group = p.enter(Delimiter::Parenthesis);
  type.delimiters = group.span;
  while (!p.at_end()) {
    parse_elem(p, Plus::Allowed, type);
    if (!p.at_end()) type.elems.separators.push_back(p.expect_punct(","));
  }
  p.leave(group);
  // Only the comma tells `(T)` from the tuple `(T,)`. `()` has no elements and is a tuple too.
  const bool is_paren = type.elems.size() == 1 && type.elems.separators.empty();
  type.kind = is_paren ? Type::Kind::Paren : Type::Kind::Tuple;
}

void parse_slice_or_array(Parser& p, Type& type) {
  const Parser::Group group = p.enter(Delimiter::Bracket);
  // Holds until something follows the element: `[T]` ends there, `[T; 4]` goes on as an array.
  type.kind = Type::Kind::Slice;
  type.delimiters = group.span;
  parse_elem(p, Plus::Allowed, type);
  if (!p.at_end()) {
    type.kind = Type::Kind::Array;
    type.semicolon = p.expect_punct(";");
    type.length = parse_expr(p);
  }
  p.leave(group);
}

void parse_reference(Parser& p, Type& type) {
  const std::size_t start = p.position();
  p.skip();
  type.kind = Type::Kind::Reference;
  if (p.at_lifetime()) type.lifetime = parse_lifetime(p);
  type.is_mut = p.eat_keyword("mut");
  type.tokens = p.tokens_since(start);
  // In `&A + B` the `+` does not belong to the type referred to, so it stays unread.
  parse_elem(p, Plus::Forbidden, type);
}

void parse_pointer(Parser& p, Type& type) {
  const std::size_t start = p.position();
  p.skip();
  type.kind = Type::Kind::Ptr;
  if (!p.eat_keyword("const") && !p.eat_keyword("mut")) p.fail_expecting("`const` or `mut`");
  type.tokens = p.tokens_since(start);
  parse_elem(p, Plus::Forbidden, type);
}

void parse_one_token_type(Parser& p, Type::Kind kind, Type& type) {
  const std::size_t start = p.position();
  p.skip();
  type.kind = kind;
  type.tokens = p.tokens_since(start);
}

void parse_bound_list(Parser& p, Plus plus, Type& type) {
  type.kind = p.at_keyword("impl") ? Type::Kind::ImplTrait : Type::Kind::TraitObject;
  // `tokens` stays empty for a list without `dyn` or `impl`, and as_bound relies on that.
  if (p.at_keyword("impl") || p.at_keyword("dyn")) p.expect_word().to_tokens(type.tokens);
  // parse_bounds accepts an empty list, so the first bound is demanded here.
  if (!at_bound_start(p)) p.fail_expecting("a trait bound");
  parse_bounds(p, type.bounds, plus);
}

// `dyn` is an ordinary name in the first edition.
bool at_dyn(const Parser& p) {
  return p.at_keyword("dyn") && (p.at_word(1) || p.at_punct("'", 1) || p.at_punct("?", 1) ||
                                 p.at_path_sep(1) || p.at_group(Delimiter::Parenthesis, 1));
}

// Both `for<'a> fn(...)` and `for<'a> Trait` start with a binder.
bool at_bare_fn(const Parser& p) {
  if (!p.at_keyword("for")) {
    return p.at_keyword("fn") || p.at_keyword("unsafe") || p.at_keyword("extern");
  }
  // Reads past the binder on a copy, up to the first `>`, and tests again from there. Refusing a
  // second `for` limits this to one repetition.
  Parser ahead = p;
  ahead.skip();
  while (!ahead.at_end() && !ahead.eat_punct(">")) ahead.skip();
  return !ahead.at_keyword("for") && at_bare_fn(ahead);
}

void parse_bare_fn(Parser& p, Type& type) {
  const std::size_t start = p.position();
  skip_binder(p);
  p.eat_keyword("unsafe");
  if (p.eat_keyword("extern") && p.at_literal()) p.skip();
  p.expect_keyword("fn");
  type.kind = Type::Kind::BareFn;
  type.tokens = p.tokens_since(start);
  type.signature = parse_signature(p);
}

void parse_path_or_macro(Parser& p, Type& type) {
  const std::size_t start = p.position();
  type.kind = Type::Kind::Path;
  type.path = parse_qualified_path(p, PathStyle::Type);
  if (!eat_macro_arguments(p)) return;
  type.kind = Type::Kind::Macro;
  type.tokens = p.tokens_since(start);
  type.path = {};
}

// The bound that `type` turns out to be when a `+` follows it, as in `Box<Trait + Send>`.
std::optional<TypeParamBound> as_bound(const Type& grouped) {
  const Type& type = grouped.ungrouped();
  if (type.kind == Type::Kind::Path && !type.path.qself) return TypeParamBound::of(type.path.path);
  // A single bound without `dyn`, such as the one inside the parentheses of `(?Sized) + Send`.
  if (type.kind == Type::Kind::TraitObject && type.tokens.empty() && type.bounds.size() == 1) {
    return type.bounds.items.front();
  }
  if (type.kind != Type::Kind::Paren) return std::nullopt;
  std::optional<TypeParamBound> bound = as_bound(type.elem());
  // Set on the way out of the recursion, so of nested parentheses the outermost pair is kept.
  if (bound) bound->parentheses = type.delimiters;
  return bound;
}

void continue_as_trait_object(Parser& p, Type& type) {
  std::optional<TypeParamBound> first = as_bound(type);
  // A type such as `&A` cannot be a bound; the `+` is then left to the caller.
  if (!first) return;
  type = {};
  type.kind = Type::Kind::TraitObject;
  type.bounds.items.push_back(std::move(*first));
  type.bounds.separators.push_back(p.skip());
  parse_bounds(p, type.bounds);
}

// A macro's `$name!()` has its group around the name alone.
bool at_grouped_type(const Parser& p) {
  if (!p.at_group(Delimiter::None)) return false;
  Parser behind = p;
  behind.skip_invisible_group();
  // In `$t::Name` the group likewise holds just the start of a path, and reading it as a complete
  // type would leave `::Name` behind.
  return !behind.at_path_sep() && !eat_macro_arguments(behind);
}

void parse_single_type(Parser& p, Plus plus, Type& type) {
  if (p.at_lifetime() || p.at_punct("?")) return parse_bound_list(p, plus, type);
  // Has to come before the tests below, which look through invisible groups and would lose the
  // grouping.
  if (at_grouped_type(p)) return parse_grouped_type(p, type);
  if (p.at_group(Delimiter::Parenthesis)) return parse_paren_or_tuple(p, type);
  if (p.at_group(Delimiter::Bracket)) return parse_slice_or_array(p, type);
  if (p.at_punct("&")) return parse_reference(p, type);
  if (p.at_punct("*")) return parse_pointer(p, type);
  if (p.at_punct("!")) return parse_one_token_type(p, Type::Kind::Never, type);
  if (p.at_keyword("_")) return parse_one_token_type(p, Type::Kind::Infer, type);
  // Has to come before the bound list, which would also accept the `for` of `for<'a> fn()`.
  if (at_bare_fn(p)) return parse_bare_fn(p, type);
  if (at_dyn(p) || p.at_keyword("impl") || p.at_keyword("for")) {
    return parse_bound_list(p, plus, type);
  }
  if (at_path_start(p) || p.at_punct("<")) return parse_path_or_macro(p, type);
  p.fail_expecting("a type");
}

void parse_type_into(Parser& p, Plus plus, Type& type) {
  const Parser::Level level(p);
  parse_single_type(p, plus, type);
  if (plus == Plus::Allowed && p.at_punct("+")) continue_as_trait_object(p, type);
}

FnInput parse_fn_input(Parser& p) {
  FnInput input;
  const std::size_t start = p.position();
  parse_attributes(p);
  // A parameter name is kept in `tokens`. `x: u8` has a colon at index 1, while `a::B` has a path
  // separator there and is all type.
  if (p.at_word() && p.at_punct(":", 1) && !p.at_path_sep(1)) {
    p.skip();
    p.skip();
  }
  const bool is_variadic = p.eat_punct("...");
  input.tokens = p.tokens_since(start);
  if (!is_variadic) parse_type_into(p, Plus::Allowed, input.type);
  return input;
}

}  // namespace

Type parse_type(Parser& p, Plus plus) {
  Type type;
  parse_type_into(p, plus, type);
  return type;
}

Signature parse_signature(Parser& p) {
  Signature signature;
  const Parser::Group group = p.enter(Delimiter::Parenthesis);
  signature.parentheses = group.span;
  signature.inputs = parse_list(p, parse_fn_input);
  p.leave(group);
  const std::size_t start = p.position();
  if (p.eat_punct("->")) {
    signature.arrow = p.tokens_since(start);
    // With `+` allowed, `Fn() -> A + Send` would make `A + Send` the output instead of leaving
    // `Send` as a further bound.
    signature.output = parse_type(p, Plus::Forbidden);
  }
  return signature;
}

bool eat_macro_arguments(Parser& p) {
  // Nothing is consumed unless both the `!` and a group are there, so callers can simply try it.
  if (!p.at_punct("!") || !p.at_visible_group(1)) return false;
  p.skip();
  p.skip();
  return true;
}

}  // namespace quarvel_derive::syntax
