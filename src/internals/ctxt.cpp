#include "internals/ctxt.h"

#include <exception>

#include "tokens/fault.h"

namespace quarvel_derive::internals::ctxt {

Ctxt::Ctxt() : errors_(std::in_place), faults_in_flight_(std::uncaught_exceptions()) {}

Ctxt::~Ctxt() noexcept(false) {
  const bool is_unwinding = std::uncaught_exceptions() > faults_in_flight_;
  if (errors_ && !is_unwinding) fault("forgot to check for errors");
}

void Ctxt::syntax_error(const syntax::Error& error) {
  errors_.value().push_back(error);
}

std::optional<syntax::Error> Ctxt::check() {
  std::optional<syntax::Error> combined;
  for (const syntax::Error& error : errors_.value()) {
    if (combined) {
      combined->combine(error);
    } else {
      combined = error;
    }
  }
  errors_.reset();
  return combined;
}

}  // namespace quarvel_derive::internals::ctxt
