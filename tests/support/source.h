#pragma once

// Rust text as the input of the core, for tests that run without a compiler.

#include <string>
#include <string_view>

#include "tokens/lexer.h"

namespace quarvel_derive::testing {

// Lexed text in which `«...»` stands for an invisible group.
class Source {
 public:
  explicit Source(std::string_view text);

  bool is_valid() const { return lexed_.problem.empty(); }
  // Throws if the text is not valid.
  const TokenStream& tokens() const;

  // The text from the start of one span to the end of another; empty for the call site.
  std::string text_at(Span start, Span end) const;
  std::string text_at(Span span) const { return text_at(span, span); }

 private:
  std::string text_;
  Lexed lexed_;
};

// The tokens with a space between each two, but none inside a lifetime, `::`, `->` and `=>`.
std::string show(const TokenStream& tokens);

// The text as `show` would write it.
std::string normalized(std::string_view text);

}  // namespace quarvel_derive::testing
