/*
 * Reads lexemes on demand with a cursor that moves forward through the text. `next` passes over
 * trivia, sets `start_`, and picks a method by the first character; that method advances
 * `position_`, and `finish` cuts out the text between the two. Words are read before literal
 * prefixes are considered, so `br"a"` first yields the word `br`. Problems come back as `Invalid`
 * lexemes whose text is the message. The other lexemes are views into the scanned text, which must
 * outlive them.
 */
#include "tokens/scanner.h"

#include <cstdint>

#include "tokens/text.h"
#include "tokens/unicode.h"

namespace quarvel_derive {
namespace {

constexpr std::size_t MAX_RAW_STRING_HASHES = 255;

enum class CharClass : std::uint8_t { Other, Blank, Letter, Digit, Punct, Open, Close };

// Templates are scanned on every use, so ASCII is classified by a table.
struct CharClasses {
  // Whatever is not assigned below stays `Other`, including quotes, NUL and bytes outside ASCII.
  // `peek` gives NUL past the end, so loops that test for a class stop there by themselves.
  CharClass of[256] = {};

  constexpr CharClasses() {
    assign(CharClass::Blank, " \t\n\v\f\r");
    assign(CharClass::Letter, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_");
    assign(CharClass::Digit, "0123456789");
    assign(CharClass::Punct, "=<>!~+-*/%^&|@.,;:#$?");
    assign(CharClass::Open, "([{");
    assign(CharClass::Close, ")]}");
  }
  constexpr void assign(CharClass to, std::string_view members) {
    for (const char c : members) of[static_cast<unsigned char>(c)] = to;
  }
};

CharClass classify(char c) {
  static constexpr CharClasses CLASSES;
  return CLASSES.of[static_cast<unsigned char>(c)];
}

bool is_non_ascii_blank(char32_t code) {
  return code == 0x85 || code == 0x200E || code == 0x200F || code == 0x2028 || code == 0x2029;
}

bool cannot_be_raw(std::string_view word) {
  return word == "_" || word == "self" || word == "Self" || word == "super" || word == "crate";
}

Lexeme invalid(std::string_view problem) {
  return {Lexeme::Invalid, problem};
}

}  // namespace

// Meaningful only for an `Open` or a `Close`, as any other text falls through to `Bracket`.
Delimiter Lexeme::delimiter() const {
  if (text == "(" || text == ")") return Delimiter::Parenthesis;
  return text == "{" || text == "}" ? Delimiter::Brace : Delimiter::Bracket;
}

void Lexeme::push_to(TokenStream& out, Span span) const {
  if (kind == Ident) {
    out.push_ident(text, span);
  } else if (kind == Punct) {
    out.push_punct(text.front(), span, spacing);
  } else if (kind == Lifetime) {
    // A lifetime becomes two tokens with the same span: `'a` is a joint `'` followed by the
    // identifier `a`.
    out.push_punct('\'', span, Spacing::Joint);
    out.push_ident(text.substr(1), span);
  } else {
    out.push_literal(text, span);
  }
}

Lexeme Scanner::next() {
  if (!skip_trivia()) return invalid("unterminated block comment");
  // Set after the trivia, so that the range of a lexeme covers neither blanks nor comments.
  start_ = position_;
  if (position_ == text_.size()) return finish(Lexeme::End);
  const CharClass first = classify(peek());
  if (first == CharClass::Punct) return punctuation();
  if (at_ident_start()) return word();
  if (first == CharClass::Digit) return number();
  if (peek() == '"') return quoted(Quoted::String);
  if (peek() == '\'') return lifetime_or_character();
  if (first != CharClass::Open && first != CharClass::Close) {
    return invalid("unknown start of token");
  }
  ++position_;
  return finish(first == CharClass::Open ? Lexeme::Open : Lexeme::Close);
}

bool Scanner::at_ident_start(std::size_t ahead) const {
  // Past the end, `peek` gives NUL, which is ASCII, so `substr` is never asked for a start beyond
  // the text.
  if (is_ascii(peek(ahead))) return classify(peek(ahead)) == CharClass::Letter;
  return unicode::is_ident_start(unicode::decode(rest().substr(ahead)).code);
}

// A `#` before anything but a name, as in `#[inline]`, stays punctuation even in a template.
bool Scanner::at_hole() const {
  return peek() == '#' && mode_ == Mode::Template && at_ident_start(1);
}

bool Scanner::at_comment() const {
  return peek() == '/' && (peek(1) == '/' || peek(1) == '*');
}

// False only for an unterminated block comment. The loop starts over after each comment, because
// blanks or another comment may follow; the newline that ends a line comment is left for that next
// round.
bool Scanner::skip_trivia() {
  while (true) {
    while (classify(peek()) == CharClass::Blank) ++position_;
    if (!is_ascii(peek())) {
      const auto [code, size] = unicode::decode(rest());
      if (!is_non_ascii_blank(code)) return true;
      position_ += size;
    } else if (!at_comment()) {
      return true;
    } else if (peek(1) == '/') {
      while (position_ < text_.size() && peek() != '\n') ++position_;
    } else if (!skip_block_comment()) {
      return false;
    }
  }
}

bool Scanner::skip_block_comment() {
  std::size_t depth = 0;
  do {
    if (position_ == text_.size()) return false;
    const bool opens = peek() == '/' && peek(1) == '*';
    const bool closes = peek() == '*' && peek(1) == '/';
    if (opens) ++depth;
    if (closes) --depth;
    position_ += opens || closes ? 2 : 1;
  } while (depth > 0);
  return true;
}

// Accepts a digit even in first place, so callers check `at_ident_start` beforehand.
std::string_view Scanner::skip_word() {
  const std::size_t first = position_;
  std::size_t end = first;
  while (end < text_.size()) {
    const CharClass next = classify(text_[end]);
    if (next == CharClass::Letter || next == CharClass::Digit) {
      ++end;
      continue;
    }
    if (is_ascii(text_[end])) break;
    const auto [code, size] = unicode::decode(text_.substr(end));
    if (!unicode::is_ident_continue(code)) break;
    end += size;
  }
  position_ = end;
  return text_.substr(first, end - first);
}

Lexeme Scanner::word() {
  const std::string_view text = skip_word();
  // A quote or `#` directly behind a word makes it a prefix. This holds in templates too: `a #b`
  // is a word and a hole, but `a#b` is refused.
  if (peek() == '"' || peek() == '\'' || peek() == '#') return prefixed(text);
  return {Lexeme::Ident, text};
}

Lexeme Scanner::prefixed(std::string_view prefix) {
  if (peek() == '\'') return prefix == "b" ? quoted(Quoted::Byte) : invalid("unknown prefix");
  // `r#` can begin a name or a raw string; the character behind the `#` decides. `r#a` is an
  // identifier, while `r#"a"#` goes on to the next line.
  if (prefix == "r" && peek() == '#' && at_ident_start(1)) return raw_name(Lexeme::Ident);
  if (prefix == "r") return raw_string(Quoted::String);
  if (prefix == "br") return raw_string(Quoted::ByteString);
  if (prefix == "cr") return raw_string(Quoted::CString);
  if (prefix == "b" && peek() == '"') return quoted(Quoted::ByteString);
  if (prefix == "c" && peek() == '"') return quoted(Quoted::CString);
  return invalid("unknown prefix");
}

// Starts at the `#` of `r#name`.
Lexeme Scanner::raw_name(Lexeme::Kind kind) {
  ++position_;
  // `finish` cuts from `start_`, so the lexeme keeps its `r#`, or `'r#` for a lifetime.
  return cannot_be_raw(skip_word()) ? invalid("this keyword cannot be raw") : finish(kind);
}

// `'a` is a lifetime and `'a'` a character, which shows only behind the name. What cannot start a
// name, as in `'1'`, must be a character.
Lexeme Scanner::lifetime_or_character() {
  if (!at_ident_start(1)) return quoted(Quoted::Char);
  ++position_;
  const std::string_view name = skip_word();
  if (peek() == '\'') {
    // Goes back to the opening quote, where `quoted` has to start.
    position_ = start_;
    return quoted(Quoted::Char);
  }
  if (peek() != '#') return finish(Lexeme::Lifetime);
  return name == "r" && at_ident_start(1) ? raw_name(Lexeme::Lifetime) : invalid("unknown prefix");
}

// Starts at the opening quote.
Lexeme Scanner::quoted(Quoted kind) {
  const char quote = peek();
  const std::size_t body = ++position_;
  while (position_ < text_.size() && peek() != quote) position_ += peek() == '\\' ? 2U : 1U;
  // The step of two over a backslash can land one past the end, as it does for a quote followed by
  // a lone backslash, hence `>=`.
  if (position_ >= text_.size()) return invalid("unterminated literal");
  // Only checks the body; the resolved value is dropped, and the lexeme keeps the source text.
  if (!unescape(text_.substr(body, position_ - body), kind)) {
    return invalid("invalid character or escape in literal");
  }
  ++position_;
  return suffixed_literal();
}

// Starts behind the `r`.
Lexeme Scanner::raw_string(Quoted kind) {
  // Builds the text that ends the literal: for `r##"` it is a quote and two hashes. A quote with
  // fewer hashes behind it is part of the body.
  std::string closing = "\"";
  for (; peek() == '#'; ++position_) closing += '#';
  if (peek() != '"' || closing.size() - 1 > MAX_RAW_STRING_HASHES) {
    return invalid("invalid raw string delimiter");
  }
  const std::size_t body = ++position_;
  const std::size_t end = text_.find(closing, body);
  if (end == std::string_view::npos) return invalid("unterminated literal");
  if (!is_valid_raw_body(text_.substr(body, end - body), kind)) {
    return invalid("invalid character in raw string");
  }
  position_ = end + closing.size();
  return suffixed_literal();
}

// True if there was a digit, and none that is too large for the radix.
bool Scanner::skip_digits(int radix) {
  bool found = false;
  for (; peek() == '_' || (radix == 16 ? hex_value(peek()) >= 0 : is_digit(peek())); ++position_) {
    // Refuses `0b12` as a whole instead of splitting it into `0b1` and `2`. An underscore has the
    // value -1 and passes.
    if (hex_value(peek()) >= radix) return false;
    found = found || peek() != '_';
  }
  return found;
}

// False if an exponent lacks its digits.
bool Scanner::skip_fraction_and_exponent() {
  // The dot belongs to the number in `1.5` and `1.`, but not in the range `1..2` or the call
  // `1.max()`.
  if (peek() == '.' && peek(1) != '.' && !at_ident_start(1)) {
    ++position_;
    // The result is ignored because `1.` needs no digits behind the dot.
    skip_digits(10);
  }
  if (peek() != 'e' && peek() != 'E') return true;
  position_ += peek(1) == '+' || peek(1) == '-' ? 2U : 1U;
  return skip_digits(10);
}

Lexeme Scanner::number() {
  int radix = 10;
  if (rest().starts_with("0b")) radix = 2;
  if (rest().starts_with("0o")) radix = 8;
  if (rest().starts_with("0x")) radix = 16;
  if (radix != 10) position_ += 2;
  if (!skip_digits(radix)) return invalid("invalid number");
  const std::size_t integer_end = position_;
  // Fractions and exponents are tried for every radix, but only a decimal number may have moved
  // on: `0x1.5` is refused. In `0x1e3` the `e` was already read as a digit.
  if (!skip_fraction_and_exponent() || (radix != 10 && position_ != integer_end)) {
    return invalid("invalid number");
  }
  return suffixed_literal();
}

Lexeme Scanner::suffixed_literal() {
  // `skip_word` moves the cursor, which makes a suffix such as the `u8` of `1u8` part of the
  // literal.
  if (at_ident_start() && skip_word() == "_") return invalid("invalid literal suffix");
  return finish(Lexeme::Literal);
}

Lexeme Scanner::punctuation() {
  // Must be asked before the cursor leaves the `#`.
  const bool is_hole = at_hole();
  ++position_;
  if (is_hole) return {Lexeme::Hole, skip_word()};
  Lexeme lexeme = finish(Lexeme::Punct);
  // In `+=` the `+` is joint. Before a comment or a hole it stands alone, since neither leaves
  // punctuation of its own there.
  if (classify(peek()) == CharClass::Punct && !at_hole() && !at_comment()) {
    lexeme.spacing = Spacing::Joint;
  }
  return lexeme;
}

}  // namespace quarvel_derive
