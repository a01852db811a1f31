// What compiling and running a `Deserialize` implementation cannot show: its exact form and its
// spans.

#include "expansion.h"

namespace quarvel_derive::testing {
namespace {

TEST(Deserialize, WritesAHiddenVisitor) {
  // The snippet is one unbroken run, so an additional token anywhere in the implementation fails
  // the test. The rename reaches only the name given to the deserializer: `expecting` still says
  // M. The deprecated attribute on the item is what brings in `#[allow(deprecated)]`.
  expect_output(derive_deserialize, {{R"(#[deprecated] #[quarvel(rename = "m")] struct M;)", {R"(
    #[automatically_derived]
    #[allow(deprecated)]
    impl<'de> _quarvel::Deserialize<'de> for M {
        fn deserialize<__D>(__deserializer: __D) -> P::Result<Self, __D::Error>
        where __D: _quarvel::Deserializer<'de>,
        {
            #[doc(hidden)]
            struct __Visitor<'de> { marker: P::PhantomData<M>, lifetime: P::PhantomData<&'de ()>, }

            #[automatically_derived]
            impl<'de> _quarvel::de::Visitor<'de> for __Visitor<'de> {
                type Value = M;
                fn expecting(&self, __formatter: &mut P::Formatter) -> P::fmt::Result {
                    P::Formatter::write_str(__formatter, "unit struct M")
                }
                #[inline]
                fn visit_unit<__E>(self) -> P::Result<Self::Value, __E>
                where __E: _quarvel::de::Error,
                { P::Ok(M) }
            }

            _quarvel::Deserializer::deserialize_unit_struct(
                __deserializer,
                "m",
                __Visitor { marker: P::PhantomData::<M>, lifetime: P::PhantomData, },
            )
        }
    })"}}});
}

TEST(Deserialize, NamesARemoteTypeAsEachPositionNeeds) {
  // Rust needs `::<` before generic arguments in an expression but not in a type, so `P::Ok` gets
  // `a::Other::<u8>` whichever way the attribute spells it. The return type keeps the spelling of
  // the attribute, while `type Value` drops the extra colons. The match on `P::None` never reaches
  // its first arm; it only mentions the fields of Def, which nothing else would read.
  const std::vector<OutputCase> cases = {
      {R"(#[quarvel(remote = "a::Other<u8>")] pub struct Def(u8);)",
       {"impl<'de> Def { pub fn deserialize<__D>(__deserializer: __D) -> P::Result<a::Other<u8>,",
        "{ match P::None::<&Def> { P::Some(Def { 0: __v0 }) => {} _ => {} }",
        "P::Ok(a::Other::<u8>(__field0))"}},
      {R"(#[quarvel(remote = "a::Other::<u8>")] struct Def;)",
       {"P::Result<a::Other::<u8>,", "type Value = a::Other<u8>;", "P::Ok(a::Other::<u8>)"}},
  };
  expect_output(derive_deserialize, cases);
}

TEST(Deserialize, WritesOnlyTheMembersAndMethodsThatAreNeeded) {
  // In the first case, FIELDS lists the names of `m` in sorted order (a, m, z) before `c` and
  // leaves out the skipped `b`. The variant of `c` is still __field2, numbered by its place in the
  // struct, while its index in the data is 1, as `b` is never read. A flattened field removes
  // FIELDS and visit_seq, since unknown keys must be kept for it; if it is skipped as well, no
  // keys are left to collect and the enum of fields is empty.
  const std::vector<OutputCase> cases = {
      {R"(struct S { #[quarvel(alias = "z", alias = "a")] m: u8, #[quarvel(skip)] b: u8, c: u8 })",
       {"#[allow(non_camel_case_types)] #[doc(hidden)] enum __Field {",
        "{ __field0, __field2, __ignore, }",
        "1u64 => P::Ok(__Field::__field2), _ => P::Ok(__Field::__ignore), }",
        R"(#[doc(hidden)] const FIELDS: &'static [&'static str] = &["a", "m", "z", "c"];)"},
       {"visit_borrowed_str", "from_utf8_lossy", "deserialize_in_place"}},
      {"struct S { a: u8, #[quarvel(flatten)] b: B }",
       {"enum __Field<'de> { __field0, __other(P::de::Content<'de>), }", "visit_borrowed_bytes"},
       {"FIELDS", "visit_seq", "0u64", "DeserializeSeed"}},
      {"#[quarvel(deny_unknown_fields)] struct S { #[quarvel(flatten, skip)] a: A }",
       {"enum __Field {}", "visit_seq<__A>(self, _: __A)", "|__impossible| match __impossible {}"},
       {"while", "__collect"}},
      {"#[quarvel(untagged)] enum E { V { a: u8 } }", {"visit_map"}, {"visit_seq", "VARIANTS"}},
      {"#[quarvel(field_identifier)] enum E { A, #[quarvel(other)] Rest }",
       {"_ => { P::Ok(E::Rest) }"},
       {"FIELDS", R"("Rest")", "visit_borrowed_str"}},
      {R"(#[quarvel(tag = "t", content = "c", deny_unknown_fields)] enum E { A, B(u8) })",
       {R"(P::de::missing_field("c").map(E::B), })"},
       {"while"}},
  };
  expect_output(derive_deserialize, cases);
}

TEST(Deserialize, CallsForOneFieldAreAtThatField) {
  const std::string_view named = "struct S { a: u8 }";
  // A call made for one field points at that field and its type at the type itself, while the
  // arguments stay at the call site. `__private229` is at the call site even in the middle of a
  // path whose other tokens are at the field. A renamed key points at the string in the attribute.
  const std::vector<SpanCase> cases = {
      {named,
       {{"_quarvel::de::SeqAccess::next_element::<", "a"},
        {"u8", "u8"},
        {">", "a"},
        {"(&mut __seq)?"}}},
      {named,
       {{"_quarvel::de::MapAccess::next_value::<", "a"},
        {"u8", "u8"},
        {">", "a"},
        {"(&mut __map)?"}}},
      {R"(struct S { #[quarvel(rename = "b")] a: u8 })",
       {{"_quarvel::", "a"},
        {"__private229"},
        {"::de::missing_field", "a"},
        {"("},
        {R"("b")", R"("b")"},
        {")?"}}},
      {"struct S(u8);", {{"<u8 as _quarvel::Deserialize>::deserialize", "u8"}, {"(__e)?"}}},
      {"struct S { #[quarvel(flatten)] a: A }",
       {{"_quarvel::de::Deserialize::deserialize", "a"}, {"(P::de::FlatMapDeserializer("}}},
      {"#[quarvel(transparent)] struct S(u8);",
       {{"_quarvel::Deserialize::deserialize", "u8"}, {"(__deserializer)"}}},
      {"enum E { V(u8) }",
       {{"_quarvel::de::VariantAccess::newtype_variant::<u8>", "u8"}, {"(__variant)"}}},
  };
  expect_spans(derive_deserialize, cases);
}

TEST(Deserialize, TheParenthesesOfADefaultAreAtTheFieldOnlyInASequence) {
  // The flattened field in the second case does away with visit_seq, so the first match there lies
  // in the code for maps, where `()` is at the call site. A tuple struct is read as a sequence,
  // where the parentheses are at the field.
  const std::vector<SpanCase> cases = {
      {"struct S(#[quarvel(default)] u8, #[quarvel(default)] u8);",
       {{"_quarvel::", "u8"}, {"__private229"}, {"::Default::default()", "u8"}}},
      {"struct S { #[quarvel(default)] a: u8, #[quarvel(flatten)] b: B }",
       {{"_quarvel::", "a"}, {"__private229"}, {"::Default::default", "a"}, {"()"}}},
  };
  expect_spans(derive_deserialize, cases);
}

TEST(Deserialize, MissingAdjacentContentIsAtTheVariant) {
  // The doc attribute makes sure that the span is that of the name V and not of the start of the
  // variant.
  expect_spans(
      derive_deserialize,
      {{R"(#[quarvel(tag = "t", content = "c")] enum E { #[doc = ""] V(u8) })",
        {{"_quarvel::", "V"}, {"__private229"}, {"::de::missing_field", "V"}, {R"(("c").map()"}}}});
}

TEST(Deserialize, AnAliasKeepsItsSpan) {
  const std::string_view item = R"(struct S { #[quarvel(alias = "b")] a: u8 })";
  const SpannedSnippet alias = {R"("b")", R"("b")"};
  // The token that follows tells the two places apart: `=>` is the match arm for the key, `];` the
  // end of the list of names, where "b" sorts last after "a".
  expect_spans(derive_deserialize, {{item, {alias, {"=>"}}}, {item, {alias, {"];"}}}});
}

TEST(Deserialize, TheCallOfAFunctionIsAtItsStringButNotOurNames) {
  const std::string_view string = R"("f")";
  const std::string_view with = R"(struct S(#[quarvel(deserialize_with = "f")] u8);)";
  // The first two cases share an item, and `value:` leads the second to the call inside the
  // wrapper, as a search stops at the first match. What the user's string calls is at that string,
  // so that the compiler reports a wrong signature there; the names that the derive makes up stay
  // at the call site.
  const std::vector<SpanCase> cases = {
      {with, {{"f(", string}, {"__e"}, {")?", string}}},
      {with, {{"value:"}, {"f(", string}, {"__deserializer"}, {")?", string}}},
      {R"(struct S { #[quarvel(default = "f")] a: u8 })", {{"P::None =>"}, {"f()", string}}},
      {R"(#[quarvel(default = "f")] struct S { a: u8 })",
       {{"let", string}, {"__default"}, {": Self::Value = f();", string}}},
  };
  expect_spans(derive_deserialize, cases);
}

}  // namespace
}  // namespace quarvel_derive::testing
