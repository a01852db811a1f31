/*
 * Puts both derives under stress with deeply nested input and with several threads at once.
 * Nesting builds items of any depth from a repeated opening and closing text, and derive_both
 * joins the two outputs so that a single matcher can judge them. Depth 128 must work, far deeper
 * input must give an ordinary error, and long input that needs no recursion must pass.
 */
#include <gmock/gmock.h>

#include <thread>

#include "lib.h"
#include "support/source.h"

namespace quarvel_derive::testing {
namespace {

using ::testing::HasSubstr;

std::string repeated(std::string_view text, std::size_t count) {
  std::string out;
  while (count-- > 0) out += text;
  return out;
}

std::string derive_both(const std::string& item) {
  const Source source(item);
  return show(derive_serialize(source.tokens())) + show(derive_deserialize(source.tokens()));
}

MATCHER(ImplementsBoth, "implements both traits") {
  // Both sides are normalized text, so the search does not depend on spacing. An error in either
  // half fails the match, even if the other half is complete.
  const auto has = [&](std::string_view code) { return arg.find(normalized(code)) != arg.npos; };
  return has("fn serialize<__S>") && has("fn deserialize<__D>") && !has("compile_error");
}

// A type in which `open` and `close` can be repeated around `core`.
struct Nesting {
  std::string_view before, open, core, close, after;

  // Depth 2 of the row with `A<«` gives `struct S<T>(A<«A<«T»>»>);`.
  std::string item(std::size_t depth) const {
    return "struct S<T>(" + std::string(before) + repeated(open, depth) + std::string(core) +
           repeated(close, depth) + std::string(after) + ");";
  }
};

// Each row repeats one construct that can contain itself, first in types and then in expressions
// within an array length. Rows with an empty `open` grow to the right instead, as in `a.b.b`.
constexpr Nesting NESTINGS[] = {
    {"", "(", "Self", ")", ""},
    {"", "&", "T", "", ""},
    {"", "«", "T", "»", ""},
    {"", "A<«", "T", "»>", ""},
    {"", "A<B = ", "T", ">", ""},
    {"", "A<B: ", "T", ">", ""},
    {"", "A<", "T", " + B>", ""},
    {"", "<", "T", ">::A", ""},
    {"", "fn() -> ", "T", "", ""},
    {"", "Box<dyn Fn(", "T", ")>", ""},
    {"dyn ", "for<A: ", "B", "> C", ""},
    {"", "[u8; 1 as ", "T", "]", ""},
    {"[u8; ", "(", "Self::N", ")", "]"},
    {"[u8; ", "«1 + ", "1", "»", "]"},
    {"[u8; ", "«A<[u8; ", "1", "]>::N»", "]"},
    {"[u8; ", "-", "1", "", "]"},
    {"[u8; ", "|| ", "1", "", "]"},
    {"[u8; ", "if ", "a", " {}", "]"},
    {"[u8; ", "", "a", ".b", "]"},
    {"[u8; ", "", "a", "()", "]"},
    {"[u8; ", "", "a", " as u8", "]"},
};

TEST(Depth, NestingOf128Works) {
  // A failure names the item at depth 1, which shows the construct without 128 copies of it.
  for (const Nesting& nesting : NESTINGS) {
    EXPECT_THAT(derive_both(nesting.item(128)), ImplementsBoth()) << nesting.item(1);
  }
}

TEST(Depth, NestingBeyondTheLimitIsAnOrdinaryError) {
  for (const Nesting& nesting : NESTINGS) {
    // Recursion without a limit could exhaust the stack at this depth and take down the whole
    // process, so the message must arrive as part of the output.
    EXPECT_THAT(derive_both(nesting.item(5'000)), HasSubstr("this is nested too deeply"))
        << nesting.item(1);
  }
}

TEST(Depth, ChainsInsideOfChainsAddUp) {
  // 100 levels and 100 steps would each fit within 128, but every level adds its own chain, which
  // makes 100 * 100 = 10,000 steps in all.
  const std::string chain = repeated(".b", 100) + ")";
  EXPECT_THAT(derive_both(Nesting{"[u8; ", "(", "a", chain, "]"}.item(100)),
              HasSubstr("this is nested too deeply"));
}

TEST(Depth, WhatStaysFlatHasNoLimit) {
  // These are four times as long as the inputs rejected above. A sum, the contents of a macro and
  // a chain of method calls must therefore not use up depth for each repetition.
  for (const Nesting& flat : {Nesting{"[u8; ", "1+", "1", "", "]"}, Nesting{"m!", "(", "", ")", ""},
                              Nesting{"[u8; ", "", "a", ".b()", "]"}}) {
    EXPECT_THAT(derive_both(flat.item(20'000)), ImplementsBoth()) << flat.item(1);
  }
}

// Editors run derives side by side in one process.
TEST(Threads, DerivesDoNotDisturbEachOther) {
  const std::string item = R"(
    #[quarvel(tag = "t", content = "c", rename_all = "kebab-case")]
    enum E<'a, T> { A, B(#[quarvel(with = "m")] Box<Self>), Ünï { #[quarvel(flatten)] a: T, b: &'a str } }
  )";
  // The vector has its full size before the first thread starts and is not resized afterwards, so
  // each thread can append to its own string without a lock.
  std::vector<std::string> outputs(8);
  std::vector<std::thread> threads;
  threads.reserve(outputs.size());
  for (std::string& output : outputs) {
    threads.emplace_back([&] {
      for (int round = 0; round < 10; ++round) output += derive_both(item);
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Compares every thread with a run made after all have joined. The check that follows is needed
  // as well, since eight identical errors would pass this one.
  EXPECT_THAT(outputs, ::testing::Each(repeated(derive_both(item), 10)));
  EXPECT_THAT(outputs.front(), ImplementsBoth());
}

}  // namespace
}  // namespace quarvel_derive::testing
