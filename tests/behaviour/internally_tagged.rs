//! Enums with `tag` alone.

use crate::support::*;

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[quarvel(tag = "t", rename = "message")]
enum Message {
    Quit,
    Move(Point),
    Resize {
        width: u8,
    },
    #[quarvel(rename = "env")]
    Environment(Rest),
    Ack(()),
}

#[test]
fn every_variant_round_trips() {
    for (message, text) in [
        (Message::Quit, r#"{"t":"Quit"}"#),
        (Message::Move(POINT), r#"{"t":"Move","x":1,"y":2}"#),
        (Message::Resize { width: 1 }, r#"{"t":"Resize","width":1}"#),
        (
            Message::Environment(rest([("a", 1)])),
            r#"{"t":"env","a":1}"#,
        ),
        (Message::Ack(()), r#"{"t":"Ack"}"#),
    ] {
        round_trip(message, text);
    }
}

#[test]
fn the_tag_counts_as_a_field_of_a_struct_named_after_the_enum() {
    round_trip_calls(
        Message::Quit,
        &[Struct("message", 1), Field("t"), Str("Quit"), End],
    );
    round_trip_calls(
        Message::Resize { width: 1 },
        &[
            Struct("message", 2),
            Field("t"),
            Str("Resize"),
            Field("width"),
            U8(1),
            End,
        ],
    );
}

#[test]
fn the_tag_may_stand_anywhere_or_lead_a_sequence() {
    reads(r#"{"y":2,"t":"Move","x":1}"#, Message::Move(POINT));
    reads(r#"{"unknown":1,"t":"Quit"}"#, Message::Quit);
    reads(r#"["Resize",1]"#, Message::Resize { width: 1 });
    reads(r#"["Quit"]"#, Message::Quit);
    replays(&[Map(None), Bytes(b"t"), U32(0), End], Message::Quit);
}

#[test]
fn errors_name_the_tag_or_the_variant() {
    expects::<Message>("internally tagged enum Message");
    for (text, message) in [
        (r#"{"width":1}"#, "missing field `t`"),
        ("[]", "missing field `t`"),
        (r#"{"t":"Quit","t":"Quit"}"#, "duplicate field `t`"),
        (r#"{"t":"Resize"}"#, "missing field `width`"),
        (r#"["Resize",1,2]"#, "invalid length 2, expected length 1"),
        (
            r#"{"t":"Stop"}"#,
            "unknown variant `Stop`, expected `Quit`, `Move`, `Resize`, `env` or `Ack`",
        ),
    ] {
        read_fails::<Message>(text, message);
    }
}

#[test]
fn content_without_entries_cannot_carry_the_tag() {
    #[derive(Serialize)]
    #[quarvel(tag = "t", rename = "renamed", rename_all = "lowercase")]
    enum Holder<T> {
        Held(T),
    }
    let refusal =
        |what| format!("cannot serialize Holder::Held: {what} cannot carry an internal tag");

    write_fails(Holder::Held(1), &refusal("an integer"));
    write_fails(Holder::Held("a"), &refusal("a string"));
    write_fails(Holder::Held(vec![POINT]), &refusal("a sequence"));
    write_fails(Holder::Held(Some(POINT)), &refusal("an option"));
}

#[test]
fn the_tag_is_no_unknown_field_and_other_ignores_the_content() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(tag = "t", deny_unknown_fields, expecting = "an order")]
    enum Order {
        Buy {
            count: u8,
        },
        #[quarvel(other)]
        Unknown,
    }

    expects::<Order>("an order");
    reads(r#"{"t":"Buy","count":1}"#, Order::Buy { count: 1 });
    read_fails::<Order>(
        r#"{"t":"Buy","a":1}"#,
        "unknown field `a`, expected `count`",
    );
    reads(r#"{"t":"Sell","count":1}"#, Order::Unknown);
}
