//! The names and assertions that all modules share.

use std::collections::BTreeMap;
use std::fmt::Debug;

pub use quarvel::{Deserialize, Deserializer, Serialize, Serializer};
pub use quarvel_derive::{Deserialize, Serialize};
pub use quarvel_testkit::calls::{record, replay, requests, Call, Call::*, Request};
pub use quarvel_testkit::json;

/// A value that can be written, read from input that lives for `'de`, and compared.
pub trait Data<'de>: Serialize + Deserialize<'de> + PartialEq + Debug {}

impl<'de, T: Serialize + Deserialize<'de> + PartialEq + Debug> Data<'de> for T {}

/// Can be neither written nor read, so code that demands either of it does not compile.
#[derive(Debug, Default, PartialEq)]
pub struct Opaque;

#[derive(Serialize, Deserialize, Clone, Copy, Debug, Default, PartialEq)]
pub struct Point {
    pub x: u8,
    pub y: u8,
}

pub const POINT: Point = Point { x: 1, y: 2 };

pub type Rest = BTreeMap<String, u8>;

pub fn rest<const N: usize>(entries: [(&str, u8); N]) -> Rest {
    entries.map(|(key, value)| (key.to_owned(), value)).into()
}

#[track_caller]
pub fn writes<T: Serialize + ?Sized>(value: &T, text: &str) {
    assert_eq!(json::to_string(value).as_deref(), Ok(text));
}

#[track_caller]
pub fn reads<'de, T: Deserialize<'de> + PartialEq + Debug>(text: &'de str, value: T) {
    assert_eq!(json::from_str(text), Ok(value), "{text}");
}

#[track_caller]
pub fn replays<'de, T: Deserialize<'de> + PartialEq + Debug>(calls: &[Call], value: T) {
    assert_eq!(replay(calls), Ok(value), "{calls:?}");
}

/// Also goes through recorded calls, which checks every announced length.
#[track_caller]
pub fn round_trip<'de>(value: impl Data<'de>, text: &'de str) {
    writes(&value, text);
    assert_eq!(json::from_str(text).as_ref(), Ok(&value), "{text}");
    replays(&record(&value).unwrap(), value);
}

#[track_caller]
pub fn round_trip_calls<'de>(value: impl Data<'de>, calls: &[Call]) {
    assert_eq!(record(&value).as_deref(), Ok(calls));
    replays(calls, value);
}

#[track_caller]
pub fn write_fails(value: impl Serialize, message: &str) {
    assert_eq!(json::to_string(&value).unwrap_err().to_string(), message);
}

#[track_caller]
pub fn read_fails<'de, T: Deserialize<'de> + Debug>(text: &'de str, message: &str) {
    let error = json::from_str::<T>(text).unwrap_err();
    assert_eq!(error.to_string(), message, "{text}");
}

#[track_caller]
pub fn replay_fails<'de, T: Deserialize<'de> + Debug>(calls: &[Call], message: &str) {
    let error = replay::<T>(calls).unwrap_err();
    assert_eq!(error.to_string(), message, "{calls:?}");
}

/// Checks how `T` describes itself when it meets the wrong kind of value.
#[track_caller]
pub fn expects<'de, T: Deserialize<'de> + Debug>(expectation: &str) {
    let message = format!("invalid type: boolean `true`, expected {expectation}");
    replay_fails::<T>(&[Bool(true)], &message);
}

/// A `with` module that writes a number as a string.
pub mod as_text {
    use quarvel::de::Error;
    use quarvel::{Deserialize, Deserializer, Serializer};

    pub fn serialize<S: Serializer>(number: &u8, out: S) -> Result<S::Ok, S::Error> {
        out.serialize_str(&number.to_string())
    }

    pub fn deserialize<'de, D: Deserializer<'de>>(input: D) -> Result<u8, D::Error> {
        String::deserialize(input)?.parse().map_err(Error::custom)
    }
}

pub fn seven() -> u8 {
    7
}

pub fn is_zero(number: &u8) -> bool {
    *number == 0
}
