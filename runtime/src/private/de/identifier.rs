//! Hands an unknown key to the catch-all variant of a `field_identifier` enum.

use super::{Content, ContentDeserializer};

/// A deserializer over one key.
pub type IdentifierDeserializer<'de, E> = ContentDeserializer<'de, E>;

impl<'de, E> IdentifierDeserializer<'de, E> {
    /// Not the trait's function, which generated code may not have in scope.
    pub fn from(key: impl Into<Content<'de>>) -> Self {
        Self::new(key.into())
    }
}

/// Marks a name that lives as long as the input.
pub struct Borrowed<'de, T: ?Sized>(pub &'de T);

macro_rules! from_key {
    ($($key:ident: $type:ty => $content:expr;)*) => {$(
        impl<'de> From<$type> for Content<'de> {
            fn from($key: $type) -> Self {
                $content
            }
        }
    )*};
}

from_key! {
    index: u64 => Content::U64(index);
    name: &str => Content::String(name.to_owned());
    name: &[u8] => Content::ByteBuf(name.to_vec());
    name: Borrowed<'de, str> => Content::Str(name.0);
    name: Borrowed<'de, [u8]> => Content::Bytes(name.0);
}
