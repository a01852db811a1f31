#pragma once

#include <optional>
#include <string>
#include <vector>

#include "de/parameters.h"

namespace quarvel_derive::de {

// One field or variant that an identifier visitor accepts.
struct FieldWithAliases {
  Ident ident;
  const NameSet* aliases;
};

// An integer key selects by the position in this list, so skipped fields and variants do not count.
using Identifiers = std::vector<FieldWithAliases>;

namespace identifier {

struct VisitorOptions {
  // The enum whose variants the identifiers are.
  TokenStream this_value;
  bool is_variant = false;
  // The result for an unknown key. If it is empty, that is an error which names the constant
  // `FIELDS` or `VARIANTS`.
  TokenStream fallthrough;
  // The same for a key that is borrowed from the input; empty if there is no difference.
  TokenStream fallthrough_borrowed;
  // Whether unknown keys of any type are kept as content, for flattened fields.
  bool collect_other_fields = false;
  std::optional<std::string> expecting;
  syntax::Lifetime de_lifetime = syntax::Lifetime::named("'de");
};

// The methods of a visitor that turns a name, its bytes or an index into one of `fields`.
Fragment deserialize_identifier(const Identifiers& fields, const VisitorOptions& options);

}  // namespace identifier
}  // namespace quarvel_derive::de
