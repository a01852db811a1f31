#pragma once

#include <optional>

#include "internals/attr/settings.h"
#include "internals/name.h"

namespace quarvel_derive::internals::attr {

// The settings that variants and fields have in common.
class MemberAttrs {
 public:
  QUARVEL_DECLARE_SPECIAL_MEMBERS(MemberAttrs);

  const name::MultiName& name() const { return name_; }
  // Every name that is accepted on reading, the deserialize name included.
  const NameSet& aliases() const { return name_.deserialize_aliases(); }
  bool skip_serializing() const { return skip_serializing_; }
  bool skip_deserializing() const { return skip_deserializing_; }
  const OptionalPath& serialize_with() const { return serialize_with_; }
  const OptionalPath& deserialize_with() const { return deserialize_with_; }
  const GivenBound& ser_bound() const { return ser_bound_; }
  const GivenBound& de_bound() const { return de_bound_; }

 protected:
  using Conversion = std::string (case_::RenameRule::*)(std::string_view) const;
  void rename(RenameAllRules rules, Conversion convert);

 private:
  friend class MemberKeywords;

  name::MultiName name_;
  bool skip_serializing_ = false;
  bool skip_deserializing_ = false;
  OptionalPath serialize_with_;
  OptionalPath deserialize_with_;
  GivenBound ser_bound_;
  GivenBound de_bound_;
};

// A `borrow` on a variant or a field.
struct BorrowAttribute {
  syntax::Path path;
  // Absent for the bare keyword, which borrows all that the type has.
  std::optional<LifetimeSet> lifetimes;
};

}  // namespace quarvel_derive::internals::attr
