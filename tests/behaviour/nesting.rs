//! Representations inside one another, where values pass through buffers.

use std::collections::BTreeMap;

use crate::support::*;

#[derive(Serialize, Deserialize, Debug, PartialEq)]
enum External<T> {
    Empty,
    One(T),
    Two(u8, T),
    Named { value: T },
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[quarvel(tag = "i")]
enum Internal<T> {
    Inline(T),
    Named { value: T },
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[quarvel(tag = "t", content = "c")]
enum Adjacent<T> {
    One(T),
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[quarvel(untagged)]
enum Untagged<T> {
    Flag(bool),
    One(T),
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Flat<T> {
    id: u8,
    #[quarvel(flatten)]
    inner: T,
}

/// Checks a value in each place that takes a value of any shape.
#[track_caller]
fn nests<T: for<'de> Data<'de>>(make: impl Fn() -> T, text: &str) {
    round_trip(External::One(make()), &format!(r#"{{"One":{text}}}"#));
    round_trip(Untagged::One(make()), text);
    round_trip(
        Internal::Named { value: make() },
        &format!(r#"{{"i":"Named","value":{text}}}"#),
    );
    round_trip(
        Adjacent::One(make()),
        &format!(r#"{{"t":"One","c":{text}}}"#),
    );
    reads(
        &format!(r#"{{"c":{text},"t":"One"}}"#),
        Adjacent::One(make()),
    );
    let inner = External::Two(0, make());
    round_trip(
        Flat { id: 0, inner },
        &format!(r#"{{"id":0,"Two":[0,{text}]}}"#),
    );
}

/// Checks a value in each place that takes its entries into another map.
#[track_caller]
fn inlines<T: for<'de> Data<'de>>(make: impl Fn() -> T, entries: &str) {
    let flat = || Flat {
        id: 0,
        inner: make(),
    };
    round_trip(flat(), &format!(r#"{{"id":0{entries}}}"#));
    round_trip(
        Internal::Inline(make()),
        &format!(r#"{{"i":"Inline"{entries}}}"#),
    );
    round_trip(
        Internal::Inline(flat()),
        &format!(r#"{{"i":"Inline","id":0{entries}}}"#),
    );
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[quarvel(tag = "kind")]
enum Kind {
    Plain,
    At(Point),
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Marker;

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Wrapper<T>(T);

#[test]
fn every_representation_nests_in_every_other() {
    nests(|| External::<u8>::Empty, r#""Empty""#);
    nests(|| External::One(1), r#"{"One":1}"#);
    nests(|| External::Two(1, 2), r#"{"Two":[1,2]}"#);
    nests(|| External::Named { value: 1 }, r#"{"Named":{"value":1}}"#);
    nests(|| Kind::At(POINT), r#"{"kind":"At","x":1,"y":2}"#);
    nests(|| Adjacent::One(1), r#"{"t":"One","c":1}"#);
    nests(|| Untagged::One(1), "1");
    nests(
        || Flat {
            id: 1,
            inner: POINT,
        },
        r#"{"id":1,"x":1,"y":2}"#,
    );
}

#[test]
fn every_shape_survives_buffering() {
    nests(
        || (Marker, Wrapper(()), Some(1u8), None::<u8>),
        "[null,null,1,null]",
    );
    nests(
        || (i64::MIN, u64::MAX),
        "[-9223372036854775808,18446744073709551615]",
    );
    nests(|| ('é', 0.1f32, String::from("\n")), r#"["é",0.1,"\n"]"#);
    nests(|| BTreeMap::from([(-1i8, [true])]), r#"{"-1":[true]}"#);
}

#[test]
fn every_representation_can_share_a_map() {
    inlines(|| External::<u8>::Empty, r#","Empty":null"#);
    inlines(|| External::One(1), r#","One":1"#);
    inlines(|| External::Two(1, 2), r#","Two":[1,2]"#);
    inlines(|| External::Named { value: 1 }, r#","Named":{"value":1}"#);
    inlines(|| Kind::Plain, r#","kind":"Plain""#);
    inlines(|| Kind::At(POINT), r#","kind":"At","x":1,"y":2"#);
    inlines(|| Adjacent::One(1), r#","t":"One","c":1"#);
    inlines(|| Untagged::One(POINT), r#","x":1,"y":2"#);
    inlines(|| Untagged::One(External::One(1)), r#","One":1"#);
}

#[test]
fn wrappers_and_units_can_share_a_map() {
    inlines(|| Wrapper(Box::new(POINT)), r#","x":1,"y":2"#);
    inlines(|| BTreeMap::from([(1u8, 2u8)]), r#","1":2"#);
    inlines(|| Marker, "");
    inlines(|| Untagged::One(()), "");
}

#[test]
fn a_type_may_contain_itself_behind_a_tag_or_a_flattened_field() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(tag = "t")]
    enum Tree {
        Leaf,
        Branch(Flat<External<Vec<Tree>>>),
    }

    let inner = External::Two(2, vec![Tree::Leaf]);
    round_trip(
        Tree::Branch(Flat { id: 1, inner }),
        r#"{"t":"Branch","id":1,"Two":[2,[{"t":"Leaf"}]]}"#,
    );
}
