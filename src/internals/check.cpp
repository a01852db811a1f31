#include "internals/check.h"

#include "internals/attr/type_predicates.h"
#include "tokens/text.h"

namespace quarvel_derive::internals::check {
namespace {

using ast::Container;
using ast::Data;
using ast::Field;
using ast::Variant;
using attr::TagType;

// A sequence can only leave out its tail, so behind a field with a default all need one.
void check_default_on_tuple(Ctxt& cx, const Container& cont) {
  if (!cont.attrs.default_().is_none() || cont.data.shape != Shape::Tuple) return;
  const Field* first_default = nullptr;
  for (const Field& field : cont.data.fields) {
    if (field.attrs.skip_deserializing()) continue;
    const bool has_default = !field.attrs.default_().is_none();
    if (first_default == nullptr && has_default) first_default = &field;
    if (first_default == nullptr || has_default) continue;
    cx.error_spanned_by(field.ty,
                        concat({"field must have #[quarvel(default)] because previous field ",
                                decimal(first_default->member.index), " has #[quarvel(default)]"}));
  }
}

// The generators append the definition's own parameters to the remote path.
void check_remote_generic(Ctxt& cx, const Container& cont) {
  const auto& remote = cont.attrs.remote();
  if (!remote || cont.generics.params.empty()) return;
  if (remote->segments.back().arguments.kind != syntax::PathArguments::Kind::None) {
    cx.error_spanned_by(*remote, "remove generic parameters from this path");
  }
}

void check_getter(Ctxt& cx, const Container& cont) {
  if (!cont.data.has_getter()) return;
  if (cont.data.kind == Data::Enum) {
    cx.error_spanned_by(cont.syntax, R"(#[quarvel(getter = "...")] is not allowed in an enum)");
  } else if (!cont.attrs.remote()) {
    cx.error_spanned_by(cont.syntax, R"(#[quarvel(getter = "...")] can only be used in structs )"
                                     R"(that have #[quarvel(remote = "...")])");
  }
}

void check_flatten_field(Ctxt& cx, Shape shape, const Field& field) {
  if (!field.attrs.flatten()) return;
  if (shape == Shape::Tuple) {
    cx.error_spanned_by(field.syntax, "#[quarvel(flatten)] cannot be used on tuple structs");
  } else if (shape == Shape::Newtype) {
    cx.error_spanned_by(field.syntax, "#[quarvel(flatten)] cannot be used on newtype structs");
  }
}

void check_flatten(Ctxt& cx, const Container& cont) {
  for (const Field& field : cont.data.fields) check_flatten_field(cx, cont.data.shape, field);
  for (const Variant& variant : cont.data.variants) {
    for (const Field& field : variant.fields) check_flatten_field(cx, variant.shape, field);
  }
}

// The two functions below give an empty text where nothing is wrong.

std::string problem_of_other_variant(const attr::Container& attrs, Shape shape, bool is_last) {
  if (attrs.identifier() == IdentifierKind::VariantIdentifier) {
    return "#[quarvel(other)] may not be used on a variant identifier";
  }
  if (attrs.identifier() == IdentifierKind::NotIdentifier &&
      attrs.tag().kind == TagType::Untagged) {
    return "#[quarvel(other)] cannot appear on untagged enum";
  }
  if (shape != Shape::Unit) return "#[quarvel(other)] must be on a unit variant";
  return is_last ? "" : "#[quarvel(other)] must be on the last variant";
}

std::string problem_of_ordinary_variant(IdentifierKind kind, const Variant& variant, bool is_last) {
  if (kind == IdentifierKind::NotIdentifier || variant.shape == Shape::Unit) return "";
  if (kind == IdentifierKind::VariantIdentifier) {
    return "#[quarvel(variant_identifier)] may only contain unit variants";
  }
  if (variant.shape != Shape::Newtype) {
    return "#[quarvel(field_identifier)] may only contain unit variants";
  }
  return is_last ? "" : concat({"`", variant.ident.text, "` must be the last variant"});
}

void check_identifier(Ctxt& cx, const Container& cont) {
  for (const Variant& variant : cont.data.variants) {
    const bool is_last = &variant == &cont.data.variants.back();
    const std::string problem =
        variant.attrs.other()
            ? problem_of_other_variant(cont.attrs, variant.shape, is_last)
            : problem_of_ordinary_variant(cont.attrs.identifier(), variant, is_last);
    if (!problem.empty()) cx.error_spanned_by(variant.syntax, problem);
  }
}

std::string member_message(const ast::Member& member) {
  if (member.ident != nullptr) return concat({"`", member.ident->text, "`"});
  return concat({"#", decimal(member.index)});
}

// `field` is null if the skip is on the variant itself.
void report_skip_conflict(Ctxt& cx, const Variant& variant, std::string_view with,
                          const Field* field, std::string_view skip) {
  const std::string marked =
      field == nullptr ? "" : concat({"a field ", member_message(field->member), " marked with "});
  cx.error_spanned_by(variant.syntax,
                      concat({"variant `", variant.ident.text, "` cannot have both #[quarvel(",
                              with, ")] and ", marked, "#[quarvel(", skip, ")]"}));
}

void check_serialize_with_skips(Ctxt& cx, const Variant& variant) {
  const auto report = [&](const Field* field, std::string_view skip) {
    report_skip_conflict(cx, variant, "serialize_with", field, skip);
  };
  if (variant.attrs.skip_serializing()) report(nullptr, "skip_serializing");
  for (const Field& field : variant.fields) {
    if (field.attrs.skip_serializing()) report(&field, "skip_serializing");
    if (field.attrs.skip_serializing_if()) report(&field, "skip_serializing_if");
  }
}

void check_deserialize_with_skips(Ctxt& cx, const Variant& variant) {
  const auto report = [&](const Field* field) {
    report_skip_conflict(cx, variant, "deserialize_with", field, "skip_deserializing");
  };
  if (variant.attrs.skip_deserializing()) report(nullptr);
  for (const Field& field : variant.fields) {
    if (field.attrs.skip_deserializing()) report(&field);
  }
}

void check_variant_skip_attrs(Ctxt& cx, const Container& cont) {
  for (const Variant& variant : cont.data.variants) {
    if (variant.attrs.serialize_with()) check_serialize_with_skips(cx, variant);
    if (variant.attrs.deserialize_with()) check_deserialize_with_skips(cx, variant);
  }
}

bool has_field_named(const Variant& variant, const Name& name) {
  for (const Field& field : variant.fields) {
    const bool is_written = !field.attrs.skip_serializing() && !variant.attrs.skip_serializing();
    const bool is_read = !field.attrs.skip_deserializing() && !variant.attrs.skip_deserializing();
    if (is_written && field.attrs.name().serialize_name() == name) return true;
    if (is_read && field.attrs.aliases().contains(name)) return true;
  }
  return false;
}

void check_internal_tag_field_name_conflict(Ctxt& cx, const Container& cont) {
  if (cont.attrs.tag().kind != TagType::InternallyTagged) return;
  const Name tag{cont.attrs.tag().tag, Span::call_site()};
  for (const Variant& variant : cont.data.variants) {
    if (variant.shape != Shape::Struct || variant.attrs.untagged()) continue;
    if (!has_field_named(variant, tag)) continue;
    return cx.error_spanned_by(
        cont.syntax, concat({"variant field name `", tag.value, "` conflicts with internal tag"}));
  }
}

void check_adjacent_tag_conflict(Ctxt& cx, const Container& cont) {
  const TagType& tag = cont.attrs.tag();
  if (tag.kind != TagType::AdjacentlyTagged || tag.tag != tag.content) return;
  cx.error_spanned_by(cont.syntax, concat({"enum tags `", tag.tag,
                                           "` for type and content conflict with each other"}));
}

bool allow_transparent(const Field& field, DeriveKind derive) {
  if (attr::is_phantom_data(field.ty)) return false;
  if (derive == DeriveKind::Serialize) return !field.attrs.skip_serializing();
  return !field.attrs.skip_deserializing() && field.attrs.default_().is_none();
}

// Marks the one candidate, or says what is wrong.
std::string_view choose_transparent_field(Data& data, DeriveKind derive) {
  if (data.kind == Data::Enum) return "is not allowed on an enum";
  if (data.shape == Shape::Unit) return "is not allowed on a unit struct";
  Field* chosen = nullptr;
  for (Field& field : data.fields) {
    if (!allow_transparent(field, derive)) continue;
    if (chosen != nullptr) return "requires struct to have at most one transparent field";
    chosen = &field;
  }
  if (chosen == nullptr) {
    return derive == DeriveKind::Serialize
               ? "requires at least one field that is not skipped"
               : "requires at least one field that is neither skipped nor has a default";
  }
  chosen->attrs.mark_transparent();
  return {};
}

void check_transparent(Ctxt& cx, Container& cont, DeriveKind derive) {
  if (!cont.attrs.transparent()) return;
  const auto report = [&](std::string_view problem) {
    cx.error_spanned_by(cont.syntax, concat({"#[quarvel(transparent)] ", problem}));
  };
  if (cont.attrs.type_from()) report(R"(is not allowed with #[quarvel(from = "...")])");
  if (cont.attrs.type_try_from()) report(R"(is not allowed with #[quarvel(try_from = "...")])");
  if (cont.attrs.type_into()) report(R"(is not allowed with #[quarvel(into = "...")])");
  const std::string_view problem = choose_transparent_field(cont.data, derive);
  if (!problem.empty()) report(problem);
}

void check_from_and_try_from(Ctxt& cx, const Container& cont) {
  if (!cont.attrs.type_from() || !cont.attrs.type_try_from()) return;
  cx.error_spanned_by(
      cont.syntax,
      R"(#[quarvel(from = "...")] and #[quarvel(try_from = "...")] conflict with each other)");
}

}  // namespace

void check(Ctxt& cx, Container& cont, DeriveKind derive) {
  check_default_on_tuple(cx, cont);
  check_remote_generic(cx, cont);
  check_getter(cx, cont);
  check_flatten(cx, cont);
  check_identifier(cx, cont);
  check_variant_skip_attrs(cx, cont);
  check_internal_tag_field_name_conflict(cx, cont);
  check_adjacent_tag_conflict(cx, cont);
  check_transparent(cx, cont, derive);
  check_from_and_try_from(cx, cont);
}

}  // namespace quarvel_derive::internals::check
