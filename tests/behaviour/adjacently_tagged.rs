//! Enums with `tag` and `content`.

use crate::support::*;

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[quarvel(tag = "t", content = "c", rename = "op")]
enum Op {
    Halt,
    Push(u8),
    Peek(Option<u8>),
    Swap(u8, u8),
    Jump { to: u8 },
}

#[derive(Deserialize, Debug, PartialEq)]
#[quarvel(tag = "t", content = "c", deny_unknown_fields)]
enum Strict {
    Push(u8),
}

#[test]
fn every_variant_round_trips() {
    for (op, text) in [
        (Op::Halt, r#"{"t":"Halt"}"#),
        (Op::Push(1), r#"{"t":"Push","c":1}"#),
        (Op::Peek(None), r#"{"t":"Peek","c":null}"#),
        (Op::Swap(1, 2), r#"{"t":"Swap","c":[1,2]}"#),
        (Op::Jump { to: 1 }, r#"{"t":"Jump","c":{"to":1}}"#),
    ] {
        round_trip(op, text);
    }
}

#[test]
fn the_tag_is_a_unit_variant_and_struct_content_is_named_after_the_variant() {
    round_trip_calls(
        Op::Halt,
        &[
            Struct("op", 1),
            Field("t"),
            UnitVariant("op", 0, "Halt"),
            End,
        ],
    );
    let tag = [Struct("op", 2), Field("t"), UnitVariant("op", 4, "Jump")];
    let content = [Field("c"), Struct("Jump", 1), Field("to"), U8(1), End, End];
    round_trip_calls(Op::Jump { to: 1 }, &[&tag[..], &content].concat());
}

#[test]
fn the_tag_is_requested_under_the_name_as_written() {
    let variants = &["Halt", "Push", "Peek", "Swap", "Jump"];
    assert_eq!(
        requests::<Op>(&[Map(None), Field("t")]),
        [
            Request::Struct("op", &["t", "c"]),
            Request::Enum("Op", variants)
        ]
    );
}

/// An object with an entry for each letter: the tag, the content, or an unknown key.
fn object(keys: &str) -> String {
    let entry = |key| match key {
        'T' => r#""t":"Push""#,
        'C' => r#""c":1"#,
        _ => r#""x":[0]"#,
    };
    format!("{{{}}}", Vec::from_iter(keys.chars().map(entry)).join(","))
}

#[test]
fn tag_and_content_come_in_either_order() {
    for keys in ["TC", "CT"] {
        reads(&object(keys), Op::Push(1));
        reads(&object(keys), Strict::Push(1));
    }
    reads(r#"{"c":{"to":1},"t":"Jump"}"#, Op::Jump { to: 1 });
    reads(r#"{"c":null,"t":"Halt"}"#, Op::Halt);
}

#[test]
fn every_other_order_is_a_missing_or_duplicate_field() {
    for (keys, message) in [
        ("", "missing field `t`"),
        ("C", "missing field `t`"),
        ("T", "missing field `c`"),
        ("TT", "duplicate field `t`"),
        ("TCT", "duplicate field `t`"),
        ("CTT", "duplicate field `t`"),
        ("CC", "duplicate field `c`"),
        ("TCC", "duplicate field `c`"),
        ("CTC", "duplicate field `c`"),
    ] {
        read_fails::<Op>(&object(keys), message);
        read_fails::<Strict>(&object(keys), message);
    }
}

#[test]
fn unknown_keys_are_skipped_or_denied_anywhere() {
    for keys in ["xTC", "TxC", "TCx", "xxCxxTxx"] {
        reads(&object(keys), Op::Push(1));
        read_fails::<Strict>(&object(keys), "unknown field `x`, expected `t` or `c`");
    }
}

#[test]
fn only_units_and_options_do_without_content() {
    reads(r#"{"t":"Peek"}"#, Op::Peek(None));
    read_fails::<Op>(r#"{"t":"Swap"}"#, "missing field `c`");
    read_fails::<Op>(r#"{"t":"Jump"}"#, "missing field `c`");
    read_fails::<Op>(
        r#"{"t":"Halt","c":1}"#,
        "invalid type: integer `1`, expected unit variant Op::Halt",
    );
}

#[test]
fn a_sequence_holds_the_tag_and_then_the_content() {
    reads(r#"["Swap",[1,2]]"#, Op::Swap(1, 2));
    read_fails::<Op>("[]", "invalid length 0, expected adjacently tagged enum Op");
    read_fails::<Op>(
        r#"["Halt"]"#,
        "invalid length 1, expected adjacently tagged enum Op",
    );
}

#[test]
fn keys_and_tags_may_be_indexes_or_bytes() {
    replays(&[Map(None), U8(1), U8(9), U8(0), U32(1), End], Op::Push(9));
    replays(&[Map(None), Bytes(b"t"), Bytes(b"Halt"), End], Op::Halt);
    replay_fails::<Strict>(
        &[Map(None), U8(2)],
        "invalid value: integer `2`, expected field index 0 <= i < 2",
    );
}

#[test]
fn a_newtype_with_a_skipped_field_reads_its_own_output() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(tag = "t", content = "c")]
    enum Cached {
        Plain(#[quarvel(skip)] u8),
        Foreign(#[quarvel(skip)] Opaque),
        Made(#[quarvel(skip, default = "seven")] u8),
        #[quarvel(other)]
        Unknown,
    }

    round_trip(Cached::Plain(0), r#"{"t":"Plain"}"#);
    round_trip(Cached::Foreign(Opaque), r#"{"t":"Foreign"}"#);
    round_trip(Cached::Made(7), r#"{"t":"Made"}"#);
    reads(r#"{"t":"Made","c":null}"#, Cached::Made(7));
    reads(r#"{"t":"New"}"#, Cached::Unknown);
}
