#pragma once

#include <cstddef>

#include "internals/attr/member.h"
#include "internals/attr/variant.h"
#include "internals/ctxt.h"
#include "syntax/item.h"

namespace quarvel_derive::internals::attr {

// The `#[quarvel(...)]` attributes of a field, with what its type and its surroundings imply.
class Field : public MemberAttrs {
 public:
  // `variant` is null for the field of a struct; `outer_default` is the container's.
  static Field from_ast(Ctxt& cx, std::size_t position, const syntax::Field& field,
                        const Variant* variant, const Default& outer_default,
                        const Ident& private_ident);

  void rename_by_rules(RenameAllRules rules) { rename(rules, &case_::RenameRule::apply_to_field); }
  void mark_transparent() { transparent_ = true; }

  const OptionalPath& skip_serializing_if() const { return skip_serializing_if_; }
  const Default& default_() const { return default_value_; }
  const LifetimeSet& borrowed_lifetimes() const { return borrowed_lifetimes_; }
  const OptionalPath& getter() const { return getter_; }
  bool flatten() const { return flatten_; }
  bool transparent() const { return transparent_; }

 private:
  friend class FieldReader;

  OptionalPath skip_serializing_if_;
  Default default_value_;
  LifetimeSet borrowed_lifetimes_;
  OptionalPath getter_;
  bool flatten_ = false;
  bool transparent_ = false;
};

}  // namespace quarvel_derive::internals::attr
