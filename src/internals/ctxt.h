#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "syntax/error.h"

namespace quarvel_derive::internals::ctxt {

// Collects the errors of one expansion, so that the user sees all of them at once.
// Destroying it without `check` is an internal fault.
class Ctxt {
 public:
  Ctxt();
  Ctxt(const Ctxt&) = delete;
  Ctxt& operator=(const Ctxt&) = delete;
  ~Ctxt() noexcept(false);

  // Records `message` from the first token of `node` to its last.
  template <class Node>
  void error_spanned_by(const Node& node, std::string_view message) {
    syntax_error(syntax::Error::spanned(TokenStream::of(node), message));
  }
  void syntax_error(const syntax::Error& error);

  // Ends the collecting. The result holds every message in recording order, if there was any.
  [[nodiscard]] std::optional<syntax::Error> check();

 private:
  std::optional<std::vector<syntax::Error>> errors_;
  int faults_in_flight_;
};

}  // namespace quarvel_derive::internals::ctxt

namespace quarvel_derive {
using internals::ctxt::Ctxt;
}
