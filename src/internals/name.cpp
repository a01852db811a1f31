/*
 * Settles a serialize and a deserialize name from attributes, with the source name as the
 * fallback, and lets a later renaming rule replace the ones left implicit.
 */
#include "internals/name.h"

namespace quarvel_derive::internals::name {

MultiName MultiName::from_attrs(const Name& source_name, attr::Attr<Name>& serialize_name,
                                attr::Attr<Name>& deserialize_name, attr::VecAttr<Name>* aliases) {
  MultiName names;
  if (aliases != nullptr) {
    for (const Name& alias : aliases->get()) names.deserialize_aliases_.insert(alias);
  }
  // Kept apart from the value, because after value_or a fallback looks just like a name that was
  // set.
  names.serialize_name_explicit_ = serialize_name.is_set();
  names.serialize_name_ = serialize_name.get().value_or(source_name);
  names.deserialize_name_explicit_ = deserialize_name.is_set();
  names.deserialize_name_ = deserialize_name.get().value_or(source_name);
  return names;
}

void MultiName::apply_rules(std::string serialize_text, std::string deserialize_text) {
  if (!serialize_name_explicit_) serialize_name_.value = std::move(serialize_text);
  if (!deserialize_name_explicit_) deserialize_name_.value = std::move(deserialize_text);
  // Comes last, since the rule may just have changed this name. The set drops it if an alias has
  // the same text.
  deserialize_aliases_.insert(deserialize_name_);
}

}  // namespace quarvel_derive::internals::name
