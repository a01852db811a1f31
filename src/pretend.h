#pragma once

#include "internals/ast.h"

namespace quarvel_derive::pretend {

// Code that names every field and constructs every variant of a remote derive's definition, but
// never runs. Nothing else uses the definition, so the compiler would call it dead.
TokenStream pretend_used(const ast::Container& cont, bool is_packed);

}  // namespace quarvel_derive::pretend
