/*
 * A cursor over a flat token stream in which groups are marked by Open and Close tokens.
 * `position_` and `end_` bound what can be read; enter narrows them to the inside of a group and
 * leave widens them again, so the two must be paired, innermost first. The first failure is kept
 * and moves the cursor to the end, where look-ahead finds nothing and skips do not move, so
 * productions can go on without checking for errors. Level counts nesting to cap recursion.
 */
#include "syntax/parser.h"

#include "tokens/text.h"

namespace quarvel_derive::syntax {
namespace {

// The words that are reserved in every edition. `async`, `dyn`, `gen` and their like are not.
constexpr std::string_view RESERVED_WORDS[] = {
    "Self",     "_",      "abstract", "as",     "become",   "box",    "break", "const",
    "continue", "crate",  "do",       "else",   "enum",     "extern", "false", "final",
    "fn",       "for",    "if",       "impl",   "in",       "let",    "loop",  "macro",
    "match",    "mod",    "move",     "mut",    "override", "priv",   "pub",   "ref",
    "return",   "self",   "static",   "struct", "super",    "trait",  "true",  "type",
    "typeof",   "unsafe", "unsized",  "use",    "virtual",  "where",  "while", "yield",
};

bool is_reserved(std::string_view word) {
  for (const std::string_view reserved : RESERVED_WORDS) {
    if (reserved == word) return true;
  }
  return false;
}

std::string_view describe(Delimiter delimiter) {
  if (delimiter == Delimiter::Parenthesis) return "parentheses";
  return delimiter == Delimiter::Brace ? "curly braces" : "square brackets";
}

}  // namespace

Parser::Parser(const TokenStream& tokens, Span end_span)
    : tokens_(tokens), end_(tokens.size()), end_span_(end_span) {
  move_to(0);
}

Parser Parser::probe(const TokenStream& tokens, std::size_t group) {
  Parser parser(tokens);
  parser.is_probe_ = true;
  // The index of the group's Close token. It is set before move_to, which scans only up to `end_`.
  parser.end_ = tokens.tree_end(group) - 1;
  parser.move_to(group + 1);
  return parser;
}

void Parser::fail(const Error& error) {
  if (!error_) error_ = error;
  position_ = end_;
}

void Parser::fail(std::string_view message) {
  fail(Error(next_span(), next_span(), message));
}

void Parser::fail_expecting(std::string_view what) {
  fail(concat({at_end() ? "unexpected end of input, " : "", "expected ", what}));
}

// Invisible groups that end here or are empty are left behind at once. So an invisible marker at
// `position_` always opens a group that holds something.
void Parser::move_to(std::size_t position) {
  position_ = position;
  // With the markers Open, Close, Open before a word, the Close moves `position_` past the empty
  // group, and the second Open stays.
  for (std::size_t i = position; i < end_ && tokens_[i].is_invisible(); ++i) {
    if (tokens_[i].kind == TokenKind::Close) position_ = i + 1;
  }
}

std::size_t Parser::find(std::size_t ahead) const {
  std::size_t index = position_;
  while (index < end_) {
    if (tokens_[index].is_invisible()) {
      ++index;
    } else if (ahead-- > 0) {
      // A visible group counts as one step, so at `(a, b) c` an `ahead` of 1 finds `c`. Invisible
      // markers do not count.
      index = tokens_.tree_end(index);
    } else {
      return index;
    }
  }
  return end_;
}

const Token* Parser::peek(TokenKind kind, std::size_t ahead) const {
  const std::size_t index = find(ahead);
  return index < end_ && tokens_[index].kind == kind ? &tokens_[index] : nullptr;
}

bool Parser::at_punct(std::string_view characters, std::size_t ahead) const {
  const std::size_t first = find(ahead);
  if (first + characters.size() > end_) return false;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (!tokens_[first + i].is_punct(characters[i])) return false;
    // The characters must be joint, so `: :` is not `::`. The last one may be joined to more: `<`
    // also matches at `<=`.
    if (i > 0 && tokens_[first + i - 1].spacing != Spacing::Joint) return false;
  }
  return true;
}

bool Parser::at_keyword(std::string_view keyword, std::size_t ahead) const {
  const Token* token = peek(TokenKind::Ident, ahead);
  return token != nullptr && tokens_.text(*token) == keyword;
}

bool Parser::at_word(std::size_t ahead) const {
  return peek(TokenKind::Ident, ahead) != nullptr;
}

bool Parser::at_ident(std::size_t ahead) const {
  const Token* token = peek(TokenKind::Ident, ahead);
  return token != nullptr && !is_reserved(tokens_.text(*token));
}

bool Parser::at_literal() const {
  // `true` and `false` are identifier tokens, so the first test alone would miss them.
  return peek(TokenKind::Literal, 0) != nullptr || at_keyword("true") || at_keyword("false");
}

bool Parser::at_group(Delimiter delimiter, std::size_t ahead) const {
  // Invisible groups are seen only at `position_` itself; `ahead` plays no part for them.
  if (delimiter == Delimiter::None) return !at_end() && tokens_[position_].is_invisible();
  const Token* token = peek(TokenKind::Open, ahead);
  return token != nullptr && token->delimiter == delimiter;
}

bool Parser::at_visible_group(std::size_t ahead) const {
  return peek(TokenKind::Open, ahead) != nullptr;
}

// Three joint colons are a colon and a `::`, as when a macro writes `T:$($bound)*`.
bool Parser::at_path_sep(std::size_t ahead) const {
  return at_punct("::", ahead) && !at_punct(":::", ahead);
}

Span Parser::next_span() const {
  const std::size_t index = find(0);
  return index < end_ ? tokens_[index].span : end_span_;
}

Span Parser::skip() {
  if (at_end()) return end_span_;
  const std::size_t index = find(0);
  last_span_ = tokens_[index].span;
  move_to(tokens_.tree_end(index));
  return last_span_;
}

void Parser::skip_invisible_group() {
  // The cursor must be at an invisible group, which at_grouped_type checks first.
  last_span_ = tokens_[position_].span;
  move_to(tokens_.tree_end(position_));
}

bool Parser::eat_punct(std::string_view characters) {
  if (!at_punct(characters)) return false;
  for (std::size_t i = 0; i < characters.size(); ++i) skip();
  return true;
}

bool Parser::eat_keyword(std::string_view keyword) {
  if (!at_keyword(keyword)) return false;
  skip();
  return true;
}

Span Parser::expect_punct(std::string_view characters) {
  if (!eat_punct(characters)) fail(concat({"expected `", characters, "`"}));
  return last_span_;
}

void Parser::expect_keyword(std::string_view keyword) {
  if (!eat_keyword(keyword)) fail(concat({"expected `", keyword, "`"}));
}

Ident Parser::expect_word() {
  const Token* token = peek(TokenKind::Ident, 0);
  if (token != nullptr) return {std::string(tokens_.text(*token)), skip()};
  fail_expecting("identifier");
  return {};
}

Ident Parser::expect_ident() {
  Ident word = expect_word();
  // The word is consumed by now, so the error takes the word's own span rather than next_span.
  if (is_reserved(word.text)) {
    fail(Error(word.span, word.span,
               concat({"expected identifier, found keyword `", word.text, "`"})));
  }
  return word;
}

void Parser::expect_end() {
  if (!at_end()) fail("unexpected token");
}

Parser::Group Parser::enter(Delimiter delimiter) {
  if (!at_group(delimiter)) {
    fail_expecting(describe(delimiter));
    // Stands for an empty group at the current end, so that the matching leave restores the same
    // bounds.
    return {end_span_, end_, end_span_};
  }
  const std::size_t open = delimiter == Delimiter::None ? position_ : find(0);
  const Group group{tokens_[open].span, end_, end_span_};
  // Narrowed only after `group` has saved the outer end, which leave needs.
  end_ = tokens_.tree_end(open) - 1;
  end_span_ = tokens_[end_].span;
  move_to(open + 1);
  return group;
}

void Parser::leave(const Group& group) {
  // Has to run while `end_` is still the inner end, so that tokens left over in the group are
  // reported.
  expect_end();
  const std::size_t behind = end_ + 1;
  end_ = group.outer_end;
  end_span_ = group.outer_end_span;
  last_span_ = group.span;
  // After a failure the cursor goes to the outer end, so loops in the enclosing group stop as
  // well.
  move_to(failed() ? end_ : behind);
}

TokenStream Parser::tokens_since(std::size_t start) const {
  TokenStream out;
  // A failure has moved the cursor to the end, so the range would not be what was read.
  if (failed()) return out;
  std::size_t last = position_;
  // What follows in the output is not what followed in the input, so the last token stands alone.
  const bool ends_in_punct = last > start && tokens_[last - 1].kind == TokenKind::Punct;
  if (ends_in_punct) --last;
  out.append(tokens_, start, last);
  if (ends_in_punct) out.push_punct(tokens_[last].punct, tokens_[last].span);
  return out;
}

Parser::Level::Level(Parser& parser) : parser_(parser), outer_deepest_(parser.deepest_) {
  // Starts `deepest_` afresh for this level: with `depth_` at 3 it becomes 3 while `depth_`
  // becomes 4, and wrap then raises it to 4. Until the destructor runs, it measures only what is
  // read under this Level.
  parser.deepest_ = parser.depth_++;
  wrap();
}

Parser::Level::~Level() {
  --parser_.depth_;
  // The larger value is kept, so a shallow part does not hide a deeper one read before it.
  if (parser_.deepest_ < outer_deepest_) parser_.deepest_ = outer_deepest_;
}

void Parser::Level::wrap() {
  // Failing also ends the recursion, as nothing is left to read.
  if (++parser_.deepest_ > MAX_DEPTH) parser_.fail("this is nested too deeply");
}

}  // namespace quarvel_derive::syntax
