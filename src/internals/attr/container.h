/*
 * Holds the final settings of a struct or enum as a record that other code can only read. Each
 * accessor is const and there are no setters; the private fields are open to `ContainerReader`,
 * the one friend, besides the class's own members such as the static `from_ast`. A keyword that
 * the user leaves out keeps its field's initial value.
 */
#pragma once

#include <optional>
#include <string>

#include "internals/attr/settings.h"
#include "internals/ctxt.h"
#include "internals/name.h"
#include "syntax/item.h"

namespace quarvel_derive::internals::attr {

// The attributes of the struct or enum itself.
class Container {
 public:
  QUARVEL_DECLARE_SPECIAL_MEMBERS(Container);
  static Container from_ast(Ctxt& cx, const syntax::DeriveInput& item);

  // Accessors that return a reference point into this record, so the result must not outlive the
  // `Container`.
  const name::MultiName& name() const { return name_; }
  bool transparent() const { return transparent_; }
  bool deny_unknown_fields() const { return deny_unknown_fields_; }
  // The trailing underscore is needed because `default` is a C++ keyword.
  const Default& default_() const { return default_value_; }
  RenameAllRules rename_all_rules() const { return rename_all_rules_; }
  RenameAllRules rename_all_fields_rules() const { return rename_all_fields_rules_; }
  const GivenBound& ser_bound() const { return ser_bound_; }
  const GivenBound& de_bound() const { return de_bound_; }
  const TagType& tag() const { return tag_; }
  const std::optional<syntax::Type>& type_from() const { return type_from_; }
  const std::optional<syntax::Type>& type_try_from() const { return type_try_from_; }
  const std::optional<syntax::Type>& type_into() const { return type_into_; }
  const std::optional<syntax::Path>& remote() const { return remote_; }
  IdentifierKind identifier() const { return identifier_; }
  // From `crate`.
  const std::optional<syntax::Path>& custom_quarvel_path() const { return custom_quarvel_path_; }
  // From `#[repr(packed)]`.
  bool is_packed() const { return is_packed_; }
  const std::optional<std::string>& expecting() const { return expecting_; }
  // From `#[non_exhaustive]`.
  bool non_exhaustive() const { return non_exhaustive_; }

 private:
  friend class ContainerReader;

  name::MultiName name_;
  bool transparent_ = false;
  bool deny_unknown_fields_ = false;
  // Starts as `Absent`. `Field::from_ast` takes such a value as `outer_default`, and a field that
  // skips deserializing gets a `TypeDefault` of its own only if this one is none.
  Default default_value_;
  RenameAllRules rename_all_rules_;
  RenameAllRules rename_all_fields_rules_;
  GivenBound ser_bound_;
  GivenBound de_bound_;
  TagType tag_;
  std::optional<syntax::Type> type_from_;
  std::optional<syntax::Type> type_try_from_;
  std::optional<syntax::Type> type_into_;
  std::optional<syntax::Path> remote_;
  // Also what `decide_identifier` returns after a conflict, so this value does not tell that no
  // keyword was given.
  IdentifierKind identifier_ = IdentifierKind::NotIdentifier;
  std::optional<syntax::Path> custom_quarvel_path_;
  bool is_packed_ = false;
  std::optional<std::string> expecting_;
  bool non_exhaustive_ = false;
};

}  // namespace quarvel_derive::internals::attr
