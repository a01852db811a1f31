/*
 * Applies rename rules to the serialize and deserialize names separately, through whichever
 * conversion the caller passes.
 */
#include "internals/attr/member.h"

namespace quarvel_derive::internals::attr {

QUARVEL_DEFINE_SPECIAL_MEMBERS(MemberAttrs);

void MemberAttrs::rename(RenameAllRules rules, Conversion convert) {
  name_.apply_rules((rules.serialize_rule.*convert)(name_.serialize_name().value),
                    (rules.deserialize_rule.*convert)(name_.deserialize_name().value));
}

}  // namespace quarvel_derive::internals::attr
