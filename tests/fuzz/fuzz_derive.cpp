// Takes text through the lexer, both derives and the plan for the bridge. An internal fault is an
// uncaught exception here, which counts as a crash.

#include <cstddef>
#include <cstdint>

#include "lib.h"
#include "plan.h"
#include "support/source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvel_derive;
  const testing::Source source({reinterpret_cast<const char*>(data), size});
  if (!source.is_valid()) return 0;
  for (const auto derive : {derive_serialize, derive_deserialize}) {
    abi::make_plan(derive(source.tokens()), source.tokens());
  }
  return 0;
}
