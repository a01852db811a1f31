#pragma once

#include <optional>
#include <string_view>

#include "internals/attr/settings.h"
#include "internals/ctxt.h"
#include "syntax/item.h"

namespace quarvel_derive::internals::attr {

// Adds the lifetimes that a value of the type can borrow. Those of function pointers and trait
// objects are not among them.
void collect_lifetimes(const syntax::Type& ty, LifetimeSet& out);
void collect_lifetimes_from_tokens(const TokenStream& tokens, LifetimeSet& out);

// The lifetimes of the field's type. If there are none, that is recorded as an error.
std::optional<LifetimeSet> borrowable_lifetimes(Ctxt& cx, std::string_view name,
                                                const syntax::Field& field);

}  // namespace quarvel_derive::internals::attr
