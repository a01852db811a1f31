//! The wording of errors, shared by all formats.

use std::fmt::{self, Debug, Display};

use super::absence::{Attempt, Classified};
use super::Visitor;

/// The error type of a [`Deserializer`](super::Deserializer).
pub trait Error: Sized + Debug + Display {
    /// An error with the given text.
    fn custom<T: Display>(message: T) -> Self;

    /// The input holds the wrong kind of value.
    fn invalid_type(found: Unexpected, expected: &dyn Expected) -> Self {
        Self::custom(format_args!("invalid type: {found}, expected {expected}"))
    }

    /// The input holds the right kind of value, but not an acceptable one.
    fn invalid_value(found: Unexpected, expected: &dyn Expected) -> Self {
        Self::custom(format_args!("invalid value: {found}, expected {expected}"))
    }

    /// A sequence or map of `len` items is too short or too long.
    fn invalid_length(len: usize, expected: &dyn Expected) -> Self {
        Self::custom(format_args!("invalid length {len}, expected {expected}"))
    }

    /// The input names a variant that the enum lacks.
    fn unknown_variant(variant: &str, known: &[&str]) -> Self {
        unknown("variant", variant, known)
    }

    /// The input names a field that the struct lacks.
    fn unknown_field(field: &str, known: &[&str]) -> Self {
        unknown("field", field, known)
    }

    /// The input lacks a required field.
    fn missing_field(field: &'static str) -> Self {
        Self::custom(format_args!("missing field `{field}`"))
    }

    /// The input holds a field twice.
    fn duplicate_field(field: &'static str) -> Self {
        Self::custom(format_args!("duplicate field `{field}`"))
    }

    /// The input lacks the entry of a flattened enum. Formats never override this.
    #[doc(hidden)]
    fn missing_variant(name: &str) -> Self {
        Self::custom(format_args!(
            "no key names a variant of flattened enum {name}"
        ))
    }

    /// Runs an attempt, and tells what kind its error is. Formats never override this.
    #[doc(hidden)]
    fn classify<A: Attempt>(attempt: A) -> Result<A::Value, Classified<Self>> {
        attempt.run()
    }
}

fn unknown<E: Error>(kind: &str, name: &str, known: &[&str]) -> E {
    let choices = match known {
        [] => format!("no {kind}s"),
        [only] => format!("`{only}`"),
        [others @ .., last] => format!("`{}` or `{last}`", others.join("`, `")),
    };
    E::custom(format_args!("unknown {kind} `{name}`, expected {choices}"))
}

/// What the input holds instead of what was expected.
#[derive(Clone, Copy, Debug, PartialEq)]
pub enum Unexpected<'a> {
    /// This boolean.
    Bool(bool),
    /// This signed integer.
    Signed(i64),
    /// This unsigned integer.
    Unsigned(u64),
    /// This float.
    Float(f64),
    /// This string or character.
    Str(&'a str),
    /// This byte string.
    Bytes(&'a [u8]),
    /// A unit or unit struct.
    Unit,
    /// `None` or `Some`.
    Option,
    /// A newtype struct.
    NewtypeStruct,
    /// A sequence or tuple.
    Seq,
    /// A map or struct.
    Map,
    /// An enum value.
    Enum,
    /// Something else, described by a noun phrase.
    Other(&'a str),
}

impl Display for Unexpected<'_> {
    fn fmt(&self, f: &mut fmt::Formatter) -> fmt::Result {
        match self {
            Self::Bool(value) => write!(f, "boolean `{value}`"),
            Self::Signed(value) => write!(f, "integer `{value}`"),
            Self::Unsigned(value) => write!(f, "integer `{value}`"),
            Self::Float(value) => write!(f, "float `{value:?}`"),
            Self::Str(text) => write!(f, "string {text:?}"),
            Self::Bytes(bytes) => write!(f, "bytes \"{}\"", bytes.escape_ascii()),
            Self::Unit => f.write_str("unit"),
            Self::Option => f.write_str("option"),
            Self::NewtypeStruct => f.write_str("newtype struct"),
            Self::Seq => f.write_str("sequence"),
            Self::Map => f.write_str("map"),
            Self::Enum => f.write_str("enum"),
            Self::Other(what) => f.write_str(what),
        }
    }
}

/// Something that can say what was expected: a text, or a visitor.
pub trait Expected {
    /// Completes the phrase "expected ...".
    fn describe(&self, formatter: &mut fmt::Formatter) -> fmt::Result;
}

impl Expected for &str {
    fn describe(&self, formatter: &mut fmt::Formatter) -> fmt::Result {
        formatter.write_str(self)
    }
}

impl<'de, V: Visitor<'de>> Expected for V {
    fn describe(&self, formatter: &mut fmt::Formatter) -> fmt::Result {
        self.expecting(formatter)
    }
}

impl Display for dyn Expected + '_ {
    fn fmt(&self, formatter: &mut fmt::Formatter) -> fmt::Result {
        self.describe(formatter)
    }
}
