#pragma once

#include "internals/ast.h"

namespace quarvel_derive::internals::check {

// Records the combinations of attributes that make no sense together, and marks the field that a
// transparent container forwards to.
void check(Ctxt& cx, ast::Container& cont, DeriveKind derive);

}  // namespace quarvel_derive::internals::check
