//! The default representation of enums.

use crate::support::*;

#[derive(Serialize, Deserialize, Debug, PartialEq)]
enum Shape {
    Dot,
    Circle(u8),
    Line(u8, u8),
    Square { side: u8 },
    NoElements(),
    NoFields {},
}

#[test]
fn every_variant_round_trips() {
    for (shape, text) in [
        (Shape::Dot, r#""Dot""#),
        (Shape::Circle(1), r#"{"Circle":1}"#),
        (Shape::Line(1, 2), r#"{"Line":[1,2]}"#),
        (Shape::Square { side: 1 }, r#"{"Square":{"side":1}}"#),
        (Shape::NoElements(), r#"{"NoElements":[]}"#),
        (Shape::NoFields {}, r#"{"NoFields":{}}"#),
    ] {
        round_trip(shape, text);
    }
    reads(r#"{"Dot":null}"#, Shape::Dot);
    reads(r#"{"Square":[1]}"#, Shape::Square { side: 1 });
}

#[test]
fn the_writer_is_told_names_indexes_and_lengths() {
    round_trip_calls(Shape::Dot, &[UnitVariant("Shape", 0, "Dot")]);
    round_trip_calls(
        Shape::Circle(1),
        &[NewtypeVariant("Shape", 1, "Circle"), U8(1)],
    );
    round_trip_calls(
        Shape::Line(1, 2),
        &[TupleVariant("Shape", 2, "Line", 2), U8(1), U8(2), End],
    );
    let square = StructVariant("Shape", 3, "Square", 1);
    round_trip_calls(
        Shape::Square { side: 1 },
        &[square, Field("side"), U8(1), End],
    );
}

#[test]
fn the_reader_is_told_the_length_or_the_fields_of_the_payload() {
    let payload = |name| requests::<Shape>(&[Map(None), Str(name)])[1];
    assert_eq!(payload("Line"), Request::Tuple(2));
    assert_eq!(payload("Square"), Request::Struct("", &["side"]));
}

#[test]
fn errors_name_the_variant() {
    expects::<Shape>("enum Shape");
    for (text, message) in [
        (
            r#""Circle""#,
            "invalid type: unit variant, expected newtype variant",
        ),
        (r#"{"Dot":1}"#, "invalid type: integer `1`, expected unit"),
        (
            r#"{"Line":[1]}"#,
            "invalid length 1, expected tuple variant Shape::Line with 2 elements",
        ),
        (
            r#"{"Square":1}"#,
            "invalid type: integer `1`, expected struct variant Shape::Square",
        ),
        (r#"{"Square":{}}"#, "missing field `side`"),
    ] {
        read_fails::<Shape>(text, message);
    }
}

#[test]
fn container_attributes_reach_the_variants() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(expecting = "an event", deny_unknown_fields)]
    enum Event {
        Key { code: u8 },
    }

    expects::<Event>("an event");
    read_fails::<Event>(r#"{"Key":[]}"#, "invalid length 0, expected an event");
    read_fails::<Event>(r#"{"Key":{"a":1}}"#, "unknown field `a`, expected `code`");
    read_fails::<Event>(r#""Tap""#, "unknown variant `Tap`, expected `Key`");
}

#[test]
fn an_enum_without_variants_refuses_everything() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    enum Never {}

    round_trip(None::<Never>, "null");
    read_fails::<Never>(r#""A""#, "unknown variant `A`, expected no variants");
}

#[test]
fn other_receives_unknown_names_and_indexes() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    enum Level {
        Low,
        #[quarvel(other)]
        Unknown,
    }

    round_trip(Level::Low, r#""Low""#);
    round_trip(Level::Unknown, r#""Unknown""#);
    reads(r#""High""#, Level::Unknown);
    replays(&[Map(None), U32(9), Unit, End], Level::Unknown);
}
