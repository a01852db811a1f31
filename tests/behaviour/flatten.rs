//! Which entries a flattened field writes, takes and leaves.

use crate::support::*;

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Both<A, B> {
    #[quarvel(flatten)]
    first: A,
    #[quarvel(flatten)]
    second: B,
}

fn both<A, B>(first: A, second: B) -> Both<A, B> {
    Both { first, second }
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Labelled<T> {
    #[quarvel(flatten)]
    inner: T,
    label: u8,
}

fn labelled<T>(inner: T) -> Labelled<T> {
    Labelled { inner, label: 0 }
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[quarvel(deny_unknown_fields)]
struct Strict<T> {
    #[quarvel(flatten)]
    inner: T,
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
enum Mode {
    Fast(u8),
    Slow,
}

#[test]
fn the_struct_becomes_a_map_of_unknown_length() {
    round_trip_calls(
        labelled(rest([("a", 1)])),
        &[Map(None), Str("a"), U8(1), Str("label"), U8(0), End],
    );
    read_fails::<Labelled<Point>>(
        "[1,2,0]",
        "invalid type: sequence, expected struct Labelled",
    );
}

#[test]
fn structs_and_enums_take_the_entries_that_they_name() {
    round_trip(both(POINT, rest([("z", 3)])), r#"{"x":1,"y":2,"z":3}"#);
    reads(r#"{"z":3,"Fast":1}"#, both(Mode::Fast(1), rest([("z", 3)])));
    reads(r#"{"y":2,"label":0,"z":3,"x":1}"#, labelled(POINT));
}

#[test]
fn maps_and_tagged_enums_see_all_that_remain() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(tag = "kind")]
    enum Kind {
        At { x: u8 },
    }

    reads(r#"{"x":1,"y":2}"#, both(rest([("x", 1), ("y", 2)]), POINT));
    reads(
        r#"{"x":1,"y":2,"kind":"At"}"#,
        both(Kind::At { x: 1 }, POINT),
    );
}

#[test]
fn an_option_is_none_when_its_content_cannot_be_read() {
    round_trip(labelled(Some(POINT)), r#"{"x":1,"y":2,"label":0}"#);
    round_trip(labelled(None::<Point>), r#"{"label":0}"#);
    round_trip(labelled(None::<Mode>), r#"{"label":0}"#);
    round_trip(both(None::<Point>, rest([("x", 1)])), r#"{"x":1}"#);
}

#[test]
fn a_struct_with_flattened_fields_of_its_own_takes_what_they_take() {
    let nested = both(labelled(both(POINT, Mode::Slow)), rest([("z", 3)]));
    round_trip(nested, r#"{"x":1,"y":2,"Slow":null,"label":0,"z":3}"#);

    let with_map = both(labelled(rest([("z", 3)])), rest([("z", 3)]));
    reads(r#"{"z":3,"label":0}"#, with_map);

    let unread = both(None::<Labelled<Point>>, rest([("label", 0), ("x", 1)]));
    round_trip(unread, r#"{"label":0,"x":1}"#);
}

#[test]
fn only_entries_that_nobody_took_are_unknown() {
    let inner = both(labelled(POINT), Mode::Fast(3));
    round_trip(Strict { inner }, r#"{"x":1,"y":2,"label":0,"Fast":3}"#);

    let text = r#"{"x":1,"y":2,"label":0,"z":3}"#;
    read_fails::<Strict<Point>>(text, "unknown field `label`");
    read_fails::<Strict<Labelled<Point>>>(text, "unknown field `z`");
    replay_fails::<Strict<()>>(&[Map(None), U8(1), Unit, End], "unexpected map key");
}

#[test]
fn errors_of_the_flattened_value_pass_through() {
    read_fails::<Strict<Point>>(r#"{"x":1}"#, "missing field `y`");
    read_fails::<Strict<Point>>(r#"{"x":1,"x":1}"#, "duplicate field `x`");
    read_fails::<Strict<Mode>>("{}", "no key names a variant of flattened enum Mode");
}

#[test]
fn a_value_without_entries_is_refused() {
    write_fails(labelled(1), "cannot flatten an integer");
    write_fails(labelled(Some("a")), "cannot flatten a string");
    write_fails(labelled((POINT,)), "cannot flatten a tuple");
    read_fails::<Strict<String>>("{}", "cannot flatten a string");
    read_fails::<Strict<Vec<u8>>>("{}", "cannot flatten a sequence");
}

#[test]
fn keys_of_any_type_are_collected_and_never_select_by_position() {
    let calls = [Map(None), U8(0), Bool(true), Str("label"), U8(0), End];
    round_trip_calls(
        labelled(std::collections::BTreeMap::from([(0u8, true)])),
        &calls,
    );

    let calls = [
        Map(None),
        Bytes(b"x"),
        U8(1),
        TransientBytes(b"y"),
        U8(2),
        End,
    ];
    replays(&calls, Strict { inner: POINT });
}

macro_rules! variant_with_flatten {
    ($($name:ident($($representation:tt)*);)*) => {$(
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        #[quarvel($($representation)*)]
        enum $name<'a, T> {
            V {
                name: &'a str,
                #[quarvel(flatten)]
                inner: T,
            },
        }
    )*};
}

#[test]
fn struct_variants_flatten_in_every_representation() {
    variant_with_flatten! {
        External();
        Internal(tag = "t");
        Adjacent(tag = "t", content = "c");
        Untagged(untagged);
    }
    let (name, inner) = ("a", POINT);

    round_trip(
        External::V { name, inner },
        r#"{"V":{"name":"a","x":1,"y":2}}"#,
    );
    round_trip(
        Internal::V { name, inner },
        r#"{"t":"V","name":"a","x":1,"y":2}"#,
    );
    round_trip(
        Adjacent::V { name, inner },
        r#"{"t":"V","c":{"name":"a","x":1,"y":2}}"#,
    );
    round_trip(Untagged::V { name, inner }, r#"{"name":"a","x":1,"y":2}"#);

    let calls = record(&External::V { name, inner }).unwrap();
    assert_eq!(calls[..2], [NewtypeVariant("External", 0, "V"), Map(None)]);
}

#[test]
fn a_skipped_flattened_field_leaves_a_struct_but_a_variant_is_still_a_map() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Plain {
        #[quarvel(flatten, skip)]
        inner: Opaque,
    }
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(untagged)]
    enum Choice {
        Only {
            #[quarvel(flatten, skip)]
            inner: u8,
        },
    }

    round_trip_calls(Plain { inner: Opaque }, &[Struct("Plain", 0), End]);
    assert_eq!(requests::<Plain>(&[]), [Request::Struct("Plain", &[])]);
    round_trip_calls(Choice::Only { inner: 0 }, &[Map(None), End]);
}
