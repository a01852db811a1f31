//! Support for derived `Deserialize` implementations.

mod adjacent;
mod content;
mod flatten;
mod identifier;
mod internal;
mod missing;
mod unit;

use std::borrow::Cow;

use crate::de::{CowBytesVisitor, CowStrVisitor, Deserializer};

pub use adjacent::{
    AdjacentlyTaggedEnumVariantSeed, TagContentOtherField, TagContentOtherFieldVisitor,
    TagOrContentField, TagOrContentFieldVisitor,
};
pub use content::{
    content_as_str, Content, ContentDeserializer, ContentRefDeserializer, ContentVisitor,
};
pub use flatten::FlatMapDeserializer;
pub use identifier::{Borrowed, IdentifierDeserializer};
pub use internal::TaggedContentVisitor;
pub use missing::missing_field;
pub use unit::{InternallyTaggedUnitVisitor, UntaggedUnitVisitor};

/// Reads a `Cow<str>` field that is marked `borrow`.
pub fn borrow_cow_str<'de, D: Deserializer<'de>>(input: D) -> Result<Cow<'de, str>, D::Error> {
    input.deserialize_str(CowStrVisitor)
}

/// Reads a `Cow<[u8]>` field that is marked `borrow`.
pub fn borrow_cow_bytes<'de, D: Deserializer<'de>>(input: D) -> Result<Cow<'de, [u8]>, D::Error> {
    input.deserialize_bytes(CowBytesVisitor)
}
