#pragma once

#include "de/parameters.h"

namespace quarvel_derive::de {

// How a body with unnamed fields is reached. `Untagged` serves adjacent content too.
struct TupleContext {
  enum Kind { Tuple, ExternallyTagged, Untagged };

  Kind kind;
  // Null for `Tuple`.
  const Ident* variant = nullptr;
};

namespace tuple {

// The code that reads a tuple struct, a newtype struct or a tuple variant.
Fragment deserialize(const Parameters& params, ast::Fields fields, const attr::Container& cattrs,
                     TupleContext context);

}  // namespace tuple
}  // namespace quarvel_derive::de
