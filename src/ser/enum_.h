#pragma once

#include "ser/parameters.h"

namespace quarvel_derive::ser {

// The body of `serialize` for an enum: one `match` with an arm for each variant.
Fragment serialize_enum(const Parameters& params, ast::Variants variants,
                        const attr::Container& cattrs);

}  // namespace quarvel_derive::ser
