/*
 * Turns a parsed item into the model and checks it. Container::from_ast reads the container's
 * attributes first, because fields are read against the container's default; then it builds the
 * fields or variants, applies the rename rules and runs the checks on the finished container.
 * Problems are reported to the shared Ctxt and do not stop the work, except for a union.
 */
#include "internals/ast.h"

#include "internals/check.h"
#include "tokens/fault.h"

namespace quarvel_derive::internals::ast {
namespace {

// What reading any field of the item needs.
struct Surroundings {
  Ctxt& cx;
  const attr::Default& container_default;
  const Ident& private_ident;
};

Shape shape_of(const syntax::Fields& fields) {
  if (fields.kind == syntax::Fields::Kind::Named) return Shape::Struct;
  if (fields.kind == syntax::Fields::Kind::Unit) return Shape::Unit;
  return fields.is_newtype() ? Shape::Newtype : Shape::Tuple;
}

std::vector<Field> fields_from_ast(const Surroundings& around, const syntax::Fields& parsed,
                                   const attr::Variant* variant) {
  std::vector<Field> fields;
  fields.reserve(parsed.list.size());
  for (const syntax::Field& field : parsed.list) {
    // The number of fields read so far is this one's position: 0 for the first, 1 for the second.
    const auto index = static_cast<std::uint32_t>(fields.size());
    fields.push_back({Member{field.ident ? &*field.ident : nullptr, index},
                      attr::Field::from_ast(around.cx, index, field, variant,
                                            around.container_default, around.private_ident),
                      field.ty, field});
  }
  return fields;
}

Data struct_from_ast(const Surroundings& around, const syntax::Fields& parsed) {
  return {Data::Struct, {}, shape_of(parsed), fields_from_ast(around, parsed, nullptr)};
}

void check_untagged_variants_are_last(Ctxt& cx, Variants variants) {
  // Cuts the untagged variants off the end; an untagged one that remains has a tagged one after
  // it. Of A, B (untagged), C, D (untagged), only D is cut and B is reported.
  while (!variants.empty() && variants.back().attrs.untagged()) {
    variants = variants.first(variants.size() - 1);
  }
  for (const Variant& variant : variants) {
    if (!variant.attrs.untagged()) continue;
    cx.error_spanned_by(variant.ident,
                        "all variants with the #[quarvel(untagged)] attribute must be placed at "
                        "the end of the enum");
  }
}

Data enum_from_ast(const Surroundings& around, const syntax::Punctuated<syntax::Variant>& parsed) {
  Data data;
  data.kind = Data::Enum;
  data.variants.reserve(parsed.size());
  for (const syntax::Variant& variant : parsed) {
    attr::Variant attrs = attr::Variant::from_ast(around.cx, variant);
    // Fields are read with the variant's attributes at hand, so this comes before those are moved
    // into the model.
    std::vector<Field> fields = fields_from_ast(around, variant.fields, &attrs);
    data.variants.push_back(
        {variant.ident, std::move(attrs), shape_of(variant.fields), std::move(fields), variant});
  }
  check_untagged_variants_are_last(around.cx, data.variants);
  return data;
}

void apply_rename_rules(Data& data, const attr::Container& attrs) {
  for (Field& field : data.fields) field.attrs.rename_by_rules(attrs.rename_all_rules());
  for (Variant& variant : data.variants) {
    variant.attrs.rename_by_rules(attrs.rename_all_rules());
    // The container's `rename_all` reaches an enum's variant names but not the fields inside them;
    // those follow the variant's own rules combined with `rename_all_fields`.
    const attr::RenameAllRules rules =
        variant.attrs.rename_all_rules().or_(attrs.rename_all_fields_rules());
    for (Field& field : variant.fields) field.attrs.rename_by_rules(rules);
  }
}

}  // namespace

void Member::to_tokens(TokenStream& out) const {
  if (ident != nullptr) return ident->to_tokens(out);
  Literal::integer(index).to_tokens(out);
}

std::vector<const Field*> Data::all_fields() const {
  std::vector<const Field*> all;
  // The pointers go into this object's vectors and dangle once those are resized or destroyed.
  for (const Field& field : fields) all.push_back(&field);
  for (const Variant& variant : variants) {
    for (const Field& field : variant.fields) all.push_back(&field);
  }
  return all;
}

bool Data::has_getter() const {
  for (const Field* field : all_fields()) {
    if (field->attrs.getter()) return true;
  }
  return false;
}

const Field& Data::transparent_field() const {
  for (const Field& field : fields) {
    if (field.attrs.transparent()) return field;
  }
  // Callers must know that a field is marked; without one, control would get here.
  unreachable();
}

std::optional<Container> Container::from_ast(Ctxt& cx, const syntax::DeriveInput& item,
                                             DeriveKind derive, const Ident& private_ident) {
  attr::Container attrs = attr::Container::from_ast(cx, item);
  // The attributes have been read by now, so their errors are reported for a union too.
  if (item.kind == syntax::DeriveInput::Kind::Union) {
    cx.error_spanned_by(item, "Quarvel does not support derive for unions");
    return std::nullopt;
  }
  // Holds a reference into `attrs`, so `attrs` may be moved only after the data is built.
  const Surroundings around{cx, attrs.default_(), private_ident};
  Data data = item.kind == syntax::DeriveInput::Kind::Enum ? enum_from_ast(around, item.variants)
                                                           : struct_from_ast(around, item.fields);
  apply_rename_rules(data, attrs);
  Container cont{item.ident, std::move(attrs), std::move(data), item.generics, item};
  check::check(cx, cont, derive);
  return cont;
}

}  // namespace quarvel_derive::internals::ast
