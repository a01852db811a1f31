//! Writing: a [`Serialize`] value describes itself to a [`Serializer`].

mod compound;
mod impls;
mod serializer;

use std::fmt::{Debug, Display};

pub use compound::{
    Compound, SerializeMap, SerializeSeq, SerializeStruct, SerializeStructVariant, SerializeTuple,
    SerializeTupleStruct, SerializeTupleVariant,
};
pub use serializer::Serializer;

/// A value that can be written in any format.
pub trait Serialize {
    /// Describes `self` by calling the one method of `serializer` that fits its shape.
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error>;
}

/// The error type of a [`Serializer`].
pub trait Error: Sized + Debug + Display {
    /// An error with the given text.
    fn custom<T: Display>(message: T) -> Self;
}
