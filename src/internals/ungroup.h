#pragma once

#include "syntax/type.h"

namespace quarvel_derive::internals {

// The type inside the invisible groups that macros leave around it.
inline const syntax::Type& ungroup(const syntax::Type& type) {
  return type.ungrouped();
}

}  // namespace quarvel_derive::internals
