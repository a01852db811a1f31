/*
 * Generates the code that reads a unit struct: a visitor with `visit_unit` as its only visiting
 * method, followed by the call that hands it to the deserializer.
 */
#include "de/unit.h"

#include "de/visitor.h"
#include "tokens/text.h"

namespace quarvel_derive::de::unit {

Fragment deserialize(const Parameters& params, const attr::Container& cattrs) {
  // There is no data to read, so the method cannot fail and the path `#this_value` is itself the
  // finished value.
  const TokenStream visit_unit = params.quote(R"rs(
    #[inline]
    fn visit_unit<__E>(self) -> _quarvel::#private::Result<Self::Value, __E>
    where
        __E: _quarvel::de::Error,
    {
        _quarvel::#private::Ok(#this_value)
    }
  )rs");
  // The message uses the name from the source, while the deserializer below gets the name after
  // renaming.
  const std::string expecting =
      expecting_text(cattrs, concat({"unit struct ", params.type_name()}));
  return statements(quote(R"rs(
    #items
    _quarvel::Deserializer::deserialize_unit_struct(__deserializer, #type_name, #visitor,)
  )rs",
                          {{"items", value_visitor_items(params, expecting, visit_unit)},
                           {"type_name", cattrs.name().deserialize_name()},
                           {"visitor", value_visitor(params)}}));
}

}  // namespace quarvel_derive::de::unit
