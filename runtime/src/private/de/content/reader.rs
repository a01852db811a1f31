//! The deserializers over [`Content`].

use std::marker::PhantomData;

use super::access::{visit_elements, visit_variant_entry, Entries};
use super::{Content, Entry};
use crate::de::{Deserializer, Error, Variant, Visitor};

/// Reads content without using it up, so that an untagged enum can try one variant after another.
pub struct ContentRefDeserializer<'a, 'de, E>(&'a Content<'de>, PhantomData<E>);

impl<'a, 'de, E> ContentRefDeserializer<'a, 'de, E> {
    pub fn new(content: &'a Content<'de>) -> Self {
        match content {
            Content::PassedOn(inner, _) => Self::new(inner),
            _ => Self(content, PhantomData),
        }
    }

    /// The entry that holds an enum value, if the content is a map with such an entry.
    fn variant_entry(&self, variants: &[&str]) -> Option<&'a Entry<'de>> {
        match self.0 {
            Content::Map(entries) | Content::Inlined(entries) | Content::BesideTag(entries)
                if entries.len() == 1 =>
            {
                entries.first()
            }
            Content::Inlined(entries) | Content::BesideTag(entries) => {
                entries.iter().find(|(key, _)| key.is_one_of(variants))
            }
            _ => None,
        }
    }
}

// Not derived, which would demand `E: Copy`.
impl<E> Copy for ContentRefDeserializer<'_, '_, E> {}

impl<E> Clone for ContentRefDeserializer<'_, '_, E> {
    fn clone(&self) -> Self {
        *self
    }
}

impl<'de, E: Error> Deserializer<'de> for ContentRefDeserializer<'_, 'de, E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match self.0 {
            Content::Bool(value) => visitor.visit_bool(*value),
            Content::I8(value) => visitor.visit_i8(*value),
            Content::I16(value) => visitor.visit_i16(*value),
            Content::I32(value) => visitor.visit_i32(*value),
            Content::I64(value) => visitor.visit_i64(*value),
            Content::U8(value) => visitor.visit_u8(*value),
            Content::U16(value) => visitor.visit_u16(*value),
            Content::U32(value) => visitor.visit_u32(*value),
            Content::U64(value) => visitor.visit_u64(*value),
            Content::F32(value) => visitor.visit_f32(*value),
            Content::F64(value) => visitor.visit_f64(*value),
            Content::Char(value) => visitor.visit_char(*value),
            Content::String(text) => visitor.visit_str(text),
            Content::Str(text) => visitor.visit_borrowed_str(text),
            Content::ByteBuf(bytes) => visitor.visit_bytes(bytes),
            Content::Bytes(bytes) => visitor.visit_borrowed_bytes(bytes),
            Content::Unit => visitor.visit_unit(),
            Content::None => visitor.visit_none(),
            Content::Some(inner) => visitor.visit_some(Self::new(inner)),
            Content::Newtype(inner) => visitor.visit_newtype_struct(Self::new(inner)),
            Content::PassedOn(inner, _) => Self::new(inner).deserialize_any(visitor),
            Content::Seq(elements) => visit_elements(elements, visitor),
            Content::Map(entries) => Entries::whole(entries.iter()).visit_all(visitor),
            Content::Inlined(entries) | Content::BesideTag(entries) => {
                Entries::inlined(entries.iter()).visit_all(visitor)
            }
        }
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match self.0 {
            Content::None | Content::Unit => visitor.visit_none(),
            Content::Some(inner) => visitor.visit_some(Self::new(inner)),
            _ => visitor.visit_some(self),
        }
    }

    fn deserialize_unit<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match self.0 {
            Content::BesideTag(_) => visitor.visit_unit(),
            Content::Inlined(entries) if entries.is_empty() => visitor.visit_unit(),
            _ => self.deserialize_any(visitor),
        }
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(
        self,
        _: &str,
        visitor: V,
    ) -> Result<V::Value, E> {
        match self.0 {
            Content::Newtype(_) => self.deserialize_any(visitor),
            _ => visitor.visit_newtype_struct(self),
        }
    }

    // A bare integer is no variant index here, or an untagged enum would take numbers for variants.
    fn deserialize_enum<V>(self, _: &str, variants: &[&str], visitor: V) -> Result<V::Value, E>
    where
        V: Visitor<'de>,
    {
        if let Some(entry) = self.variant_entry(variants) {
            visit_variant_entry(entry, visitor)
        } else if self.0.as_name().is_some() {
            visitor.visit_enum(Variant::unit(self))
        } else {
            self.deserialize_any(visitor)
        }
    }
}

/// Owns the content that it reads.
pub struct ContentDeserializer<'de, E>(Content<'de>, PhantomData<E>);

impl<'de, E> ContentDeserializer<'de, E> {
    pub fn new(content: Content<'de>) -> Self {
        Self(content, PhantomData)
    }
}

impl<'de, E: Error> Deserializer<'de> for ContentDeserializer<'de, E> {
    type Error = E;

    delegate!(|owner| ContentRefDeserializer::new(&owner.0));
}
