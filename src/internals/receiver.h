#pragma once

#include "syntax/item.h"

namespace quarvel_derive::internals::receiver {

// Rewrites `Self` in bounds, where-predicates and field types into the item's own type. Generated
// code copies these into helper types, where `Self` would name the helper.
void replace_receiver(syntax::DeriveInput& input);

}  // namespace quarvel_derive::internals::receiver
