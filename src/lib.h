#pragma once

#include "tokens/token_stream.h"

namespace quarvel_derive {

// The two derives. Each takes the tokens of one item, and gives its implementation or compile
// errors. They keep no state, so any number can run side by side.
TokenStream derive_serialize(const TokenStream& item);
TokenStream derive_deserialize(const TokenStream& item);

}  // namespace quarvel_derive
