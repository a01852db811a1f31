//! The keys and the tag of an adjacently tagged enum.

use std::fmt;
use std::marker::PhantomData;

use super::IdentifierDeserializer;
use crate::de::{
    Deserialize, DeserializeSeed, Deserializer, EnumAccess, Error, Unexpected, VariantAccess,
    Visitor,
};

pub enum TagOrContentField {
    Tag,
    Content,
}

pub enum TagContentOtherField {
    Tag,
    Content,
    Other,
}

/// Declares the seed of a key. `$other` is the result for a key that is neither of the two, given
/// a function that makes the error for it.
macro_rules! key_seed {
    ($(#[$doc:meta])* $seed:ident => $key:ident, |$error:pat_param| $other:expr) => {
        $(#[$doc])*
        pub struct $seed {
            pub tag: &'static str,
            pub content: &'static str,
        }

        impl $seed {
            fn key_at<E>(position: Option<u64>, $error: impl FnOnce() -> E) -> Result<$key, E> {
                match position {
                    Some(0) => Ok($key::Tag),
                    Some(1) => Ok($key::Content),
                    _ => $other,
                }
            }
        }

        impl<'de> DeserializeSeed<'de> for $seed {
            type Value = $key;

            fn deserialize<D: Deserializer<'de>>(self, input: D) -> Result<$key, D::Error> {
                input.deserialize_identifier(self)
            }
        }

        impl Visitor<'_> for $seed {
            type Value = $key;
            expecting!("field identifier");

            fn visit_u64<E: Error>(self, index: u64) -> Result<$key, E> {
                Self::key_at(Some(index), || {
                    E::invalid_value(Unexpected::Unsigned(index), &"field index 0 <= i < 2")
                })
            }

            fn visit_str<E: Error>(self, name: &str) -> Result<$key, E> {
                self.visit_bytes(name.as_bytes())
            }

            fn visit_bytes<E: Error>(self, name: &[u8]) -> Result<$key, E> {
                let known = [self.tag, self.content];
                let position = known.iter().position(|key| key.as_bytes() == name);
                Self::key_at(position.map(|position| position as u64), || {
                    E::unknown_field(&String::from_utf8_lossy(name), &known)
                })
            }
        }
    };
}

key_seed! {
    /// Reads a key under `deny_unknown_fields`.
    TagOrContentFieldVisitor => TagOrContentField, |error| Err(error())
}

key_seed! {
    /// Reads a key where unknown ones are skipped.
    TagContentOtherFieldVisitor => TagContentOtherField, |_| Ok(TagContentOtherField::Other)
}

/// Reads the tag as the identifier `F`. It asks for the unit variant that was written, and takes
/// a bare name or index as well.
pub struct AdjacentlyTaggedEnumVariantSeed<F> {
    pub enum_name: &'static str,
    pub variants: &'static [&'static str],
    pub fields_enum: PhantomData<F>,
}

impl<'de, F: Deserialize<'de>> DeserializeSeed<'de> for AdjacentlyTaggedEnumVariantSeed<F> {
    type Value = F;

    fn deserialize<D: Deserializer<'de>>(self, input: D) -> Result<F, D::Error> {
        input.deserialize_enum(self.enum_name, self.variants, self)
    }
}

macro_rules! bare_identifiers {
    ($($method:ident($type:ty)),*) => {$(
        fn $method<E: Error>(self, identifier: $type) -> Result<F, E> {
            F::deserialize(IdentifierDeserializer::from(identifier))
        }
    )*};
}

impl<'de, F: Deserialize<'de>> Visitor<'de> for AdjacentlyTaggedEnumVariantSeed<F> {
    type Value = F;

    fn expecting(&self, f: &mut fmt::Formatter) -> fmt::Result {
        write!(f, "a variant of enum {}", self.enum_name)
    }

    bare_identifiers!(visit_u64(u64), visit_str(&str), visit_bytes(&[u8]));

    fn visit_enum<A: EnumAccess<'de>>(self, data: A) -> Result<F, A::Error> {
        let (identifier, payload) = data.variant()?;
        payload.unit_variant()?;
        Ok(identifier)
    }
}
