/*
 * Generates the body of `visit_map`, which works in phases. Each field with its own key gets an
 * empty slot, a loop over the keys fills the slots and collects or discards the other entries, and
 * then the slots are unwrapped or replaced by fallbacks. Flattened fields are read from the
 * collected entries after that, and the value is constructed at the end. The phases talk to each
 * other only through generated variables such as `__collect` and the field bindings, so their
 * order matters.
 */
#include "de/struct_map.h"

#include "de/fields.h"
#include "de/with.h"

namespace quarvel_derive::de::struct_ {
namespace {

// An `Option` slot shows both a repeated key (already `Some`) and an absent one (still `None`
// after the loop). Flattened and skipped fields get no slot.
TokenStream slots(ast::Fields fields, bool has_flatten) {
  TokenStream out;
  for (const ast::Field& field : fields) {
    if (!has_own_key(field)) continue;
    out.append(quote("let mut #var: _quarvel::#private::Option<#ty> = _quarvel::#private::None;",
                     {{"var", field_binding(field)}, {"ty", field.ty}}));
  }
  if (!has_flatten) return out;
  // Each entry sits in an `Option`, so that one which has been taken can be told from one that is
  // left over.
  out.append(quote(R"rs(
    let mut __collect = _quarvel::#private::Vec::<_quarvel::#private::Option<(
        _quarvel::#private::de::Content,
        _quarvel::#private::de::Content
    )>>::new();
  )rs"));
  return out;
}

// Yields the plain value of the field's type, or returns the error from `visit_map`.
TokenStream next_value(const Parameters& params, const ast::Field& field) {
  if (!field.attrs.deserialize_with()) {
    const TokenStream func = quote_spanned(
        field.syntax.span, "_quarvel::de::MapAccess::next_value::<#ty>", {{"ty", field.ty}});
    return quote("#func(&mut __map)?", {{"func", func}});
  }
  const Wrapper wrapper = wrap_deserialize_field_with(params, field);
  // The wrapper's items are declared inside the block, so several fields in one `match` can each
  // have their own.
  return quote(R"rs(
    {
        #wrapper
        match _quarvel::de::MapAccess::next_value::<#wrapper_ty>(&mut __map) {
            _quarvel::#private::Ok(__wrapper) => __wrapper.value,
            _quarvel::#private::Err(__err) => {
                return _quarvel::#private::Err(__err);
            }
        }
    }
  )rs",
               {{"wrapper", wrapper.items}, {"wrapper_ty", wrapper.type}});
}

// The check comes before the value is read, so a repeated key fails whatever its value is. Aliases
// lead to the same `__Field` variant: a field given once by its name and once by an alias is a
// duplicate too, and the error states the name, not the alias.
TokenStream value_arm(const Parameters& params, const ast::Field& field) {
  const TokenStream name = TokenStream::of(field.attrs.name().deserialize_name());
  return quote(R"rs(
    __Field::#var => {
        if _quarvel::#private::Option::is_some(&#var) {
            return #duplicate;
        }
        #var = _quarvel::#private::Some(#visit);
    }
  )rs",
               {{"var", field_binding(field)},
                {"duplicate", duplicate_field_error(name)},
                {"visit", next_value(params, field)}});
}

TokenStream ignored_arm(const attr::Container& cattrs, bool has_flatten) {
  // Keys and values are buffered as `Content`, since the types of the flattened fields are not
  // applied until the loop is over.
  if (has_flatten) {
    return quote(R"rs(
      __Field::__other(__name) => {
          __collect.push(_quarvel::#private::Some((
              __name,
              _quarvel::de::MapAccess::next_value_seed(
                  &mut __map, _quarvel::#private::de::ContentVisitor::new())?
          )));
      }
    )rs");
  }
  // `__Field` has no extra variant in this case, so the arms of the fields already cover the
  // `match`.
  if (cattrs.deny_unknown_fields()) return {};
  // The value has to be read even though it is dropped, because `MapAccess` expects a value call
  // after each key.
  return quote(R"rs(
    _ => {
        let _ = _quarvel::de::MapAccess::next_value::<_quarvel::de::IgnoredAny>(&mut __map)?;
    }
  )rs");
}

TokenStream match_keys(const Parameters& params, ast::Fields fields, const attr::Container& cattrs,
                       bool has_flatten) {
  // `__Field` has no variants then, so any key is an error.
  if (cattrs.deny_unknown_fields() && deserialized_count(fields) == 0) {
    // The key is still requested: an empty map gives `None` and passes, while any key fails inside
    // `next_key`. The empty `match` compiles because `__Field` has no values.
    return quote(R"rs(
      _quarvel::#private::Option::map(
          _quarvel::de::MapAccess::next_key::<__Field>(&mut __map)?,
          |__impossible| match __impossible {});
    )rs");
  }
  TokenStream value_arms;
  for (const ast::Field& field : fields) {
    if (has_own_key(field)) value_arms.append(value_arm(params, field));
  }
  return quote(R"rs(
    while let _quarvel::#private::Some(__key) =
        _quarvel::de::MapAccess::next_key::<__Field>(&mut __map)?
    {
        match __key {
            #value_arms
            #ignored_arm
        }
    }
  )rs",
               {{"value_arms", value_arms}, {"ignored_arm", ignored_arm(cattrs, has_flatten)}});
}

// Each binding shadows its slot, so the same name means an `Option` before this point and the
// plain value after it.
TokenStream extractions(ast::Fields fields, const attr::Container& cattrs) {
  TokenStream out;
  for (const ast::Field& field : fields) {
    if (!has_own_key(field)) continue;
    out.append(quote(R"rs(
      let #var = match #var {
          _quarvel::#private::Some(#var) => #var,
          _quarvel::#private::None => #missing
      };
    )rs",
                     {{"var", field_binding(field)},
                      {"missing", fragment::Match{expr_is_missing(field, cattrs)}}}));
  }
  return out;
}

// All flattened fields draw on the same `__collect` by mutable reference, in declaration order, so
// an earlier field gets at the entries before a later one.
TokenStream collected_extractions(ast::Fields fields) {
  TokenStream out;
  for (const ast::Field& field : fields) {
    if (!field.attrs.flatten() || field.attrs.skip_deserializing()) continue;
    // No wrapper type is needed for a custom function here: a real deserializer is at hand, and
    // the function is called with it directly.
    const attr::OptionalPath& with = field.attrs.deserialize_with();
    const TokenStream func =
        with ? TokenStream::of(*with)
             : quote_spanned(field.syntax.span, "_quarvel::de::Deserialize::deserialize");
    out.append(quote(R"rs(
      let #var: #ty = #func(_quarvel::#private::de::FlatMapDeserializer(
          &mut __collect, _quarvel::#private::PhantomData))?;
    )rs",
                     {{"var", field_binding(field)}, {"ty", field.ty}, {"func", func}}));
  }
  return out;
}

// Refuses the first entry that no flattened field took.
TokenStream collected_deny(const attr::Container& cattrs, bool has_flatten) {
  // Without flattening, `__Field` has already refused the key. This check consumes `__collect`, so
  // it must follow the last flattened field.
  if (!has_flatten || !cattrs.deny_unknown_fields()) return {};
  return quote(R"rs(
    if let _quarvel::#private::Some(_quarvel::#private::Some((__key, _))) =
        __collect.into_iter().filter(_quarvel::#private::Option::is_some).next()
    {
        if let _quarvel::#private::Some(__key) = _quarvel::#private::de::content_as_str(&__key) {
            return _quarvel::#private::Err(
                _quarvel::de::Error::custom(format_args!("unknown field `{}`", &__key)));
        } else {
            return _quarvel::#private::Err(
                _quarvel::de::Error::custom(format_args!("unexpected map key")));
        }
    }
  )rs");
}

TokenStream constructed(const TokenStream& struct_path, ast::Fields fields,
                        const attr::Container& cattrs) {
  CommaList inits = CommaList::separated();
  for (const ast::Field& field : fields) {
    // Skipped fields have no binding in the map body, unlike in `visit_seq`, so their fallback is
    // written straight into the constructor.
    Fragment value = field.attrs.skip_deserializing()
                         ? expr_is_missing(field, cattrs)
                         : expression(TokenStream::of(field_binding(field)));
    inits.add(quote("#member: #value",
                    {{"member", field.member}, {"value", fragment::Expr{std::move(value)}}}));
  }
  return quote("#struct_path { #inits }", {{"struct_path", struct_path}, {"inits", inits}});
}

}  // namespace

bool has_own_key(const ast::Field& field) {
  return !field.attrs.skip_deserializing() && !field.attrs.flatten();
}

Fragment deserialize_map(const TokenStream& struct_path, const Parameters& params,
                         ast::Fields fields, const attr::Container& cattrs, bool has_flatten) {
  TokenStream code = slots(fields, has_flatten);
  code.append(match_keys(params, fields, cattrs, has_flatten));
  // The container's default must precede the extractions and the constructor, whose fallback
  // expressions may stand in for absent or skipped fields.
  code.append(let_default(cattrs));
  code.append(extractions(fields, cattrs));
  code.append(collected_extractions(fields));
  code.append(collected_deny(cattrs, has_flatten));
  code.append(ok_constructed(params, constructed(struct_path, fields, cattrs)));
  return statements(std::move(code));
}

}  // namespace quarvel_derive::de::struct_
