#pragma once

// Readers of the value behind a keyword. A value of the wrong kind is recorded in the context, and
// the list goes on. Broken syntax fails the item's input, which ends the list; the reader then
// gives nothing.

#include <optional>
#include <string_view>
#include <vector>

#include "internals/attr/settings.h"
#include "internals/ctxt.h"
#include "internals/symbol.h"
#include "syntax/meta.h"
#include "tokens/literal.h"

namespace quarvel_derive::internals::attr {

using symbol::Symbol;
using syntax::MetaItem;

// Hands every item of every `#[quarvel(...)]` to `read`.
void walk_attributes(Ctxt& cx, const syntax::Attributes& attrs, syntax::MetaReader read);

// Ends the list at a keyword that `level` (container, variant or field) does not have.
void refuse_unknown(const MetaItem& item, std::string_view level);

template <class Ser, class De = Ser>
struct SerAndDe {
  Ser serialize;
  De deserialize;
};

// `key = "..."`, where `key` is the keyword itself or one of its sides.
std::optional<LitStr> get_lit_str2(Ctxt& cx, Symbol keyword, Symbol key, const MetaItem& item);
std::optional<LitStr> get_lit_str(Ctxt& cx, Symbol keyword, const MetaItem& item);

// These three read `keyword = "..."` and `keyword(serialize = "...", deserialize = "...")`.
SerAndDe<std::optional<LitStr>> get_renames(Ctxt& cx, Symbol keyword, const MetaItem& item);
SerAndDe<std::optional<LitStr>, std::vector<LitStr>> get_multiple_renames(Ctxt& cx,
                                                                          const MetaItem& item);
SerAndDe<GivenBound> get_where_predicates(Ctxt& cx, const MetaItem& item);

std::optional<syntax::Type> parse_lit_into_ty(Ctxt& cx, Symbol keyword, const MetaItem& item);
std::optional<syntax::Path> parse_lit_into_path(Ctxt& cx, Symbol keyword, const MetaItem& item);
OptionalPath parse_lit_into_expr_path(Ctxt& cx, Symbol keyword, const MetaItem& item);
LifetimeSet parse_lit_into_lifetimes(Ctxt& cx, const MetaItem& item);

// The identifier without its `r#`.
Ident unraw(const Ident& ident);

}  // namespace quarvel_derive::internals::attr
