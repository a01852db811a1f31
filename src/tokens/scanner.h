#pragma once

#include <cstddef>
#include <string_view>

#include "tokens/escape.h"
#include "tokens/token_stream.h"

namespace quarvel_derive {

// One piece of Rust source text.
struct Lexeme {
  enum Kind { Ident, Lifetime, Punct, Literal, Open, Close, Hole, End, Invalid };

  Kind kind = End;
  // As written; for a hole, its name; for `Invalid`, what is wrong.
  std::string_view text;
  Spacing spacing = Spacing::Alone;

  // Of an `Open` or a `Close`.
  Delimiter delimiter() const;
  // Appends an identifier, a lifetime, punctuation or a literal.
  void push_to(TokenStream& out, Span span) const;
};

// Cuts text into lexemes, passing over white space and comments. It refuses whatever the compiler
// would refuse as a token, but does not match delimiters.
class Scanner {
 public:
  // In a template, `#name` is a hole.
  enum class Mode { Source, Template };

  Scanner(std::string_view text, Mode mode) : text_(text), mode_(mode) {}

  // Must not be called again after `End` or `Invalid`.
  Lexeme next();

  // The byte range of the last lexeme.
  std::size_t start() const { return start_; }
  std::size_t position() const { return position_; }

 private:
  char peek(std::size_t ahead = 0) const {
    return position_ + ahead < text_.size() ? text_[position_ + ahead] : '\0';
  }
  std::string_view rest() const { return text_.substr(position_); }
  Lexeme finish(Lexeme::Kind kind) const {
    return {kind, text_.substr(start_, position_ - start_)};
  }
  bool at_ident_start(std::size_t ahead = 0) const;
  bool at_hole() const;
  bool at_comment() const;

  bool skip_trivia();
  bool skip_block_comment();
  std::string_view skip_word();
  bool skip_digits(int radix);
  bool skip_fraction_and_exponent();

  Lexeme word();
  Lexeme prefixed(std::string_view prefix);
  Lexeme raw_name(Lexeme::Kind kind);
  Lexeme lifetime_or_character();
  Lexeme quoted(Quoted kind);
  Lexeme raw_string(Quoted kind);
  Lexeme number();
  Lexeme suffixed_literal();
  Lexeme punctuation();

  std::string_view text_;
  Mode mode_;
  std::size_t start_ = 0;
  std::size_t position_ = 0;
};

}  // namespace quarvel_derive
