//! Recording and replaying calls.

use std::collections::BTreeMap;

use quarvel::de::IgnoredAny;
use quarvel::ser::SerializeStruct;
use quarvel::{Serialize, Serializer};
use quarvel_testkit::calls::{record, replay, Call::*};

/// Announces the given length, writes one field and skips another.
struct Announcing(usize);

impl Serialize for Announcing {
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        let mut fields = serializer.serialize_struct("S", self.0)?;
        fields.serialize_field("a", &1i16)?;
        fields.skip_field("b")?;
        fields.end()
    }
}

#[test]
fn announced_lengths_are_checked_without_skipped_fields() {
    let calls = record(&Announcing(1)).unwrap();
    assert_eq!(calls, [Struct("S", 1), Field("a"), I16(1), Skip("b"), End]);
    assert_eq!(replay(&calls), Ok(BTreeMap::from([("a", 1u64)])));

    let error = record(&Announcing(2)).unwrap_err();
    assert_eq!(
        error.to_string(),
        r#"announced Struct("S", 2), but wrote 1"#
    );
}

#[test]
fn a_length_in_the_input_reserves_nothing() {
    assert_eq!(replay(&[Seq(Some(usize::MAX)), U8(1), End]), Ok(vec![1u64]));
}

#[test]
fn infinity_is_no_overflow() {
    assert_eq!(replay(&[F32(f32::INFINITY)]), Ok(f32::INFINITY));
    assert_eq!(replay(&[F64(f64::NEG_INFINITY)]), Ok(f32::NEG_INFINITY));
}

#[test]
fn transient_data_cannot_be_borrowed() {
    assert_eq!(replay(&[Bytes(b"a")]), Ok(&b"a"[..]));
    assert!(replay::<&[u8]>(&[TransientBytes(b"a")]).is_err());
    assert!(replay::<&str>(&[TransientStr("a")]).is_err());
    assert!(replay::<String>(&[TransientBytes(b"\xff")]).is_err());
}

#[test]
fn every_kind_of_variant_can_be_ignored() {
    for calls in [
        &[UnitVariant("E", 0, "V")][..],
        &[NewtypeVariant("E", 0, "V"), SomeValue, Unit],
        &[TupleVariant("E", 0, "V", 1), NoValue, End],
        &[StructVariant("E", 0, "V", 1), Field("a"), Char('a'), End],
    ] {
        assert_eq!(replay(calls), Ok(IgnoredAny));
    }
}

#[test]
fn calls_must_be_used_up_exactly() {
    for (calls, message) in [
        (&[Tuple(1), U8(1)][..], "the calls end too early"),
        (&[Tuple(2), U8(1), U8(2), End], "expected End, found U8(2)"),
        (&[Tuple(1), U8(1), End, Unit], "trailing call Unit"),
        (&[End], "expected a value, found End"),
    ] {
        assert_eq!(replay::<(u8,)>(calls).unwrap_err().to_string(), message);
    }
}
