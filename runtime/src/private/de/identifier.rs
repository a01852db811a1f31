//! Hands an unknown key to the catch-all variant of a `field_identifier` enum.

use super::{Content, ContentDeserializer};

/// A deserializer over one key, made by `from`.
pub type IdentifierDeserializer<'de, E> = ContentDeserializer<'de, E>;

/// Marks a name that lives as long as the input.
pub struct Borrowed<'de, T: ?Sized>(pub &'de T);

macro_rules! from_key {
    ($($key:ident: $type:ty => $content:expr;)*) => {$(
        impl<'de, E> From<$type> for IdentifierDeserializer<'de, E> {
            fn from($key: $type) -> Self {
                Self::new($content)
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
