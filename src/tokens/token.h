#pragma once

#include <cstdint>

namespace quarvel_derive {

// A place in the user's source: a handle into a table that only the caller can read.
struct Span {
  std::uint32_t handle = 0;

  static constexpr Span call_site() { return {}; }
  bool operator==(const Span&) const = default;
};

// `Packed` stands for a whole stream while code is generated; see `TokenStream::pack`.
enum class TokenKind : std::uint8_t { Ident, Punct, Literal, Open, Close, Packed };

// `None` is the invisible delimiter that the compiler puts around a `macro_rules!` fragment.
enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, None };

// Whether more punctuation follows without a gap. Joint characters need not form one operator.
enum class Spacing : std::uint8_t { Alone, Joint };

// One entry of a flat token buffer. A group is its contents between an `Open` and a `Close`
// marker; the first has the span of the whole group, the second that of the closing delimiter.
// The bridge mirrors this layout.
struct Token {
  TokenKind kind = TokenKind::Punct;
  Delimiter delimiter = Delimiter::None;
  Spacing spacing = Spacing::Alone;
  char punct = '\0';
  Span span;
  // Where the text of an identifier or a literal starts in the stream's text.
  std::uint32_t offset = 0;
  // The size of that text or, for a marker, the distance to its partner.
  std::uint32_t length = 0;

  bool is_punct(char c) const { return kind == TokenKind::Punct && punct == c; }
  bool is_marker() const { return kind == TokenKind::Open || kind == TokenKind::Close; }
  bool is_invisible() const { return is_marker() && delimiter == Delimiter::None; }
  bool opens(Delimiter wanted) const { return kind == TokenKind::Open && delimiter == wanted; }
};

}  // namespace quarvel_derive
