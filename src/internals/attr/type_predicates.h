#pragma once

// What can be told about a type from its spelling. All of these look through invisible groups.

#include <string_view>

#include "syntax/type.h"

namespace quarvel_derive::internals::attr {

using TypePredicate = bool (*)(const syntax::Type&);

// The one identifier `text`, without arguments.
bool is_primitive_path(const syntax::Path& path, std::string_view text);
bool is_primitive_type(const syntax::Type& ty, std::string_view text);

bool is_str(const syntax::Type& ty);
bool is_slice_u8(const syntax::Type& ty);
// A shared reference to an `element`.
bool is_reference(const syntax::Type& ty, TypePredicate element);

// These three go by the last segment of the path alone.
bool is_option(const syntax::Type& ty, TypePredicate element);
bool is_cow(const syntax::Type& ty, TypePredicate element);
bool is_phantom_data(const syntax::Type& ty);

// `&str` or `&[u8]`.
bool is_implicitly_borrowed_reference(const syntax::Type& ty);
// One of those two, or an `Option` of one: these borrow from the input without an attribute.
bool is_implicitly_borrowed(const syntax::Type& ty);

}  // namespace quarvel_derive::internals::attr
