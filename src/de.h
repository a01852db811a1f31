#pragma once

#include "syntax/error.h"
#include "syntax/item.h"

namespace quarvel_derive::de {

// The implementation of `Deserialize`, or what is wrong with the input. Rewrites `Self` in `input`.
syntax::Result<TokenStream> expand_derive_deserialize(syntax::DeriveInput& input);

}  // namespace quarvel_derive::de
