#pragma once

// The C interface that the Rust bridge calls. bridge/abi.rs mirrors these types.

#include <cstddef>
#include <cstdint>

#include "plan.h"
#include "tokens/token.h"

namespace quarvel_derive::abi {

template <class T>
struct Slice {
  const T* data;
  std::size_t size;
};

// The item as flat tokens. Token `i` has the span handle `i + 1`; markers need no distance.
struct Input {
  Slice<Token> tokens;
  Slice<char> text;
};

// The parts of a `Plan`. After an internal fault there are no trees, and `text` is its message.
struct Output {
  Slice<Tree> trees;
  Slice<std::uint32_t> children;
  Slice<char> text;
  // Keeps the three alive until `quarvel_derive_release`.
  Plan* owner;
};

extern "C" {
Output quarvel_derive_serialize(Input input) noexcept;
Output quarvel_derive_deserialize(Input input) noexcept;
void quarvel_derive_release(Plan* owner) noexcept;
}

}  // namespace quarvel_derive::abi
