/*
 * Wraps generated code in a constant's block that first binds the framework to `_quarvel`, by
 * `use` or by `extern crate`.
 */
#include "dummy.h"

#include "tokens/quote.h"

namespace quarvel_derive::dummy {
namespace {

TokenStream import_framework(const std::optional<syntax::Path>& custom_path) {
  if (custom_path) return quote("use #path as _quarvel;", {{"path", *custom_path}});
  return quote(R"rs(
    #[allow(unused_extern_crates, clippy::useless_attribute)]
    extern crate quarvel as _quarvel;
  )rs");
}

}  // namespace

TokenStream wrap_in_const(const std::optional<syntax::Path>& custom_path, const TokenStream& code) {
  // `_` can be declared many times in one module, so several derives do not collide; trait
  // implementations inside the block still apply outside it.
  return quote(R"rs(
    #[doc(hidden)]
    #[allow(
        non_upper_case_globals,
        unused_attributes,
        unused_qualifications,
        clippy::absolute_paths,
    )]
    const _: () = {
        #import
        _quarvel::__require_quarvel_not_quarvel_core!();
        #code
    };
  )rs",
               {{"import", import_framework(custom_path)}, {"code", code}});
}

}  // namespace quarvel_derive::dummy
