#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "tokens/token_stream.h"

namespace quarvel_derive {

struct SourceRange {
  std::size_t begin = 0;
  std::size_t end = 0;
};

struct Lexed {
  TokenStream tokens;
  // The bytes that each span handle stands for. The first entry is the call site, an empty range.
  std::vector<SourceRange> ranges;
  // Why the text is not a sequence of Rust tokens; empty if it is.
  std::string_view problem;
};

Lexed lex(std::string_view text);

}  // namespace quarvel_derive
