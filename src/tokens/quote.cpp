/*
 * Expands templates into token streams. The scanner cuts the template into lexemes; holes are
 * filled by the `to_tokens` of their values, and everything else is pushed at one span. Unlike in
 * the lexer, a bad template or a missing value is a fault, because templates are not user input.
 */
#include "tokens/quote.h"

#include <vector>

#include "tokens/fault.h"
#include "tokens/private.h"
#include "tokens/scanner.h"
#include "tokens/text.h"

namespace quarvel_derive {
namespace {

// Up to this many tokens, copying a result is cheaper than sharing it.
constexpr std::size_t MAX_UNPACKED_SIZE = 128;

// `private` is matched first, so a hole of that name is never looked up. An entry in `holes` hides
// one of the same name in `shared`.
void fill_hole(TokenStream& out, std::string_view name, Holes holes, Holes shared) {
  if (name == "private") return private_::to_tokens(out);
  for (const Holes candidates : {holes, shared}) {
    for (const Hole& hole : candidates) {
      if (hole.name() == name) return hole.to_tokens(out);
    }
  }
  fault(concat({"no value for the template hole #", name}));
}

[[noreturn]] void malformed_template(std::string_view text) {
  fault(concat({"malformed template: ", text}));
}

TokenStream expand_template(Span span, std::string_view text, Holes holes, Holes shared) {
  TokenStream out;
  // Only a first guess, since the values of holes come on top.
  out.reserve(text.size() / 2, text.size());
  std::vector<std::size_t> open_groups;
  Scanner scanner(text, Scanner::Mode::Template);
  for (Lexeme lexeme = scanner.next(); lexeme.kind != Lexeme::End; lexeme = scanner.next()) {
    if (lexeme.kind == Lexeme::Invalid) malformed_template(text);
    if (lexeme.kind == Lexeme::Hole) {
      fill_hole(out, lexeme.text, holes, shared);
    } else if (lexeme.kind == Lexeme::Open) {
      // The index stays right while holes are filled, because tokens are only added at the end.
      open_groups.push_back(out.open(lexeme.delimiter(), span));
    } else if (lexeme.kind != Lexeme::Close) {
      lexeme.push_to(out, span);
    } else if (open_groups.empty() || !out[open_groups.back()].opens(lexeme.delimiter())) {
      malformed_template(text);
    } else {
      out.close(open_groups.back());
      open_groups.pop_back();
    }
  }
  if (!open_groups.empty()) malformed_template(text);
  // A packed value counts as one token here, so nested templates do not add their full size again.
  if (out.size() > MAX_UNPACKED_SIZE) return TokenStream::pack(std::move(out));
  return out;
}

}  // namespace

TokenStream quote(std::string_view text, Holes holes, Holes shared) {
  return expand_template(Span::call_site(), text, holes, shared);
}

TokenStream quote_spanned(Span span, std::string_view text, Holes holes) {
  return expand_template(span, text, holes, {});
}

}  // namespace quarvel_derive
