#pragma once

#include <string_view>

#include "de/parameters.h"

namespace quarvel_derive::de::enum_internally {

// Reads `{tag: "Variant", ...}`. The tag may come last, so the rest is buffered.
Fragment deserialize(const Parameters& params, ast::Variants variants,
                     const attr::Container& cattrs, std::string_view tag);

}  // namespace quarvel_derive::de::enum_internally
