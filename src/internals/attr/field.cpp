/*
 * Builds the record of one field from its attributes, its type and its surroundings.
 * `Field::from_ast` drives a `FieldReader` in a fixed order: the variant's borrow, then each
 * attribute item, then `finish`. Items fill holders, either here or in the shared
 * `MemberKeywords`, and `finish` adds implied settings before it moves the holders into the
 * `Field`. Errors go to the `Ctxt` without stopping the reading.
 */
#include "internals/attr/field.h"

#include "internals/attr/lifetimes.h"
#include "internals/attr/shared_keywords.h"
#include "internals/attr/type_predicates.h"
#include "tokens/text.h"

namespace quarvel_derive::internals::attr {

class FieldReader {
 public:
  // A tuple field has no ident, so its position serves as its name: position 1 gives `1`.
  FieldReader(Ctxt& cx, std::size_t position, const syntax::Field& field)
      : cx_(cx),
        field_(field),
        source_name_(Name::from(field.ident ? unraw(*field.ident) : Ident{decimal(position)})) {}

  // The variant's borrow is checked against this field's type, like one written on the field
  // itself.
  void inherit_borrow(const Variant& variant) { apply_borrow(variant.borrow_); }

  void read(const MetaItem& item) {
    const syntax::Path& keyword = item.path;
    if (keyword == symbol::DEFAULT) return default_.set_opt(keyword, read_default(cx_, item));
    if (keyword == symbol::SKIP_SERIALIZING_IF) {
      return skip_serializing_if_.set_opt(
          keyword, parse_lit_into_expr_path(cx_, symbol::SKIP_SERIALIZING_IF, item));
    }
    if (keyword == symbol::BORROW) return apply_borrow(read_borrow(cx_, item));
    if (keyword == symbol::GETTER) {
      return getter_.set_opt(keyword, parse_lit_into_expr_path(cx_, symbol::GETTER, item));
    }
    if (keyword == symbol::FLATTEN) return flatten_.set_true(keyword);
    // Comes last, so an item is refused only when neither this class nor the shared keywords know
    // it.
    if (!shared_.read(item)) refuse_unknown(item, "field");
  }

  Field finish(const Default& outer_default, const Ident& private_ident) {
    // A skipped field needs a value from somewhere.
    if (outer_default.is_none() && shared_.skip_deserializing()) {
      // Keeps a default that the user wrote, and has to run before `default_` is read below.
      default_.set_if_none({Default::TypeDefault, {}});
    }
    Field out;
    out.borrowed_lifetimes_ = borrowed_lifetimes_.get().value_or(LifetimeSet{});
    if (!out.borrowed_lifetimes_.empty()) {
      // Must precede `shared_.finish`, which takes the `deserialize_with` that this may supply.
      imply_borrowing_cow(private_ident);
    } else if (is_implicitly_borrowed(field_.ty)) {
      // References to `str` or `[u8]`, also inside an `Option`, borrow without the keyword. A
      // `Cow` does not: without `borrow` its set stays empty.
      collect_lifetimes(field_.ty, out.borrowed_lifetimes_);
    }
    shared_.finish(source_name_, out);
    out.skip_serializing_if_ = skip_serializing_if_.get();
    out.default_value_ = default_.get().value_or(Default{});
    out.getter_ = getter_.get();
    out.flatten_ = flatten_.get();
    return out;
  }

 private:
  void apply_borrow(const std::optional<BorrowAttribute>& borrow) {
    if (!borrow) return;
    const auto borrowable = borrowable_lifetimes(cx_, source_name_.value, field_);
    if (!borrowable) return;
    const LifetimeSet& wanted = borrow->lifetimes ? *borrow->lifetimes : *borrowable;
    for (const syntax::Lifetime& lifetime : wanted) {
      // For a field of type `Cow<'a, str>`, `borrow = "'a + 'b"` gives one error, for `'b`. The
      // whole wanted set is stored all the same.
      if (borrowable->contains(lifetime)) continue;
      cx_.error_spanned_by(field_, concat({"field `", source_name_.value,
                                           "` does not have lifetime ", lifetime.text()}));
    }
    borrowed_lifetimes_.set(borrow->path, wanted);
  }

  // The `Deserialize` of `Cow` always copies, so borrowing takes a function of its own.
  void imply_borrowing_cow(const Ident& private_ident) {
    const bool holds_str = is_cow(field_.ty, is_str);
    if (!holds_str && !is_cow(field_.ty, is_slice_u8)) return;
    syntax::Path path(Ident{"_quarvel"});
    path.push(private_ident);
    path.push({"de"});
    path.push({holds_str ? "borrow_cow_str" : "borrow_cow_bytes"});
    // A function that the user gave through `with` or `deserialize_with` stays in force.
    shared_.imply_deserialize_with(syntax::ExprPath(std::move(path)));
  }

  using PathAttr = Attr<syntax::ExprPath>;

  // Must stay ahead of the holders, whose initializers use it; members are initialized in the
  // order of declaration.
  Ctxt& cx_;
  const syntax::Field& field_;
  Name source_name_;
  MemberKeywords shared_{cx_};
  PathAttr skip_serializing_if_ = PathAttr::none(cx_, symbol::SKIP_SERIALIZING_IF);
  Attr<Default> default_ = Attr<Default>::none(cx_, symbol::DEFAULT);
  Attr<LifetimeSet> borrowed_lifetimes_ = Attr<LifetimeSet>::none(cx_, symbol::BORROW);
  PathAttr getter_ = PathAttr::none(cx_, symbol::GETTER);
  BoolAttr flatten_ = BoolAttr::none(cx_, symbol::FLATTEN);
};

Field Field::from_ast(Ctxt& cx, std::size_t position, const syntax::Field& field,
                      const Variant* variant, const Default& outer_default,
                      const Ident& private_ident) {
  FieldReader reader(cx, position, field);
  // Goes first, so if the field has a `borrow` too, the variant's is kept and the field's is
  // reported as the duplicate.
  if (variant != nullptr) reader.inherit_borrow(*variant);
  walk_attributes(cx, field.attrs, [&](const MetaItem& item) { reader.read(item); });
  return reader.finish(outer_default, private_ident);
}

}  // namespace quarvel_derive::internals::attr
