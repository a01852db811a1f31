#pragma once

#include "tokens/token_stream.h"

namespace quarvel_derive::syntax {

// Appends the tokens of an expression or of a macro call.
//
// The compiler ignores invisible groups in a derive's output, so `$e * 2` with `1 + 1` would come
// back as 3. Where a group matters, this puts parentheses inside it, or the `::` that
// makes the path `A<B>::C` an expression.
void append_keeping_groups(TokenStream& out, const TokenStream& tokens);

}  // namespace quarvel_derive::syntax
