//! Compact JSON.
//!
//! Units, unit structs and `None` are `null`. A unit variant is its name, and any other variant
//! `{"Name":payload}`. Bytes are an array of numbers. Integer, boolean and unit-variant keys are
//! written as strings. A struct can be read from an object or an array.

mod reader;
mod scanner;
mod writer;

use quarvel::{Deserialize, Serialize};

use crate::Result;

/// Writes `value`. Fails on a float that is not finite, and on a key that has no form as a string.
pub fn to_string<T: Serialize + ?Sized>(value: &T) -> Result<String> {
    let mut text = String::new();
    value.serialize(writer::Writer(&mut text))?;
    Ok(text)
}

/// Reads a value that makes up all of `text`. Strings without escapes are lent to it.
pub fn from_str<'de, T: Deserialize<'de>>(text: &'de str) -> Result<T> {
    let mut reader = reader::Reader::new(text);
    let value = T::deserialize(&mut reader)?;
    reader.finish()?;
    Ok(value)
}
