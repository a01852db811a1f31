#pragma once

#include "tokens/token_stream.h"

namespace quarvel_derive::internals::respan {

// Puts the token at `index`, and all of it if it is a group, at `span`.
inline void respan_token(TokenStream& tokens, std::size_t index, Span span) {
  const std::size_t end = tokens.tree_end(index);
  for (std::size_t i = index; i < end; ++i) tokens.set_span(i, span);
}

// The stream with every token, inside groups too, at `span`.
inline TokenStream respan(TokenStream tokens, Span span) {
  for (std::size_t i = 0; i < tokens.size(); i = tokens.tree_end(i)) respan_token(tokens, i, span);
  return tokens;
}

}  // namespace quarvel_derive::internals::respan
