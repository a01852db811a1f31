//! Fields and variants that are left out, and how the others are then counted.

use crate::support::*;

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Record {
    #[quarvel(skip)]
    cache: Opaque,
    #[quarvel(skip_serializing)]
    secret: u8,
    #[quarvel(skip_deserializing)]
    derived: u8,
    #[quarvel(skip_serializing_if = "Option::is_none")]
    note: Option<u8>,
}

fn sample(secret: u8, derived: u8, note: Option<u8>) -> Record {
    Record {
        cache: Opaque,
        secret,
        derived,
        note,
    }
}

#[test]
fn only_a_conditional_skip_is_reported_to_the_writer() {
    assert_eq!(
        record(&sample(1, 2, None)).unwrap(),
        [
            Struct("Record", 1),
            Field("derived"),
            U8(2),
            Skip("note"),
            End
        ]
    );
    assert_eq!(
        record(&sample(1, 2, Some(3))).unwrap()[0],
        Struct("Record", 2)
    );
}

#[test]
fn fields_that_are_not_read_have_no_name_and_no_position() {
    assert_eq!(
        requests::<Record>(&[]),
        [Request::Struct("Record", &["secret", "note"])]
    );
    reads(r#"{"secret":1,"derived":2}"#, sample(1, 0, None));
    reads("[1,3]", sample(1, 0, Some(3)));
    replays(
        &[Map(None), U8(0), U8(1), U8(1), NoValue, End],
        sample(1, 0, None),
    );
    read_fails::<Record>(
        "[1]",
        "invalid length 1, expected struct Record with 2 elements",
    );
}

#[test]
fn tuple_structs_close_the_gaps() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Gaps(
        u8,
        #[quarvel(skip)] Opaque,
        #[quarvel(default, skip_serializing_if = "is_zero")] u8,
    );

    round_trip(Gaps(1, Opaque, 3), "[1,3]");
    round_trip_calls(Gaps(1, Opaque, 0), &[TupleStruct("Gaps", 1), U8(1), End]);
    assert_eq!(requests::<Gaps>(&[]), [Request::TupleStruct("Gaps", 2)]);
}

#[test]
fn a_newtype_struct_keeps_its_only_field() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Kept(#[quarvel(skip)] u8);

    round_trip(Kept(1), "1");
}

macro_rules! variants_with_skips {
    ($($name:ident($($representation:tt)*);)*) => {$(
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        #[quarvel($($representation)*)]
        enum $name {
            Newtype(#[quarvel(skip)] Opaque),
            Named {
                #[quarvel(default, skip_serializing_if = "is_zero")]
                a: u8,
                #[quarvel(skip)]
                b: Opaque,
            },
        }
    )*};
}

variants_with_skips! {
    External();
    Internal(tag = "t");
    Adjacent(tag = "t", content = "c");
    Untagged(untagged);
}

#[test]
fn a_newtype_variant_without_its_field_is_a_unit_variant() {
    round_trip_calls(
        External::Newtype(Opaque),
        &[UnitVariant("External", 0, "Newtype")],
    );
    round_trip(Internal::Newtype(Opaque), r#"{"t":"Newtype"}"#);
    round_trip(Untagged::Newtype(Opaque), "null");
}

#[test]
fn fields_of_variants_are_skipped_in_every_representation() {
    round_trip_calls(
        External::Named { a: 0, b: Opaque },
        &[StructVariant("External", 1, "Named", 0), Skip("a"), End],
    );
    round_trip(Internal::Named { a: 0, b: Opaque }, r#"{"t":"Named"}"#);
    round_trip(
        Adjacent::Named { a: 1, b: Opaque },
        r#"{"t":"Named","c":{"a":1}}"#,
    );
    round_trip(Untagged::Named { a: 0, b: Opaque }, "{}");
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
enum Job {
    Idle,
    #[quarvel(skip, rename = "running")]
    Running(Opaque),
    Done(#[quarvel(skip)] Opaque, u8),
}

#[test]
fn a_skipped_variant_is_an_error_both_ways() {
    write_fails(
        Job::Running(Opaque),
        "the enum variant Job::Running cannot be serialized",
    );
    read_fails::<Job>(
        r#"{"running":null}"#,
        "unknown variant `running`, expected `Idle` or `Done`",
    );
}

#[test]
fn indexes_are_written_counting_skipped_variants_and_read_without_them() {
    round_trip_calls(
        Job::Done(Opaque, 9),
        &[TupleVariant("Job", 2, "Done", 1), U8(9), End],
    );
    replays(
        &[Map(None), U32(1), Tuple(1), U8(9), End, End],
        Job::Done(Opaque, 9),
    );
    replay_fails::<Job>(
        &[Map(None), U32(2)],
        "invalid value: integer `2`, expected variant index 0 <= i < 2",
    );
}

#[test]
fn an_enum_may_skip_reading_all_its_variants() {
    macro_rules! check {
        (($($representation:tt)*), $text:literal, $message:literal) => {{
            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            #[quarvel($($representation)*)]
            enum WriteOnly {
                #[quarvel(skip_deserializing)]
                A,
            }
            writes(&WriteOnly::A, $text);
            read_fails::<WriteOnly>($text, $message);
        }};
    }

    check!((), r#""A""#, "unknown variant `A`, expected no variants");
    check!(
        (tag = "t"),
        r#"{"t":"A"}"#,
        "unknown variant `A`, expected no variants"
    );
    check!(
        (tag = "t", content = "c"),
        r#"{"t":"A"}"#,
        "unknown variant `A`, expected no variants"
    );
    check!(
        (untagged),
        "null",
        "data did not match any variant of untagged enum WriteOnly"
    );
}
