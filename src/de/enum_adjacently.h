#pragma once

#include <string_view>

#include "de/parameters.h"

namespace quarvel_derive::de::enum_adjacently {

// Reads `{tag: "Variant", content: ...}` with the entries in either order, or the two as a
// sequence.
Fragment deserialize(const Parameters& params, ast::Variants variants,
                     const attr::Container& cattrs, std::string_view tag, std::string_view content);

}  // namespace quarvel_derive::de::enum_adjacently
