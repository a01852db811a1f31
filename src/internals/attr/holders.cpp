/*
 * Reports a repeated keyword at the occurrence passed in, and implements the flag as an `Attr`
 * with an empty value, so that flags share its duplicate check.
 */
#include "internals/attr/holders.h"

#include "tokens/text.h"

namespace quarvel_derive::internals::attr {

void report_duplicate(Ctxt& cx, symbol::Symbol keyword, const TokenStream& occurrence) {
  cx.error_spanned_by(occurrence, concat({"duplicate quarvel attribute `", keyword.text, "`"}));
}

void BoolAttr::set_true(const syntax::Path& occurrence) {
  inner_.set(occurrence, {});
}

std::optional<TokenStream> BoolAttr::get_tokens() {
  auto set = inner_.get_with_tokens();
  if (!set) return std::nullopt;
  return std::move(set->tokens);
}

}  // namespace quarvel_derive::internals::attr
