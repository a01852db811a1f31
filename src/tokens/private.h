#pragma once

#include <string_view>

#include "tokens/token_stream.h"

namespace quarvel_derive {

// The runtime's hidden support module. Every template can name it as `#private`.
struct private_ {
  static constexpr std::string_view NAME = "__private229";

  static Ident ident() { return {std::string(NAME)}; }
  static void to_tokens(TokenStream& out) { out.push_ident(NAME); }
};

}  // namespace quarvel_derive
