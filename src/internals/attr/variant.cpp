#include "internals/attr/variant.h"

#include "internals/attr/shared_keywords.h"

namespace quarvel_derive::internals::attr {

class VariantReader {
 public:
  VariantReader(Ctxt& cx, const syntax::Variant& variant) : cx_(cx), variant_(variant) {}

  void read(const MetaItem& item) {
    if (item.path == symbol::RENAME_ALL) return rename_all_.read(item);
    if (item.path == symbol::OTHER) return other_.set_true(item.path);
    if (item.path == symbol::BORROW) return read_variant_borrow(item);
    if (item.path == symbol::UNTAGGED) return untagged_.set_true(item.path);
    if (!shared_.read(item)) refuse_unknown(item, "variant");
  }

  Variant finish() {
    Variant out;
    shared_.finish(Name::from(unraw(variant_.ident)), out);
    out.rename_all_rules_ = rename_all_.get();
    out.other_ = other_.get();
    out.borrow_ = borrow_.get();
    out.untagged_ = untagged_.get();
    return out;
  }

 private:
  void read_variant_borrow(const MetaItem& item) {
    std::optional<BorrowAttribute> borrow = read_borrow(cx_, item);
    if (!borrow) return;
    if (variant_.fields.is_newtype()) return borrow_.set(item.path, std::move(*borrow));
    cx_.error_spanned_by(variant_, "#[quarvel(borrow)] may only be used on newtype variants");
  }

  Ctxt& cx_;
  const syntax::Variant& variant_;
  MemberKeywords shared_{cx_};
  RuleKeyword rename_all_{cx_, symbol::RENAME_ALL};
  BoolAttr other_ = BoolAttr::none(cx_, symbol::OTHER);
  Attr<BorrowAttribute> borrow_ = Attr<BorrowAttribute>::none(cx_, symbol::BORROW);
  BoolAttr untagged_ = BoolAttr::none(cx_, symbol::UNTAGGED);
};

Variant Variant::from_ast(Ctxt& cx, const syntax::Variant& variant) {
  VariantReader reader(cx, variant);
  walk_attributes(cx, variant.attrs, [&](const MetaItem& item) { reader.read(item); });
  return reader.finish();
}

}  // namespace quarvel_derive::internals::attr
