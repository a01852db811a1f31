#pragma once

#include "de/parameters.h"

namespace quarvel_derive::de::enum_untagged {

// Buffers the input, then tries `first_attempt`, which may be empty, and each variant in turn.
Fragment deserialize(const Parameters& params, ast::Variants variants,
                     const attr::Container& cattrs, const TokenStream& first_attempt);

// Reads the bare content of one variant from `__deserializer`.
Fragment deserialize_variant(const Parameters& params, const ast::Variant& variant,
                             const attr::Container& cattrs);

}  // namespace quarvel_derive::de::enum_untagged
