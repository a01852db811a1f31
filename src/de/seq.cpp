/*
 * Generates `visit_seq`, which reads a struct or tuple by position. Each field becomes a `let`
 * binding, filled from the next element or, if the field is skipped, from its fallback; the
 * bindings are then put together into the value. Elements carry no names, so the order of the
 * bindings is what assigns them to fields and has to stay the declaration order.
 */
#include "de/seq.h"

#include "de/fields.h"
#include "de/visitor.h"
#include "de/with.h"
#include "tokens/text.h"

namespace quarvel_derive::de {
namespace {

// Only fields that are read count: three fields with one skipped end in " with 2 elements", and a
// single one in " with 1 element".
std::string length_message(ast::Fields fields, const attr::Container& cattrs,
                           std::string_view expecting) {
  const std::size_t count = deserialized_count(fields);
  return expecting_text(
      cattrs, concat({expecting, " with ", decimal(count), count == 1 ? " element" : " elements"}));
}

// Both forms yield an `Option` of the field's type, `None` at the end of the sequence, and leave
// through `?` on an error. With a custom function, the element is read as a wrapper type and
// unwrapped inside the `Option`.
TokenStream next_element(const Parameters& params, const ast::Field& field) {
  if (!field.attrs.deserialize_with()) {
    // With the field's span, a compile error about an unsupported type points at the field.
    const TokenStream func = quote_spanned(
        field.syntax.span, "_quarvel::de::SeqAccess::next_element::<#ty>", {{"ty", field.ty}});
    return quote("#func(&mut __seq)?", {{"func", func}});
  }
  const Wrapper wrapper = wrap_deserialize_field_with(params, field);
  return quote(R"rs(
    {
        #wrapper
        _quarvel::#private::Option::map(
            _quarvel::de::SeqAccess::next_element::<#wrapper_ty>(&mut __seq)?,
            |__wrap| __wrap.value)
    }
  )rs",
               {{"wrapper", wrapper.items}, {"wrapper_ty", wrapper.type}});
}

TokenStream let_elements(const Parameters& params, ast::Fields fields,
                         const attr::Container& cattrs, std::string_view expecting) {
  const std::string message = length_message(fields, cattrs, expecting);
  TokenStream out;
  // Counts elements, not fields: if the second of three fields is skipped, the first has position
  // 0 and the third position 1.
  std::size_t position = 0;
  for (const ast::Field& field : fields) {
    const Ident var = field_binding(field);
    if (field.attrs.skip_deserializing()) {
      // A skipped field still needs a binding, because the constructor in `deserialize_seq` names
      // one for every field.
      out.append(
          quote("let #var = #default;",
                {{"var", var}, {"default", fragment::Expr{expr_is_missing(field, cattrs)}}}));
      continue;
    }
    out.append(quote(R"rs(
      let #var = match #visit {
          _quarvel::#private::Some(__value) => __value,
          _quarvel::#private::None => #value_if_none,
      };
    )rs",
                     {{"var", var},
                      {"visit", next_element(params, field)},
                      {"value_if_none", expr_is_missing_seq(position++, field, cattrs, message)}}));
  }
  return out;
}

Fragment deserialize_seq(const TokenStream& type_path, const Parameters& params, ast::Fields fields,
                         bool is_struct, const attr::Container& cattrs,
                         std::string_view expecting) {
  CommaList values = CommaList::separated();
  for (const ast::Field& field : fields) {
    values.add(quote(is_struct ? "#member: #var" : "#var",
                     {{"member", field.member}, {"var", field_binding(field)}}));
  }
  TokenStream result = type_path;
  result.push_group(is_struct ? Delimiter::Brace : Delimiter::Parenthesis, values);
  // The container's default stands before the elements so that whatever it declares is in scope
  // for their fallback expressions.
  return statements(quote("#let_default #let_elements #result",
                          {{"let_default", let_default(cattrs)},
                           {"let_elements", let_elements(params, fields, cattrs, expecting)},
                           {"result", ok_constructed(params, result)}}));
}

}  // namespace

TokenStream visit_seq_fn(const TokenStream& type_path, const Parameters& params, ast::Fields fields,
                         bool is_struct, const attr::Container& cattrs,
                         std::string_view expecting) {
  // With no field to read, the body does not touch the sequence, and a named `mut` parameter would
  // cause warnings in the user's crate.
  const std::string_view seq = deserialized_count(fields) == 0 ? "_" : "mut __seq";
  Fragment body = deserialize_seq(type_path, params, fields, is_struct, cattrs, expecting);
  return quote(
      "#[inline] #fn",
      {{"fn", visit_access_fn(params, {"visit_seq"}, seq, {"SeqAccess"}, std::move(body))}});
}

}  // namespace quarvel_derive::de
