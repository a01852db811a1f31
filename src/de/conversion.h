#pragma once

// The bodies that need no visitor, because another type does the reading.

#include "de/parameters.h"

namespace quarvel_derive::de {

Fragment deserialize_transparent(const ast::Container& cont, const Parameters& params);
Fragment deserialize_from(const syntax::Type& type_from);
Fragment deserialize_try_from(const syntax::Type& type_try_from);

}  // namespace quarvel_derive::de
