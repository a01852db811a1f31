#pragma once

#include "syntax/item.h"

namespace quarvel_derive::deprecated {

// `#[allow(deprecated)]` if the item or a variant is deprecated or allows that; else nothing.
TokenStream allow_deprecated(const syntax::DeriveInput& input);

}  // namespace quarvel_derive::deprecated
