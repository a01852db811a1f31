//! Data formats for quarvel's tests and examples.
//!
//! [`json`] is easy to read. [`calls`] shows what JSON hides: type names, variant indexes,
//! announced lengths, skipped fields, and keys that are not strings.

#![forbid(unsafe_code)]
#![warn(missing_docs)]

pub mod calls;
pub mod json;

use std::fmt::{self, Display};

/// The error of both formats, in both directions: just its text.
#[derive(Clone, Debug, PartialEq, Eq)]
pub struct Error(String);

/// The result of writing or reading.
pub type Result<T> = std::result::Result<T, Error>;

impl Error {
    fn new(message: impl Display) -> Self {
        Self(message.to_string())
    }
}

impl Display for Error {
    fn fmt(&self, f: &mut fmt::Formatter) -> fmt::Result {
        f.write_str(&self.0)
    }
}

impl std::error::Error for Error {}

impl quarvel::ser::Error for Error {
    fn custom<T: Display>(message: T) -> Self {
        Self::new(message)
    }
}

impl quarvel::de::Error for Error {
    fn custom<T: Display>(message: T) -> Self {
        Self::new(message)
    }
}
