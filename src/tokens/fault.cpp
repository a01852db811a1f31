/*
 * Raises errors by throwing `InternalFault`, so neither function ever comes back to its caller.
 */
#include "tokens/fault.h"

#include "tokens/text.h"

namespace quarvel_derive {

void fault(std::string_view text) {
  throw InternalFault(text);
}

void unreachable(std::string_view reason) {
  fault(concat({"internal error: entered unreachable code", reason.empty() ? "" : ": ", reason}));
}

}  // namespace quarvel_derive
