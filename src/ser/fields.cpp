/*
 * Generates the Rust statements that write a container's fields one after another, together with
 * the opening `let`, the length expression and the closing `end` call. A visitor turns a field
 * that is not statically skipped into one write, guarded by the field's run-time condition if it
 * has one, and takes the method to call from a trait descriptor. `serialized_len` follows the same
 * skip rules, so a change to what the visitors write has to be matched there. `compound_body` then
 * joins the opening call, the writes and the end.
 */
#include "ser/fields.h"

#include "ser/wrapper.h"

namespace quarvel_derive::ser {
namespace {

TokenStream trait_method(std::string_view trait, std::string_view method, Span span) {
  return quote_spanned(
      span, "_quarvel::ser::#trait::#method",
      {{"trait", Ident{std::string(trait), span}}, {"method", Ident{std::string(method), span}}});
}

TokenStream mut_if(bool is_mut) {
  return is_mut ? quote("mut") : TokenStream();
}

// A match arm has already bound a reference, so a variant's field is just its name, while a
// struct's field still has to be read from the container.
TokenStream field_reference(const Parameters& params, const ast::Field& field, Owner owner) {
  return owner == Owner::Variant ? TokenStream::of(get_binding(field)) : get_member(params, field);
}

TokenStream written_value(const Parameters& params, const ast::Field& field, Owner owner) {
  return wrap_serialize_field_with(params, field, field_reference(params, field, owner));
}

// The call of the field's `skip_serializing_if`.
TokenStream skip_test(const Parameters& params, const ast::Field& field, Owner owner) {
  return quote("#path(#value)", {{"path", *field.attrs.skip_serializing_if()},
                                 {"value", field_reference(params, field, owner)}});
}

TokenStream unless_skipped(const Parameters& params, const ast::Field& field, Owner owner,
                           TokenStream write) {
  if (!field.attrs.skip_serializing_if()) return write;
  return quote("if !#skip { #write }",
               {{"skip", skip_test(params, field, owner)}, {"write", write}});
}

TokenStream write_named_field(const ast::Field& field, const TokenStream& value,
                              const StructTrait& trait) {
  // A flattened field has no key of its own: it serializes itself into the open state, which
  // `FlatMapSerializer` borrows. That state must be a map, so the callers choose `map_body` when
  // such a field is to be written.
  if (field.attrs.flatten()) {
    return quote(
        "#func(&#value, _quarvel::#private::ser::FlatMapSerializer(&mut __quarvel_state))?;",
        {{"func", serialize_fn_at(field)}, {"value", value}});
  }
  return quote("#func(&mut __quarvel_state, #key, #value)?;",
               {{"func", trait.serialize_field(field.syntax.span)},
                {"key", field.attrs.name().serialize_name()},
                {"value", value}});
}

// The result starts with `else`, so it must directly follow the `if` from `unless_skipped`; both
// look at the same attribute, so there is no `else` without its `if`. A map has no call for this,
// and the field is left out silently.
TokenStream else_report_skipped(const ast::Field& field, const StructTrait& trait) {
  if (!field.attrs.skip_serializing_if()) return {};
  const std::optional<TokenStream> func = trait.skip_field(field.syntax.span);
  if (!func) return {};
  return quote("else { #func(&mut __quarvel_state, #key)?; }",
               {{"func", *func}, {"key", field.attrs.name().serialize_name()}});
}

}  // namespace

constexpr TupleTrait TupleTrait::SerializeTuple{"SerializeTuple", "serialize_element"};
constexpr TupleTrait TupleTrait::SerializeTupleStruct{"SerializeTupleStruct", "serialize_field"};
constexpr TupleTrait TupleTrait::SerializeTupleVariant{"SerializeTupleVariant", "serialize_field"};

constexpr StructTrait StructTrait::SerializeMap{"SerializeMap", "serialize_entry", false};
constexpr StructTrait StructTrait::SerializeStruct{"SerializeStruct", "serialize_field", true};
constexpr StructTrait StructTrait::SerializeStructVariant{"SerializeStructVariant",
                                                          "serialize_field", true};

TokenStream TupleTrait::serialize_element(Span span) const {
  return trait_method(name, element_method, span);
}

TokenStream StructTrait::serialize_field(Span span) const {
  return trait_method(name, field_method, span);
}

std::optional<TokenStream> StructTrait::skip_field(Span span) const {
  if (!can_skip) return std::nullopt;
  return trait_method(name, "skip_field", span);
}

TokenStream serialize_tuple_struct_visitor(ast::Fields fields, const Parameters& params,
                                           Owner owner, const TupleTrait& trait) {
  TokenStream out;
  for (const ast::Field& field : fields) {
    // A field skipped here leaves no gap: of three fields with the middle one skipped, two
    // elements are written.
    if (field.attrs.skip_serializing()) continue;
    TokenStream write = quote("#func(&mut __quarvel_state, #value)?;",
                              {{"func", trait.serialize_element(field.syntax.span)},
                               {"value", written_value(params, field, owner)}});
    out.append(unless_skipped(params, field, owner, std::move(write)));
  }
  return out;
}

TokenStream serialize_struct_visitor(ast::Fields fields, const Parameters& params, Owner owner,
                                     const StructTrait& trait) {
  TokenStream out;
  for (const ast::Field& field : fields) {
    if (field.attrs.skip_serializing()) continue;
    TokenStream write = write_named_field(field, written_value(params, field, owner), trait);
    out.append(unless_skipped(params, field, owner, std::move(write)));
    out.append(else_report_skipped(field, trait));
  }
  return out;
}

TokenStream serialized_len(std::string_view start, ast::Fields fields, const Parameters& params,
                           Owner owner) {
  // For `start` "0" and three fields, the second with a condition `f`, this gives `0 + 1 + if
  // f(..) { 0 } else { 1 } + 1`: 3, or 2 if `f` holds. `f` is called again at the write, so the
  // length is right only if it answers the same both times.
  TokenStream sum = quote(start);
  for (const ast::Field& field : fields) {
    if (field.attrs.skip_serializing()) continue;
    sum.append(
        field.attrs.skip_serializing_if()
            ? quote("+ if #skip { 0 } else { 1 }", {{"skip", skip_test(params, field, owner)}})
            : quote("+ 1"));
  }
  return sum;
}

Fragment compound_body(std::string_view trait_name, const TokenStream& open,
                       const TokenStream& writes) {
  // Without writes the state is never borrowed mutably, and Rust would warn of an unneeded `mut`.
  // `end` belongs to no field, so it has the call-site span.
  return statements(quote(R"rs(
    let #mut __quarvel_state = #open?;
    #writes
    #end(__quarvel_state)
  )rs",
                          {{"mut", mut_if(!writes.empty())},
                           {"open", open},
                           {"writes", writes},
                           {"end", trait_method(trait_name, "end", Span::call_site())}}));
}

Fragment map_body(const TokenStream& tag_entry, ast::Fields fields, const Parameters& params,
                  Owner owner) {
  const StructTrait& trait = StructTrait::SerializeMap;
  // The tag goes first, so it precedes the fields in the output. The length is `None` because a
  // flattened field may add a number of entries that is known only at run time.
  TokenStream writes = tag_entry;
  writes.append(serialize_struct_visitor(fields, params, owner, trait));
  return compound_body(
      trait.name,
      quote("_quarvel::Serializer::serialize_map(__serializer, _quarvel::#private::None)"), writes);
}

TokenStream serialize_fn_at(const ast::Field& field) {
  return quote_spanned(field.syntax.span, "_quarvel::Serialize::serialize");
}

}  // namespace quarvel_derive::ser
