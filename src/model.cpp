/*
 * Collects the errors of model building and of the precondition in one context, so that a single
 * result reports both.
 */
#include "model.h"

#include "internals/receiver.h"
#include "tokens/fault.h"
#include "tokens/private.h"

namespace quarvel_derive {

syntax::Result<ast::Container> checked_model(syntax::DeriveInput& input, DeriveKind derive,
                                             Precondition precondition) {
  internals::receiver::replace_receiver(input);
  Ctxt cx;
  std::optional<ast::Container> cont =
      ast::Container::from_ast(cx, input, derive, private_::ident());
  if (cont) precondition(cx, *cont);
  // Tested before the model, because errors can exist although a model was built. The next line
  // relies on from_ast recording an error whenever it returns nothing.
  if (std::optional<syntax::Error> error = cx.check()) return std::move(*error);
  if (!cont) unreachable();
  return std::move(*cont);
}

}  // namespace quarvel_derive
