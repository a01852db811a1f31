// The generics and where clauses of generated implementations. Each expected clause ends in `{`, so
// that it is matched whole.

#include "expansion.h"

namespace quarvel_derive::testing {
namespace {

// Puts each type into the single field of S<'a, T> and looks for the header up to its brace. With
// an empty clause the brace must come straight after `S<'a, T>`, which proves that no where clause
// was written.
void expect_clause_for_field_types(std::string_view clause,
                                   const std::vector<std::string_view>& types) {
  const std::string header = "for S<'a, T> " + std::string(clause) + " {";
  for (const std::string_view type : types) {
    const std::string item = "struct S<'a, T> { a: " + std::string(type) + " }";
    expect_output(derive_serialize, {{item, {header}}});
  }
}

TEST(Bound, IsInferredWhereAParameterStandsAsAWholePath) {
  // T gets its bound wherever it is a complete path of its own, even in the arguments of a
  // function pointer or as the self type of `<T as Trait>::Assoc`.
  expect_clause_for_field_types(
      "where T: _quarvel::Serialize",
      {"T", "«T»", "(T)", "&'a T", "*const T", "[T; 2]", "Box<[T]>", "(u8, T)", "a::B<T>::C",
       "fn(T)", "fn() -> T", "Box<dyn Fn(T) -> u8>", "Box<dyn Send + Iterator<Item = T>>",
       "<T as Trait>::Assoc"});
  // Here T stands inside PhantomData, a macro, an array length or an associated type's bound, has
  // other segments before or after it, or names a macro. None of these says that a value of type T
  // is serialized.
  expect_clause_for_field_types(
      "", {"PhantomData<T>", "core::marker::PhantomData<T>", "m!(T)", "T!()", "::T", "a::T",
           "[u8; size_of::<T>()]", "Vec<T::Assoc>", "Box<dyn Iterator<Item: Into<T>>>"});
  // A field whose whole type is a path that begins with the parameter bounds that path, and not T.
  // The same kind of path inside Vec, as above, bounds nothing.
  expect_clause_for_field_types("where T::A::B: _quarvel::Serialize", {"T::A::B", "«T::A::B»"});
}

TEST(Bound, SerializePredicatesComeInOrder) {
  // The type's own clause comes first. In the first case the inferred bounds then follow the order
  // of the parameters (B, A), not of the fields (A, B), and the paths come last, with the repeated
  // C::X kept twice. In the second, written bounds run from field to variant to item and replace
  // the inferred `T: _quarvel::Serialize`. In the third, each use of T is skipped, handed to a
  // function or given an empty bound, so no clause is left.
  const std::vector<OutputCase> cases = {
      {"struct S<B, A, C = u8>(C::X, A, B, C::X) where A: Own,;",
       {R"(impl<B, A, C> _quarvel::Serialize for S<B, A, C>
           where A: Own, B: _quarvel::Serialize, A: _quarvel::Serialize,
                 C::X: _quarvel::Serialize, C::X: _quarvel::Serialize {)"}},
      {R"(#[quarvel(bound = "T: OfItem")]
          enum E<T> where T: Own {
              #[quarvel(bound = "T: OfVariant")] A(T),
              B(T, #[quarvel(bound(serialize = "T: OfField", deserialize = "T: Not"))] T),
          })",
       {"where T: Own, T: OfField, T: OfVariant, T: OfItem {"}},
      {R"(enum E<T> {
              #[quarvel(skip_serializing)] A(T),
              #[quarvel(serialize_with = "f")] B(T),
              #[quarvel(bound = "")] C(T),
              D(#[quarvel(skip_serializing)] T, #[quarvel(with = "m")] T, #[quarvel(bound = "")] T),
          })",
       {"for E<T> {"}},
  };
  expect_output(derive_serialize, cases);
}

TEST(Bound, DeserializePredicatesComeInOrder) {
  // After the written bounds comes the default of the whole type, then Deserialize for each
  // parameter that is read, then Default for the parameters of defaulted fields. C has its own
  // bound and so gets no inferred one. A skipped field needs Default instead of Deserialize, but
  // neither when a function supplies the whole value. A bound on the item replaces even the
  // Default predicates.
  const std::vector<OutputCase> cases = {
      {R"(#[quarvel(default)]
          struct S<'a, A, B, C> {
              #[quarvel(default)] a: A,
              b: &'a B,
              #[quarvel(bound = "C: OfField")] c: C,
          })",
       {R"(where C: OfField, S<'a, A, B, C>: P::Default, A: _quarvel::Deserialize<'de>,
                 B: _quarvel::Deserialize<'de>, A: P::Default {)"}},
      {"#[quarvel(default)] struct S { a: u8 }", {"for S where S<>: P::Default {"}},
      {"struct S<T> { #[quarvel(skip)] a: T }", {"for S<T> where T: P::Default {"}},
      {R"(#[quarvel(default = "f")] struct S<T> { #[quarvel(skip)] a: T })", {"for S<T> {"}},
      {R"(#[quarvel(default, bound = "T: OfItem")]
          struct S<T, const N: usize> { #[quarvel(default)] a: T })",
       {"for S<T, N> where T: OfItem {"}},
  };
  expect_output(derive_deserialize, cases);
}

TEST(Bound, TheDeserializerOutlivesWhatIsBorrowed) {
  // 'de must outlive 'a and 'b, listed in sorted order although declared the other way round; 'c
  // occurs only in a skipped field and is left out. Once a field borrows for 'static, 'static
  // takes the place of 'de, and the name 'de must not occur anywhere in the output.
  const std::vector<OutputCase> cases = {
      {"struct S<'c, 'b, 'a>(&'b str, &'a [u8], #[quarvel(skip)] &'c str);",
       {"impl<'de: 'a + 'b, 'c, 'b, 'a> _quarvel::Deserialize<'de> for S<'c, 'b, 'a> {",
        "for __Visitor<'de, 'c, 'b, 'a> {"}},
      {"struct S<'a, T>(&'a str, &'static str, T);",
       {R"(impl<'a, T> _quarvel::Deserialize<'static> for S<'a, T>
           where T: _quarvel::Deserialize<'static> {)"},
       {"'de"}},
  };
  expect_output(derive_deserialize, cases);
}

TEST(Bound, AWrapperHasALifetimeOnlyIfItHoldsReferences) {
  // The wrapper of a field refers to the value, so '__a is added and the type's own 'a and T must
  // outlive it. The wrapper of a unit variant holds only `()`, and a lifetime that nothing uses
  // would not compile in Rust.
  const std::vector<OutputCase> cases = {
      {R"(struct S<'a, T: Clone, const N: usize = 1>(#[quarvel(with = "m")] &'a [T; N]);)",
       {"struct __SerializeWith<'__a, 'a: '__a, T: Clone + '__a, const N: usize> {",
        "for __SerializeWith<'__a, 'a, T, N> {"}},
      {R"(#[quarvel(tag = "t", content = "c")] enum E<T> { #[quarvel(with = "m")] V })",
       {"struct __AdjacentlyTagged<T> { data: (),", "struct __SerializeWith<T> { values: (),"},
       {"'__a"}},
  };
  expect_output(derive_serialize, cases);
}

}  // namespace
}  // namespace quarvel_derive::testing
