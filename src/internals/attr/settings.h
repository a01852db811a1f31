#pragma once

// The small values that the container, variant and field records are made of.

#include <optional>
#include <set>
#include <string>

#include "internals/case.h"
#include "syntax/generics.h"

namespace quarvel_derive {

enum class IdentifierKind { NotIdentifier, FieldIdentifier, VariantIdentifier };

namespace internals::attr {

// How an enum is represented. A struct with named fields can be `InternallyTagged` too.
struct TagType {
  enum Kind { ExternallyTagged, InternallyTagged, AdjacentlyTagged, Untagged };

  Kind kind = ExternallyTagged;
  std::string tag;      // InternallyTagged, AdjacentlyTagged
  std::string content;  // AdjacentlyTagged
};

// Where the value of an absent field comes from.
struct Default {
  enum Kind { Absent, TypeDefault, Function };

  Kind kind = Absent;
  syntax::ExprPath path;  // Function

  bool is_none() const { return kind == Absent; }
};

struct RenameAllRules {
  case_::RenameRule serialize_rule;
  case_::RenameRule deserialize_rule;

  // On each side, this rule unless there is none.
  RenameAllRules or_(RenameAllRules other) const {
    return {serialize_rule.or_(other.serialize_rule), deserialize_rule.or_(other.deserialize_rule)};
  }
};

// A given bound, even an empty one, replaces the inferred ones.
using GivenBound = std::optional<syntax::WherePredicates>;

// A function named in an attribute.
using OptionalPath = std::optional<syntax::ExprPath>;

using LifetimeSet = std::set<syntax::Lifetime>;

}  // namespace internals::attr
}  // namespace quarvel_derive
