//! The traits and support code that the output of `quarvel_derive` compiles against.
//!
//! A data type implements [`Serialize`] and [`Deserialize`], usually by deriving them. A data
//! format implements [`Serializer`] and [`Deserializer`]. Any such type works with any such format.

#![forbid(unsafe_code)]
#![warn(missing_docs)]

#[macro_use]
mod tuples;

#[macro_use]
pub mod de;
#[doc(hidden)]
mod private;
pub mod ser;

pub use de::{Deserialize, Deserializer};
pub use ser::{Serialize, Serializer};

/// For generated code only. The name holds the patch number, so that the output of another
/// version of the derive fails to compile instead of misbehaving.
#[doc(hidden)]
pub mod __private229 {
    pub use crate::private::*;
}

/// Generated code invokes this first, so that a wrong `crate` path is reported by this name.
#[doc(hidden)]
#[macro_export]
macro_rules! __require_quarvel_not_quarvel_core {
    () => {};
}
