#pragma once

#include <cstddef>

#include "tokens/text.h"
#include "tokens/token_stream.h"

namespace quarvel_derive::de {

// The name that both generators give to field or variant number `i`. Skipped ones count too.
inline Ident field_i(std::size_t i) {
  return {concat({"__field", decimal(i)})};
}

}  // namespace quarvel_derive::de
