//! Every shape of struct.

use crate::support::*;

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Marker;

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Meters(f64);

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Pair(u8, i16);

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct NoElements();

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct NoFields {}

#[test]
fn every_shape_round_trips() {
    round_trip(Marker, "null");
    round_trip(Meters(1.5), "1.5");
    round_trip(Pair(1, -2), "[1,-2]");
    round_trip(NoElements(), "[]");
    round_trip(NoFields {}, "{}");
    round_trip(POINT, r#"{"x":1,"y":2}"#);
}

#[test]
fn the_writer_is_told_names_and_lengths() {
    round_trip_calls(Marker, &[UnitStruct("Marker")]);
    round_trip_calls(Meters(1.5), &[NewtypeStruct("Meters"), F64(1.5)]);
    round_trip_calls(Pair(1, 2), &[TupleStruct("Pair", 2), U8(1), I16(2), End]);
    round_trip_calls(NoElements(), &[TupleStruct("NoElements", 0), End]);
    round_trip_calls(
        POINT,
        &[
            Struct("Point", 2),
            Field("x"),
            U8(1),
            Field("y"),
            U8(2),
            End,
        ],
    );
}

#[test]
fn the_reader_is_told_names_and_lengths() {
    assert_eq!(requests::<Marker>(&[]), [Request::UnitStruct("Marker")]);
    assert_eq!(requests::<Meters>(&[]), [Request::NewtypeStruct("Meters")]);
    assert_eq!(requests::<Pair>(&[]), [Request::TupleStruct("Pair", 2)]);
    assert_eq!(
        requests::<Point>(&[]),
        [Request::Struct("Point", &["x", "y"])]
    );
}

#[test]
fn fields_come_in_any_order_or_as_a_sequence() {
    reads(r#"{"y":2,"unknown":[{"x":9}],"x":1}"#, POINT);
    reads("[1,2]", POINT);
    replays(&[Seq(None), F64(1.5), End], Meters(1.5));
}

#[test]
fn errors_name_the_field_or_the_length() {
    for (text, message) in [
        (r#"{"x":1}"#, "missing field `y`"),
        (r#"{"x":1,"x":"never read"}"#, "duplicate field `x`"),
        (r#"{"x":256}"#, "invalid value: integer `256`, expected u8"),
        (
            "[1]",
            "invalid length 1, expected struct Point with 2 elements",
        ),
    ] {
        read_fails::<Point>(text, message);
    }
    read_fails::<Pair>(
        "[]",
        "invalid length 0, expected tuple struct Pair with 2 elements",
    );
    replay_fails::<Meters>(
        &[Seq(None), End],
        "invalid length 0, expected tuple struct Meters with 1 element",
    );
}

#[test]
fn each_shape_says_what_it_expects() {
    expects::<Marker>("unit struct Marker");
    expects::<Meters>("tuple struct Meters");
    expects::<Pair>("tuple struct Pair");
    expects::<Point>("struct Point");
}

#[test]
fn expecting_replaces_the_description_and_the_count() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(expecting = "a \"size\" {}")]
    struct Size(u8, u8);

    expects::<Size>("a \"size\" {}");
    read_fails::<Size>("[1]", "invalid length 1, expected a \"size\" {}");
}

#[test]
fn unknown_fields_can_be_denied() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(deny_unknown_fields)]
    struct Strict {
        a: u8,
    }
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(deny_unknown_fields)]
    struct Nothing {}

    reads(r#"{"a":1}"#, Strict { a: 1 });
    read_fails::<Strict>(r#"{"a":1,"b":2}"#, "unknown field `b`, expected `a`");
    reads("{}", Nothing {});
    read_fails::<Nothing>(r#"{"b":2}"#, "unknown field `b`, expected no fields");
}

#[test]
fn a_tagged_struct_writes_its_name_first_and_does_not_check_it() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(tag = "type", rename = "ping")]
    struct Ping {
        id: u8,
    }
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(tag = "type")]
    struct Pong {}

    round_trip(Ping { id: 1 }, r#"{"type":"ping","id":1}"#);
    round_trip_calls(
        Pong {},
        &[Struct("Pong", 1), Field("type"), Str("Pong"), End],
    );
    reads(r#"{"type":"other","id":1}"#, Ping { id: 1 });
}

#[test]
fn packed_fields_are_copied_out() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[repr(C, packed)]
    struct Header {
        #[quarvel(skip_serializing_if = "is_zero", with = "as_text")]
        flag: u8,
        len: u32,
    }
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[repr(C, packed(2))]
    struct Wide(u8, u64);
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[repr(C, packed)]
    struct Single(u32);

    round_trip(Header { flag: 1, len: 2 }, r#"{"flag":"1","len":2}"#);
    round_trip(Wide(1, 2), "[1,2]");
    round_trip(Single(1), "1");
}
