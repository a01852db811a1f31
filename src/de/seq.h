#pragma once

#include <string_view>

#include "de/parameters.h"

namespace quarvel_derive::de {

// The `visit_seq` of a struct or a tuple: reads one element for each field that is not skipped and
// constructs `type_path`, with braces if `is_struct`.
TokenStream visit_seq_fn(const TokenStream& type_path, const Parameters& params, ast::Fields fields,
                         bool is_struct, const attr::Container& cattrs, std::string_view expecting);

}  // namespace quarvel_derive::de
