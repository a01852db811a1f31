#pragma once

// A derive's output in the form that the bridge rebuilds fastest. The bridge is compiled without
// optimisation and every call into the compiler is dear, so each distinct token and each distinct
// group is made only once.

#include <cstdint>
#include <string>
#include <vector>

#include "tokens/token_stream.h"

namespace quarvel_derive::abi {

enum class TreeKind : std::uint8_t {
  // The input token that has this tree's span.
  Original,
  Group,
  Punct,
  Ident,
  RawIdent,
  // The text of these is the value.
  String,
  ByteString,
  U32,
  U64,
  Usize,
  // Any other literal, as source text.
  Literal,
};

struct Tree {
  TreeKind kind = TreeKind::Original;
  Delimiter delimiter = Delimiter::None;
  Spacing spacing = Spacing::Alone;
  char punct = '\0';
  Span span;
  // A range of `Plan::children` for a group, else of `Plan::text`.
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
};

struct Plan {
  // A group comes after its children. The last tree is a group around the whole output.
  std::vector<Tree> trees;
  // Indexes into `trees`.
  std::vector<std::uint32_t> children;
  std::string text;
};

// Token `i` of `input` must have the span handle `i + 1`.
Plan make_plan(const TokenStream& output, const TokenStream& input);

}  // namespace quarvel_derive::abi
