#pragma once

#include "tokens/token_stream.h"

namespace quarvel_derive::internals::respan {

// The stream with every token, inside groups too, at `span`.
inline TokenStream respan(TokenStream tokens, Span span) {
  for (std::size_t i = 0; i < tokens.size(); ++i) tokens.respan_token(i, span);
  return tokens;
}

}  // namespace quarvel_derive::internals::respan
