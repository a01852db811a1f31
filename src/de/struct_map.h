#pragma once

#include "de/parameters.h"

namespace quarvel_derive::de::struct_ {

// Whether the field is read from a map entry of its own: it is neither skipped nor flattened.
bool has_own_key(const ast::Field& field);

// The body of `visit_map`: reads every entry, fills in what is absent, hands the entries that name
// no field to the flattened fields, and constructs `struct_path`.
Fragment deserialize_map(const TokenStream& struct_path, const Parameters& params,
                         ast::Fields fields, const attr::Container& cattrs, bool has_flatten);

}  // namespace quarvel_derive::de::struct_
