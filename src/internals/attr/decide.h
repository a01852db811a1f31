#pragma once

// Settings that several container keywords decide together. A conflict is recorded and gives the
// neutral value.

#include <string>

#include "internals/attr/holders.h"
#include "internals/attr/settings.h"
#include "syntax/item.h"

namespace quarvel_derive::internals::attr {

TagType decide_tag(Ctxt& cx, const syntax::DeriveInput& item, BoolAttr& untagged,
                   Attr<std::string>& tag, Attr<std::string>& content);

IdentifierKind decide_identifier(Ctxt& cx, const syntax::DeriveInput& item,
                                 BoolAttr& field_identifier, BoolAttr& variant_identifier);

}  // namespace quarvel_derive::internals::attr
