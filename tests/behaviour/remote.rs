//! Definitions that stand in for types of another module or crate.

use std::cmp::Ordering;
use std::io::ErrorKind;
use std::ops::{Bound, Range};
use std::time::Duration;

use crate::support::*;

mod foreign {
    #[derive(Debug, PartialEq)]
    pub struct Marker;

    #[derive(Debug, PartialEq)]
    pub struct Sealed<T>(T);

    impl<T> Sealed<T> {
        pub fn new(value: T) -> Self {
            Self(value)
        }

        pub fn get(&self) -> &T {
            &self.0
        }
    }

    #[derive(Debug, PartialEq)]
    #[repr(C, packed)]
    pub struct Packed(pub u8, pub u32);
}

/// Declares a wrapper that writes and reads a remote type through its definition.
macro_rules! through {
    ($definition:literal, $wrapper:ident($remote:ty)) => {
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        #[quarvel(transparent)]
        struct $wrapper(#[quarvel(with = $definition)] $remote);
    };
}

#[test]
fn public_fields_are_reached_directly() {
    #[derive(Serialize, Deserialize)]
    #[quarvel(remote = "Range")]
    struct RangeDef<T> {
        start: T,
        end: T,
    }
    #[derive(Serialize, Deserialize)]
    #[quarvel(remote = "foreign::Packed")]
    #[repr(C, packed)]
    struct PackedDef(u8, u32);
    through!("RangeDef", Span(Range<u8>));
    through!("PackedDef", Tight(foreign::Packed));

    round_trip(Span(1..2), r#"{"start":1,"end":2}"#);
    round_trip(Tight(foreign::Packed(1, 2)), "[1,2]");
}

#[test]
fn data_carries_the_local_name_and_errors_the_remote_one() {
    #[derive(Serialize, Deserialize)]
    #[quarvel(remote = "foreign::Marker")]
    struct MarkerDef;
    through!("MarkerDef", Marked(foreign::Marker));

    round_trip_calls(Marked(foreign::Marker), &[UnitStruct("MarkerDef")]);
    expects::<Marked>("unit struct Marker");
}

#[test]
fn private_fields_are_written_by_getters_and_read_by_conversion() {
    #[derive(Serialize, Deserialize)]
    #[quarvel(remote = "Duration")]
    struct DurationDef {
        #[quarvel(getter = "Duration::as_secs")]
        secs: u64,
        #[quarvel(getter = "Duration::subsec_nanos")]
        nanos: u32,
    }
    impl From<DurationDef> for Duration {
        fn from(parts: DurationDef) -> Self {
            Self::new(parts.secs, parts.nanos)
        }
    }
    through!("DurationDef", Timeout(Duration));

    round_trip(Timeout(Duration::new(1, 2)), r#"{"secs":1,"nanos":2}"#);
    reads("[1,2]", Timeout(Duration::new(1, 2)));
}

#[test]
fn a_getter_may_lend_the_field_of_a_generic_newtype() {
    #[derive(Serialize, Deserialize)]
    #[quarvel(remote = "foreign::Sealed")]
    struct SealedDef<T>(#[quarvel(getter = "foreign::Sealed::get")] T);
    impl<T> From<SealedDef<T>> for foreign::Sealed<T> {
        fn from(definition: SealedDef<T>) -> Self {
            Self::new(definition.0)
        }
    }
    through!("SealedDef", Secret(foreign::Sealed<u8>));

    round_trip(Secret(foreign::Sealed::new(1)), "1");
}

#[test]
fn enums_may_fix_the_arguments_of_the_remote_type() {
    #[derive(Serialize, Deserialize)]
    #[quarvel(remote = "Bound<u8>", tag = "t", content = "c")]
    enum BoundDef {
        Included(u8),
        Excluded(u8),
        Unbounded,
    }
    through!("BoundDef", Limit(Bound<u8>));

    round_trip(Limit(Bound::Excluded(1)), r#"{"t":"Excluded","c":1}"#);
    round_trip(Limit(Bound::Unbounded), r#"{"t":"Unbounded"}"#);
}

#[test]
fn a_skipped_variant_is_reported_under_the_remote_name() {
    #[derive(Serialize, Deserialize)]
    #[quarvel(remote = "std::cmp::Ordering")]
    enum OrderingDef {
        Less,
        #[quarvel(skip)]
        Equal,
        Greater,
    }
    through!("OrderingDef", Order(Ordering));

    round_trip_calls(
        Order(Ordering::Greater),
        &[UnitVariant("OrderingDef", 2, "Greater")],
    );
    write_fails(
        Order(Ordering::Equal),
        "the enum variant Ordering::Equal cannot be serialized",
    );
}

#[test]
fn a_non_exhaustive_enum_refuses_the_variants_that_it_lacks() {
    #[derive(Serialize, Deserialize)]
    #[quarvel(remote = "ErrorKind")]
    #[non_exhaustive]
    enum ErrorKindDef {
        NotFound,
    }
    through!("ErrorKindDef", Failure(ErrorKind));

    round_trip(Failure(ErrorKind::NotFound), r#""NotFound""#);
    let name = std::any::type_name::<ErrorKind>();
    write_fails(
        Failure(ErrorKind::TimedOut),
        &format!("an unrecognized variant of {name} cannot be serialized"),
    );
}
