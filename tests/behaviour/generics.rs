//! Generic parameters and their bounds. A bound too many fails to compile against `Opaque`.

use std::fmt::Debug;
use std::marker::PhantomData;

use crate::support::*;

trait Source {
    type Item: Debug + PartialEq;
}

impl Source for Opaque {
    type Item = u8;
}

#[test]
fn only_parameters_that_are_written_or_read_are_bounded() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Mixed<A, P, S>(Vec<Option<A>>, PhantomData<P>, #[quarvel(skip)] S);
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    enum Either<A, B> {
        Kept(A),
        #[quarvel(skip)]
        Skipped(B),
    }

    round_trip(
        Mixed(vec![Some(1)], PhantomData::<Opaque>, Opaque),
        "[[1],null]",
    );
    round_trip(Either::<u8, Opaque>::Kept(1), r#"{"Kept":1}"#);
    assert!(record(&Either::<u8, _>::Skipped(Opaque)).is_err());
}

#[test]
fn an_associated_type_is_bounded_in_place_of_its_parameter() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Batch<S: Source> {
        first: S::Item,
    }

    round_trip(Batch::<Opaque> { first: 1 }, r#"{"first":1}"#);
}

#[test]
fn given_bounds_replace_inferred_ones() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(bound = "S::Item: Serialize + for<'any> Deserialize<'any>")]
    struct OnContainer<S: Source>(Vec<<S as Source>::Item>);
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct OnField<S: Source, T>(
        #[quarvel(bound(
            serialize = "S::Item: Serialize",
            deserialize = "S::Item: Deserialize<'de>"
        ))]
        OnVariant<S>,
        T,
    );
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    enum OnVariant<S: Source> {
        #[quarvel(bound(serialize = "S::Item: Serialize"))]
        #[quarvel(bound(deserialize = "S::Item: Deserialize<'de>"))]
        Items(Vec<<S as Source>::Item>),
    }
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(bound = "")]
    struct Unbounded<T>(Typed<T>);
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Typed<T>(PhantomData<T>);

    round_trip(OnContainer::<Opaque>(vec![1]), "[1]");
    let on_field = OnField(OnVariant::<Opaque>::Items(vec![1]), 2);
    round_trip(on_field, r#"[{"Items":[1]},2]"#);
    round_trip(Unbounded::<Opaque>(Typed(PhantomData)), "null");
}

#[test]
fn defaults_bring_their_own_bounds() {
    #[derive(Deserialize, Debug, PartialEq)]
    struct OnField<T>(u8, #[quarvel(default)] T);
    #[derive(Deserialize, Debug, Default, PartialEq)]
    #[quarvel(default)]
    struct OnContainer<'a, T>(&'a str, T);

    reads("[1]", OnField(1, false));
    reads("[]", OnContainer("", false));
}

#[test]
fn parameters_may_be_constants_or_have_defaults() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(tag = "t", content = "c")]
    enum Buffer<'a, T: Copy = u8, const N: usize = 2>
    where
        T: 'a,
    {
        Filled(&'a str, [T; N], #[quarvel(with = "as_text")] u8),
    }

    let buffer: Buffer = Buffer::Filled("a", [1, 2], 3);
    round_trip(buffer, r#"{"t":"Filled","c":["a",[1,2],"3"]}"#);
}

#[test]
fn a_raw_name_and_its_plain_spelling_are_one() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Raw<'r#a, 'b, r#A, B, r#S: Source, P>(
        #[quarvel(borrow = "'r#a + 'b")] (&'a str, &'r#b str),
        (A, r#B),
        S::Item,
        r#PhantomData<P>,
    );

    let raw = Raw::<_, _, Opaque, Opaque>(("a", "b"), (1, 2), 3, PhantomData);
    round_trip(raw, r#"[["a","b"],[1,2],3,null]"#);
}

#[test]
fn a_bound_may_end_in_a_trait_object() {
    #[derive(Serialize)]
    struct Lazy<F: Fn() -> &'static dyn Debug>(
        #[quarvel(serialize_with = "as_text::serialize")] u8,
        PhantomData<F>,
    );

    writes(&Lazy::<fn() -> _>(1, PhantomData), r#"["1",null]"#);
}

#[test]
fn unsized_values_can_be_written() {
    #[derive(Serialize)]
    struct Tail<T: ?Sized> {
        tail: T,
    }
    #[derive(Serialize)]
    #[quarvel(tag = "t", content = "c")]
    enum Lent<'a, T: ?Sized> {
        Twice(&'a T, &'a T),
    }

    let unsized_tail: &Tail<[u8]> = &Tail { tail: [1, 2] };
    writes(unsized_tail, r#"{"tail":[1,2]}"#);
    writes(&Lent::Twice("a", "b"), r#"{"t":"Twice","c":["a","b"]}"#);
}

#[test]
fn self_means_the_container_in_field_types() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Node(
        Option<Box<Self>>,
        [u8; Self::LEN + 1],
        <Self as Source>::Item,
    );
    impl Node {
        const LEN: usize = 1;
    }
    impl Source for Node {
        type Item = bool;
    }

    let leaf = Box::new(Node(None, [1, 2], true));
    round_trip(
        Node(Some(leaf), [3, 4], false),
        "[[null,[1,2],true],[3,4],false]",
    );
}

#[test]
fn self_means_the_container_in_bounds() {
    trait Within<Container> {}
    impl Within<List<u8>> for u8 {}
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(tag = "t", content = "c")]
    enum List<T: Within<Self>>
    where
        Self: Sized,
    {
        Cons(T, Vec<Self>),
    }

    round_trip(List::Cons(1, vec![]), r#"{"t":"Cons","c":[1,[]]}"#);
}
