#include "syntax/error.h"

#include "tokens/literal.h"
#include "tokens/quote.h"

namespace quarvel_derive::syntax {

Error::Error(Span start, Span end, std::string_view text)
    : messages_{{start, end, std::string(text)}} {}

Error Error::spanned(const TokenStream& tokens, std::string_view text) {
  if (tokens.empty()) return {Span::call_site(), Span::call_site(), text};
  return {tokens[0].span, tokens.span_ending_at(tokens.size() - 1), text};
}

void Error::combine(const Error& later) {
  for (const Message& message : later.messages_) messages_.push_back(message);
}

// The compiler underlines a macro call from its first token to its last, which joins the two spans.
TokenStream Error::to_compile_error() const {
  TokenStream out;
  for (const Message& message : messages_) {
    out.append(quote_spanned(message.start, "::core::compile_error!"));
    out.push_group(Delimiter::Brace, Literal::string(message.text, message.end), message.end);
  }
  return out;
}

}  // namespace quarvel_derive::syntax
