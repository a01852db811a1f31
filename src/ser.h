#pragma once

#include "syntax/error.h"
#include "syntax/item.h"

namespace quarvel_derive::ser {

// The implementation of `Serialize`, or what is wrong with the input. Rewrites `Self` in `input`.
syntax::Result<TokenStream> expand_derive_serialize(syntax::DeriveInput& input);

}  // namespace quarvel_derive::ser
