// Prints what the C++ core alone spends on the item in a file: the best times of `Serialize` and of
// `Deserialize` in milliseconds, and the peak memory of the process in megabytes.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "lib.h"
#include "plan.h"
#include "tokens/lexer.h"

namespace {

using namespace quarvel_derive;

constexpr int ROUNDS = 20;

double best_milliseconds(TokenStream (*derive)(const TokenStream&), const TokenStream& item) {
  using Milliseconds = std::chrono::duration<double, std::milli>;
  Milliseconds best = Milliseconds::max();
  for (int round = 0; round < ROUNDS; ++round) {
    const auto start = std::chrono::steady_clock::now();
    abi::make_plan(derive(item), item);
    best = std::min<Milliseconds>(best, std::chrono::steady_clock::now() - start);
  }
  return best.count();
}

double peak_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  std::ostringstream text;
  if (argc == 2) text << std::ifstream(argv[1]).rdbuf();
  const Lexed lexed = lex(text.str());
  if (lexed.tokens.empty()) {
    std::fputs("usage: core_bench FILE_WITH_ONE_ITEM\n", stderr);
    return 1;
  }
  const double serialize = best_milliseconds(derive_serialize, lexed.tokens);
  const double deserialize = best_milliseconds(derive_deserialize, lexed.tokens);
  std::printf("%.3f %.3f %.1f\n", serialize, deserialize, peak_megabytes());
}
