#pragma once

#include "de/parameters.h"

namespace quarvel_derive::de::enum_externally {

// Reads `{"Variant": content}`, or whatever the format makes of an enum.
Fragment deserialize(const Parameters& params, ast::Variants variants,
                     const attr::Container& cattrs);

}  // namespace quarvel_derive::de::enum_externally
