#pragma once

#include <optional>

#include "internals/attr/member.h"
#include "internals/ctxt.h"
#include "syntax/item.h"

namespace quarvel_derive::internals::attr {

// The `#[quarvel(...)]` attributes of an enum variant.
class Variant : public MemberAttrs {
 public:
  static Variant from_ast(Ctxt& cx, const syntax::Variant& variant);

  void rename_by_rules(RenameAllRules rules) {
    rename(rules, &case_::RenameRule::apply_to_variant);
  }

  // The rules for this variant's fields.
  RenameAllRules rename_all_rules() const { return rename_all_rules_; }
  bool other() const { return other_; }
  bool untagged() const { return untagged_; }

 private:
  friend class VariantReader;
  // A variant's `borrow` is a setting of its one field.
  friend class FieldReader;

  RenameAllRules rename_all_rules_;
  bool other_ = false;
  std::optional<BorrowAttribute> borrow_;
  bool untagged_ = false;
};

}  // namespace quarvel_derive::internals::attr
