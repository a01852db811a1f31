#pragma once

#include <set>
#include <string>

#include "internals/attr/holders.h"
#include "tokens/literal.h"

namespace quarvel_derive::internals::name {

// A name in the serialized data. It is written as a string literal and ordered by its text alone.
struct Name {
  std::string value;
  Span span;

  static Name from(const LitStr& literal) { return {literal.value, literal.token.span}; }
  static Name from(const Ident& ident) { return {ident.text, ident.span}; }

  bool operator==(const Name& other) const { return value == other.value; }
  bool operator<(const Name& other) const { return value < other.value; }
  void to_tokens(TokenStream& out) const { Literal::string(value, span).to_tokens(out); }
};

using NameSet = std::set<Name>;

// The names of one container, variant or field.
class MultiName {
 public:
  // `aliases` is null for a container.
  static MultiName from_attrs(const Name& source_name, attr::Attr<Name>& serialize_name,
                              attr::Attr<Name>& deserialize_name, attr::VecAttr<Name>* aliases);

  const Name& serialize_name() const { return serialize_name_; }
  const Name& deserialize_name() const { return deserialize_name_; }
  const NameSet& deserialize_aliases() const { return deserialize_aliases_; }

  // Takes each text in place of a name that no `rename` set, then makes the deserialize name one of
  // the aliases.
  void apply_rules(std::string serialize_text, std::string deserialize_text);

 private:
  Name serialize_name_;
  bool serialize_name_explicit_ = false;
  Name deserialize_name_;
  bool deserialize_name_explicit_ = false;
  NameSet deserialize_aliases_;
};

}  // namespace quarvel_derive::internals::name

namespace quarvel_derive {
using internals::name::Name;
using internals::name::NameSet;
}  // namespace quarvel_derive
