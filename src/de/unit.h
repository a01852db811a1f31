#pragma once

#include "de/parameters.h"

namespace quarvel_derive::de::unit {

// The body of `deserialize` for a unit struct.
Fragment deserialize(const Parameters& params, const attr::Container& cattrs);

}  // namespace quarvel_derive::de::unit
