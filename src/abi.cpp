#include "abi.h"

#include <exception>
#include <string_view>
#include <vector>

#include "lib.h"
#include "tokens/fault.h"

namespace quarvel_derive::abi {
namespace {

static_assert(sizeof(Token) == 16 && sizeof(Tree) == 16, "bridge/abi.rs mirrors these layouts");

[[noreturn]] void unbalanced_input() {
  fault("the bridge sent unbalanced groups");
}

TokenStream import_tokens(Input input) {
  const std::string_view text(input.text.data, input.text.size);
  TokenStream item;
  item.reserve(input.tokens.size, text.size());
  std::vector<std::size_t> open_groups;
  for (std::size_t i = 0; i < input.tokens.size; ++i) {
    const Token& token = input.tokens.data[i];
    if (token.kind == TokenKind::Ident) {
      item.push_ident(text.substr(token.offset, token.length), token.span);
    } else if (token.kind == TokenKind::Literal) {
      item.push_literal(text.substr(token.offset, token.length), token.span);
    } else if (token.kind == TokenKind::Punct) {
      item.push_punct(token.punct, token.span, token.spacing);
    } else if (token.kind == TokenKind::Open) {
      open_groups.push_back(item.open(token.delimiter, token.span));
    } else {
      if (open_groups.empty()) unbalanced_input();
      item.close(open_groups.back(), token.span);
      open_groups.pop_back();
    }
  }
  if (!open_groups.empty()) unbalanced_input();
  return item;
}

Output hand_over(Plan plan) {
  auto* owner = new Plan(std::move(plan));
  return {{owner->trees.data(), owner->trees.size()},
          {owner->children.data(), owner->children.size()},
          {owner->text.data(), owner->text.size()},
          owner};
}

Output report_fault(const char* message) noexcept {
  try {
    return hand_over({{}, {}, message});
  } catch (...) {
    constexpr std::string_view NO_MEMORY = "out of memory";
    return {{}, {}, {NO_MEMORY.data(), NO_MEMORY.size()}, nullptr};
  }
}

Output run(TokenStream (*derive)(const TokenStream&), Input input) noexcept {
  try {
    const TokenStream item = import_tokens(input);
    return hand_over(make_plan(derive(item), item));
  } catch (const std::exception& fault) {
    return report_fault(fault.what());
  } catch (...) {
    return report_fault("unknown internal fault");
  }
}

}  // namespace

Output quarvel_derive_serialize(Input input) noexcept {
  return run(derive_serialize, input);
}

Output quarvel_derive_deserialize(Input input) noexcept {
  return run(derive_deserialize, input);
}

void quarvel_derive_release(Plan* owner) noexcept {
  delete owner;
}

}  // namespace quarvel_derive::abi
