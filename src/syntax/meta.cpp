/*
 * Reads attribute lists item by item: it parses an item's path, then hands the same parser to a
 * callback that consumes the rest. Because the parser is shared, a callback can read a nested list
 * by calling the Parser overload again. The Attribute overload adds the check for parentheses and
 * turns a failure into a returned error.
 */
#include "syntax/meta.h"

#include "syntax/grammar.h"
#include "tokens/text.h"

namespace quarvel_derive::syntax {
namespace {

void expect_item_start(Parser& p) {
  if (p.at_word() || p.at_path_sep()) return;
  if (p.at_end()) return p.fail("expected nested attribute");
  p.fail(concat({"unexpected ", p.at_literal() ? "literal" : "token",
                 " in nested attribute, expected ident"}));
}

Error not_a_list(const Attribute& attr) {
  const std::string form = concat({"#[", joined_names(attr.path), "(...)]"});
  if (attr.arguments.empty()) {
    return Error::spanned(TokenStream::of(attr.path),
                          concat({"expected attribute arguments in parentheses: ", form}));
  }
  // Arguments without parentheses, such as `= "x"`, are reported at their first token.
  const Span span = attr.arguments[0].span;
  return {span, span, concat({"expected parentheses: ", form})};
}

}  // namespace

Error MetaItem::error(std::string_view message) const {
  return {path.segments.front().ident.span, input.last_span(), message};
}

std::string joined_names(const Path& path) {
  std::string text;
  for (const PathSegment& segment : path.segments) {
    // A leading separator is kept too, so `::a::b` stays distinct from `a::b`.
    if (segment.separator) text += "::";
    text += segment.ident.text;
  }
  return text;
}

void parse_nested_meta(Parser& p, MetaReader read) {
  const Parser::Group group = p.enter(Delimiter::Parenthesis);
  // The body runs at least once, so `()` is an error, whereas `(a,)` ends normally after its
  // trailing comma.
  do {
    expect_item_start(p);
    const MetaItem item{parse_attribute_path(p), p};
    if (!p.failed()) read(item);
    if (!p.at_end()) p.expect_punct(",");
  } while (!p.at_end());
  p.leave(group);
}

std::optional<Error> parse_nested_meta(const Attribute& attr, MetaReader read) {
  if (!attr.is_parenthesized()) return not_a_list(attr);
  Parser p(attr.arguments);
  parse_nested_meta(p, read);
  p.expect_end();
  if (p.failed()) return p.error();
  return std::nullopt;
}

}  // namespace quarvel_derive::syntax
