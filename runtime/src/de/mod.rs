//! Reading: a [`Deserialize`] type tells a [`Deserializer`] what it expects, and the deserializer
//! shows a [`Visitor`] what the input holds.
//!
//! Throughout, `'de` is the lifetime of the input, from which values may borrow.

#[macro_use]
mod macros;

pub(crate) mod absence;
mod access;
#[doc(hidden)]
pub(crate) mod content;
mod deserializer;
mod error;
mod ignored;
mod impls;
mod text_key;
mod variant;
mod visitor;

use std::marker::PhantomData;

pub use access::{EnumAccess, MapAccess, SeqAccess, VariantAccess};
pub use deserializer::Deserializer;
pub use error::{Error, Expected, Unexpected};
pub use ignored::IgnoredAny;
pub(crate) use impls::{read_elements, CowBytesVisitor, CowStrVisitor};
pub use text_key::TextKey;
pub use variant::Variant;
pub use visitor::Visitor;

/// A value that can be read from any format.
pub trait Deserialize<'de>: Sized {
    /// Reads one value.
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error>;
}

/// Like [`Deserialize`], for reading that depends on something known only at run time.
pub trait DeserializeSeed<'de>: Sized {
    /// What is read.
    type Value;

    /// Reads one value.
    fn deserialize<D: Deserializer<'de>>(self, deserializer: D) -> Result<Self::Value, D::Error>;
}

/// The seed that knows nothing but the type to read.
impl<'de, T: Deserialize<'de>> DeserializeSeed<'de> for PhantomData<T> {
    type Value = T;

    fn deserialize<D: Deserializer<'de>>(self, deserializer: D) -> Result<T, D::Error> {
        T::deserialize(deserializer)
    }
}
