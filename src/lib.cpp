/*
 * Parses an item, passes it to one of two expansions, and turns an error from either step into
 * compile-error tokens, so the caller gets a token stream in both cases.
 */
#include "lib.h"

#include "de.h"
#include "ser.h"
#include "syntax/grammar.h"

namespace quarvel_derive {
namespace {

TokenStream derive(const TokenStream& item,
                   syntax::Result<TokenStream> (*expand)(syntax::DeriveInput&)) {
  auto input = syntax::parse_all(syntax::Parser(item), syntax::parse_derive_input);
  if (!input) return input.error().to_compile_error();
  // The expansion may edit the item, which is why each call parses its own.
  syntax::Result<TokenStream> code = expand(*input);
  return code ? code->unpacked() : code.error().to_compile_error();
}

}  // namespace

TokenStream derive_serialize(const TokenStream& item) {
  return derive(item, ser::expand_derive_serialize);
}

TokenStream derive_deserialize(const TokenStream& item) {
  return derive(item, de::expand_derive_deserialize);
}

}  // namespace quarvel_derive
