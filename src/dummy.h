#pragma once

#include <optional>

#include "syntax/type.h"

namespace quarvel_derive::dummy {

// Puts `code` into an anonymous constant in which the framework is `_quarvel`, so that nothing
// leaks into the user's namespace. `custom_path` is the container's `crate` attribute.
TokenStream wrap_in_const(const std::optional<syntax::Path>& custom_path, const TokenStream& code);

}  // namespace quarvel_derive::dummy
