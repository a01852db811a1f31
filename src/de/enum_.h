#pragma once

#include "de/parameters.h"

namespace quarvel_derive::de::enum_ {

// The body of `deserialize` for an enum: its own representation, then any `untagged` variants.
Fragment deserialize(const Parameters& params, ast::Variants variants,
                     const attr::Container& cattrs);

}  // namespace quarvel_derive::de::enum_
