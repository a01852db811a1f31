//! A value as the list of calls that it makes to its serializer.
//!
//! ```
//! use quarvel_testkit::calls::{self, Call::*, Request};
//!
//! let written = [Tuple(2), U8(1), SomeValue, Str("a"), End];
//! assert_eq!(calls::record(&(1u8, Some("a")))?, written);
//! assert_eq!(calls::replay::<(u8, Option<&str>)>(&written)?, (1, Some("a")));
//! assert_eq!(calls::requests::<(u8, Option<&str>)>(&written), [Request::Tuple(2)]);
//! # Ok::<(), quarvel_testkit::Error>(())
//! ```

mod recorder;
mod replayer;

use quarvel::{Deserialize, Serialize};

use crate::Result;
use replayer::Replayer;

type Name = &'static str;
type Names = &'static [Name];

/// One call, named after the `Serializer` method and holding its arguments. Those of a variant are
/// the enum's name, the index and the variant's name. Whatever has a length is closed by `End`.
///
/// No variant clashes with the prelude, so `use Call::*` is safe.
#[derive(Clone, Copy, Debug, PartialEq)]
#[allow(missing_docs)]
pub enum Call {
    Bool(bool),
    I8(i8),
    I16(i16),
    I32(i32),
    I64(i64),
    U8(u8),
    U16(u16),
    U32(u32),
    U64(u64),
    F32(f32),
    F64(f64),
    Char(char),
    /// Replayed as borrowed.
    Str(&'static str),
    /// Replayed as borrowed.
    Bytes(&'static [u8]),
    /// For replay only: a string that cannot be borrowed.
    TransientStr(&'static str),
    /// For replay only: bytes that cannot be borrowed.
    TransientBytes(&'static [u8]),
    /// `None`.
    NoValue,
    /// `Some`; the value follows.
    SomeValue,
    Unit,
    UnitStruct(Name),
    UnitVariant(Name, u32, Name),
    /// The value follows.
    NewtypeStruct(Name),
    /// The value follows.
    NewtypeVariant(Name, u32, Name),
    Seq(Option<usize>),
    Tuple(usize),
    TupleStruct(Name, usize),
    TupleVariant(Name, u32, Name, usize),
    /// Keys and values follow in turn.
    Map(Option<usize>),
    Struct(Name, usize),
    StructVariant(Name, u32, Name, usize),
    /// A field's name; its value follows. For replay, any other key may stand in its place.
    Field(Name),
    /// A field that was left out. Replay passes over it.
    Skip(Name),
    End,
}

/// A `Deserializer` hint that carries names or a length, with its arguments. The payload of a
/// tuple variant shows as a `Tuple`, and that of a struct variant as a `Struct` named `""`.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
#[allow(missing_docs)]
pub enum Request {
    UnitStruct(Name),
    NewtypeStruct(Name),
    Tuple(usize),
    TupleStruct(Name, usize),
    Struct(Name, Names),
    Enum(Name, Names),
}

/// The calls that `value` makes. Fails if it announces one length and writes another.
///
/// Recorded strings and bytes are leaked, so that expected lists can be plain literals.
pub fn record<T: Serialize + ?Sized>(value: &T) -> Result<Vec<Call>> {
    let mut calls = Vec::new();
    value.serialize(recorder::Recorder(&mut calls))?;
    Ok(calls)
}

/// Reads a value that uses up `calls`. Type names, indexes and lengths in them are not consulted.
///
/// A variant is found by its name. To present it by index or as bytes, write a map of one entry:
/// `[Map(None), U32(1), Unit, End]`.
pub fn replay<'de, T: Deserialize<'de>>(calls: &[Call]) -> Result<T> {
    let mut replayer = Replayer::new(calls);
    let value = T::deserialize(&mut replayer)?;
    replayer.finish()?;
    Ok(value)
}

/// What `T` asks for while it reads `calls`, up to its success or failure. An empty list is
/// therefore enough to see the outermost request.
pub fn requests<'de, T: Deserialize<'de>>(calls: &[Call]) -> Vec<Request> {
    let mut replayer = Replayer::new(calls);
    let _ = T::deserialize(&mut replayer);
    replayer.requests
}
