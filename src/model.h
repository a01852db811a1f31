#pragma once

#include "internals/ast.h"
#include "syntax/error.h"

namespace quarvel_derive {

using Precondition = void (*)(Ctxt&, const ast::Container&);

// How both expansions begin: rewrites `Self` in the input, builds its model and runs the
// generator's precondition. The error holds everything that any of them found.
syntax::Result<ast::Container> checked_model(syntax::DeriveInput& input, DeriveKind derive,
                                             Precondition precondition);

}  // namespace quarvel_derive
