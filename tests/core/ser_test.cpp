// What compiling and running a `Serialize` implementation cannot show: its exact form and its
// spans.

#include "expansion.h"

namespace quarvel_derive::testing {
namespace {

TEST(Serialize, WrapsTheImplementationInAConstant) {
  // The constant gives the `_quarvel` alias a scope of its own, so that several derives in one
  // module do not clash. A path given by `crate` replaces the extern declaration with a `use`, and
  // the word `extern` must then be gone altogether.
  const std::vector<OutputCase> cases = {
      {"struct U;", {R"(
        #[doc(hidden)]
        #[allow(non_upper_case_globals, unused_attributes, unused_qualifications,
                clippy::absolute_paths,)]
        const _: () = {
            #[allow(unused_extern_crates, clippy::useless_attribute)]
            extern crate quarvel as _quarvel;
            _quarvel::__require_quarvel_not_quarvel_core!();
            #[automatically_derived]
            impl _quarvel::Serialize for U {
                fn serialize<__S>(&self, __serializer: __S) -> P::Result<__S::Ok, __S::Error>
                where __S: _quarvel::Serializer,
                { _quarvel::Serializer::serialize_unit_struct(__serializer, "U") }
            }
        };)"}},
      {R"(#[quarvel(crate = "my::reexport")] struct U;)",
       {"= { use my::reexport as _quarvel; _quarvel::__require_quarvel_not_quarvel_core!();"},
       {"extern"}},
  };
  expect_output(derive_serialize, cases);
}

TEST(Serialize, AllowsDeprecatedOnlyForTheItemAndItsVariants) {
  // `plain` has `impl` directly after the first attribute, so it matches only if no allow was
  // written. A deprecated variant counts but a deprecated field does not. Within allow, the lint
  // must be named exactly and stand before any `reason`, which Rust accepts only at the end;
  // `expect` does not count.
  const std::string_view allowed = "#[automatically_derived] #[allow(deprecated)] impl";
  const std::string_view plain = "#[automatically_derived] impl";
  const std::vector<OutputCase> cases = {
      {R"(#[deprecated = "old"] struct S;)", {allowed}},
      {"enum E { A, #[deprecated] B }", {allowed}},
      {"#[allow(unused, deprecated)] struct S;", {allowed}},
      {R"(#[allow(deprecated, reason = "old")] struct S;)", {allowed}},
      {R"(#[allow(reason = "old", deprecated)] struct S;)", {plain}},
      {"#[allow(clippy::deprecated, deprecated_in_future)] #[allow] struct S;", {plain}},
      {"#[expect(deprecated)] struct S { #[deprecated] a: u8 }", {plain}},
  };
  expect_output(derive_serialize, cases);
}

TEST(Serialize, PretendsToUseARemoteDefinition) {
  // The method takes the remote type, so nothing would use the fields and variants of the local
  // definition. The matches on `P::None` mention them without ever running: structs are taken
  // apart, and enum variants are also constructed. Packed fields must not be borrowed, hence
  // `addr_of!` in the pattern's arm and the braces in `&{ __self.1 }`, which copy the value first.
  // A unit struct has nothing to mention and gets no match.
  const std::vector<OutputCase> cases = {
      {R"(#[quarvel(remote = "Other")] pub(crate) struct Def<T> { a: u8, b: T })",
       {"{ pub(crate) fn serialize<__S>(__self: &Other<T>, __serializer: __S)",
        "{ match P::None::<&Def<T>> { P::Some(Def { a: __v0, b: __v1 }) => {} _ => {} } let",
        "P::ser::constrain::<T>(&__self.b)"}},
      {R"(#[quarvel(remote = "Other")] #[repr(packed)] struct Def(u8, u16);)",
       {R"(P::Some(__v @ Def { 0: _, 1: _ }) => {
             let _ = P::ptr::addr_of!(__v.0);
             let _ = P::ptr::addr_of!(__v.1);
           })",
        "P::ser::constrain::<u16>(&{ __self.1 })"}},
      {R"(#[quarvel(remote = "Other")] enum E<'a> { A, B(u8), C { x: &'a str } })", {R"(
        match P::None::<&E<'a>> {
            P::Some(E::B { 0: __v0 }) => {}
            P::Some(E::C { x: __v0 }) => {}
            _ => {}
        }
        match P::None { P::Some(()) => { let _ = E::A::<'a>; } _ => {} }
        match P::None { P::Some((__v0,)) => { let _ = E::B::<'a>(__v0); } _ => {} }
        match P::None { P::Some((__v0,)) => { let _ = E::C::<'a> { x: __v0 }; } _ => {} }
        match *__self)"}},
      {R"(#[quarvel(remote = "Other")] struct Def;)", {"__self: &Other,"}, {"match"}},
  };
  expect_output(derive_serialize, cases);
}

TEST(Serialize, CountsOnlyWrittenFields) {
  // A struct with named fields starts its count with whether a tag is written, so an empty tagged
  // struct has length 1. Tuples start with 0, and a conditional field adds a term decided at run
  // time: if `f` returns true, the third case gives 0 + 1 + 0 = 1. With every field skipped the
  // state is not declared `mut`, as nothing is written to it. In a tagged variant the last 1 is
  // the tag, which is written before the fields.
  const std::vector<OutputCase> cases = {
      {"struct S { a: u8, b: u8 }", {R"("S", false as usize + 1 + 1)?;)"}},
      {R"(#[quarvel(tag = "t")] struct S {})", {"let mut", R"("S", true as usize)?;)"}},
      {R"(struct S(A, #[quarvel(skip)] B, #[quarvel(skip_serializing_if = "f")] C);)",
       {R"("S", 0 + 1 + if f(&self.2) { 0 } else { 1 })?;)"}},
      {"enum E { V(#[quarvel(skip)] A, #[quarvel(skip)] B) }",
       {"E::V(ref __field0, ref __field1) => { let __quarvel_state", R"("E", 0u32, "V", 0)?;)"}},
      {R"(#[quarvel(tag = "t")] enum E { V { a: u8 } })", {R"("E", 0 + 1 + 1,)?;
           _quarvel::ser::SerializeStruct::serialize_field(&mut __quarvel_state, "t", "V",)?;)"}},
  };
  expect_output(derive_serialize, cases);
}

TEST(Serialize, ASkippedFlattenedFieldMakesAMapOnlyOfAVariant) {
  // The same attributes lead to different formats: a struct ignores the skipped field and stays a
  // struct, while a variant is still written as a map through the __EnumFlatten wrapper. Output
  // that users have stored depends on this difference.
  const std::vector<OutputCase> cases = {
      {"struct S { #[quarvel(flatten, skip)] a: A }", {"serialize_struct"}, {"serialize_map"}},
      {"enum E { V { #[quarvel(flatten, skip)] a: A } }",
       {"let (a,) = self.data; let __quarvel_state = _quarvel::Serializer::serialize_map(",
        R"(0u32, "V", &__EnumFlatten { data: (a,), phantom: P::PhantomData::<E>, }))"}},
  };
  expect_output(derive_serialize, cases);
}

TEST(Serialize, CallsForOneFieldAreAtThatField) {
  // In the first case the field begins at `pub`, so the call is there and not at the type. `else
  // {` leads the third case to the branch taken when the field is left out. Names in quotes point
  // at what they come from: the struct, the variant or the rename string. With serialize_with on a
  // variant, the whole call moves to the call site, unlike the plain variant two cases earlier.
  const std::vector<SpanCase> cases = {
      {"struct S(pub u8);",
       {{"_quarvel::Serializer::serialize_newtype_struct", "pub"},
        {"(__serializer,"},
        {R"("S")", "S"},
        {", &self.0)"}}},
      {"struct S(u8, u16);",
       {{"_quarvel::ser::SerializeTupleStruct::serialize_field", "u16"},
        {"(&mut __quarvel_state, &self.1)?;"}}},
      {R"(struct S { #[quarvel(rename = "b", skip_serializing_if = "f")] a: u8 })",
       {{"else {"},
        {"_quarvel::ser::SerializeStruct::skip_field", "a"},
        {"(&mut __quarvel_state,"},
        {R"("b")", R"("b")"}}},
      {"struct S { #[quarvel(flatten)] a: A }",
       {{"_quarvel::Serialize::serialize", "a"}, {"(&&self."}, {"a", "a"}}},
      {"#[quarvel(transparent)] struct S(u8);",
       {{"_quarvel::Serialize::serialize", "u8"}, {"(&self.0, __serializer)"}}},
      {"enum E { V(u8) }",
       {{"_quarvel::Serializer::serialize_newtype_variant", "u8"}, {"(__serializer,"}}},
      {R"(#[quarvel(tag = "t")] enum E { V(A) })",
       {{"_quarvel::", "A"},
        {"__private229"},
        {"::ser::serialize_tagged_newtype", "A"},
        {R"((__serializer, "E", "V", "t",)"},
        {R"("V")", "V"},
        {", __field0,)"}}},
      {R"(#[quarvel(tag = "t", content = "c")] enum E { V(u8) })",
       {{"_quarvel::ser::SerializeStruct::serialize_field", "u8"},
        {R"((&mut __struct, "c", __field0)?;)"}}},
      {R"(enum E { #[quarvel(serialize_with = "f")] V(u8) })",
       {{"_quarvel::Serializer::serialize_newtype_variant(__serializer,"}}},
  };
  expect_spans(derive_serialize, cases);
}

TEST(Serialize, TheCallOfAFunctionIsAtItsStringButNotOurNames) {
  // Even the punctuation of the call is at the string, so that a type error in it is reported at
  // the attribute. Only `self`, the index 0 and `__s`, which the derive supplies itself, stay at
  // the call site.
  const std::string_view string = R"("m::f")";
  expect_spans(derive_serialize, {{R"(struct S(#[quarvel(serialize_with = "m::f")] u8);)",
                                   {{"m::f(", string},
                                    {"self"},
                                    {".values.", string},
                                    {"0"},
                                    {",", string},
                                    {"__s"},
                                    {")", string}}}});
}

}  // namespace
}  // namespace quarvel_derive::testing
