#pragma once

// Attribute lists, as in `#[name(item, item = "value", item(nested))]`.

#include <optional>
#include <string>
#include <string_view>

#include "syntax/attribute.h"
#include "syntax/parser.h"

namespace quarvel_derive::syntax {

// One item of a list, read up to the end of its path. A reader ends the list by failing `input`.
struct MetaItem {
  Path path;
  Parser& input;

  // From the path through the last token read.
  Error error(std::string_view message) const;
};

// The path of an attribute or of an item as text, without spaces.
std::string joined_names(const Path& path);

// Refers to the function that reads the rest of an item.
class MetaReader {
 public:
  template <class Function>
  MetaReader(const Function& function) : function_(&function), call_(call<Function>) {}

  void operator()(const MetaItem& item) const { call_(function_, item); }

 private:
  template <class Function>
  static void call(const void* function, const MetaItem& item) {
    (*static_cast<const Function*>(function))(item);
  }

  const void* function_;
  void (*call_)(const void*, const MetaItem&);
};

// Reads the items in the parentheses that are next.
void parse_nested_meta(Parser& p, MetaReader read);

// Reads the items of an attribute. The result is the error that ended the list, if one did.
std::optional<Error> parse_nested_meta(const Attribute& attr, MetaReader read);

}  // namespace quarvel_derive::syntax
