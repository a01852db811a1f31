#pragma once

#include "de/parameters.h"

namespace quarvel_derive::de {

// How a body with named fields is reached. `Untagged` serves adjacent content too.
struct StructContext {
  enum Kind { Struct, ExternallyTagged, InternallyTagged, Untagged };

  Kind kind;
  // Null for `Struct`.
  const Ident* variant = nullptr;
};

namespace struct_ {

// The code that reads a struct with named fields or a struct variant.
Fragment deserialize(const Parameters& params, ast::Fields fields, const attr::Container& cattrs,
                     StructContext context);

}  // namespace struct_
}  // namespace quarvel_derive::de
