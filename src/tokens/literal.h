#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tokens/token_stream.h"

namespace quarvel_derive {

// A literal token, held as its source text.
struct Literal {
  std::string text;
  Span span = Span::call_site();

  static Literal string(std::string_view value, Span span = Span::call_site());
  static Literal byte_string(std::string_view bytes);
  static Literal integer(std::uint64_t value, std::string_view suffix = {});

  void to_tokens(TokenStream& out) const { out.push_literal(text, span); }
};

// A string literal, plain or raw, with its escapes resolved.
struct LitStr {
  Literal token;
  std::string value;
  std::string suffix;

  // Nothing if the literal is of another kind.
  static std::optional<LitStr> from(Literal token);

  void to_tokens(TokenStream& out) const { token.to_tokens(out); }
};

}  // namespace quarvel_derive
