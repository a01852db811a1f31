#pragma once

// The path of the type that generated code works on: the container, or its `remote` type.

#include "internals/ast.h"

namespace quarvel_derive::this_ {

// For type position: `Remote<u8>`.
syntax::Path this_type(const ast::Container& cont);

// For expression and pattern position: `Remote::<u8>`.
syntax::Path this_value(const ast::Container& cont);

}  // namespace quarvel_derive::this_
