//! How a visitor reads the inside of a sequence, a map or an enum.

use std::marker::PhantomData;

use super::{Deserialize, DeserializeSeed, Error, Visitor};

/// The elements of a sequence.
pub trait SeqAccess<'de> {
    /// The deserializer's `Error`.
    type Error: Error;

    /// Reads the next element through `seed`. At the end it is `None`, however often it is called.
    fn next_element_seed<S: DeserializeSeed<'de>>(
        &mut self,
        seed: S,
    ) -> Result<Option<S::Value>, Self::Error>;

    /// Reads the next element, if there is one.
    fn next_element<T: Deserialize<'de>>(&mut self) -> Result<Option<T>, Self::Error> {
        self.next_element_seed(PhantomData)
    }

    /// How many elements the input claims are left. The input may lie.
    fn size_hint(&self) -> Option<usize> {
        None
    }
}

/// The entries of a map, or the fields of a struct.
pub trait MapAccess<'de> {
    /// The deserializer's `Error`.
    type Error: Error;

    /// Reads the next key through `seed`. At the end it is `None`, however often it is called.
    fn next_key_seed<S: DeserializeSeed<'de>>(
        &mut self,
        seed: S,
    ) -> Result<Option<S::Value>, Self::Error>;

    /// Reads through `seed` the value that belongs to the last key.
    fn next_value_seed<S: DeserializeSeed<'de>>(
        &mut self,
        seed: S,
    ) -> Result<S::Value, Self::Error>;

    /// Reads the next key, if there is one. Its value must be read next.
    fn next_key<K: Deserialize<'de>>(&mut self) -> Result<Option<K>, Self::Error> {
        self.next_key_seed(PhantomData)
    }

    /// Reads the value that belongs to the last key.
    fn next_value<V: Deserialize<'de>>(&mut self) -> Result<V, Self::Error> {
        self.next_value_seed(PhantomData)
    }

    /// Reads the next key and its value, if there is one.
    fn next_entry<K: Deserialize<'de>, V: Deserialize<'de>>(
        &mut self,
    ) -> Result<Option<(K, V)>, Self::Error> {
        match self.next_key()? {
            Some(key) => Ok(Some((key, self.next_value()?))),
            None => Ok(None),
        }
    }

    /// How many entries the input claims are left. The input may lie.
    fn size_hint(&self) -> Option<usize> {
        None
    }

    /// Whether the entries were part of a larger map, in which a unit leaves no trace.
    /// Formats never override this.
    #[doc(hidden)]
    fn is_inlined(&self) -> bool {
        false
    }
}

/// An enum value whose variant is not yet known.
pub trait EnumAccess<'de>: Sized {
    /// The deserializer's `Error`.
    type Error: Error;
    /// The reader of the variant's payload.
    type Variant: VariantAccess<'de, Error = Self::Error>;

    /// Reads the variant's name or index through `seed`.
    fn variant_seed<S: DeserializeSeed<'de>>(
        self,
        seed: S,
    ) -> Result<(S::Value, Self::Variant), Self::Error>;

    /// Reads the variant's name or index.
    fn variant<T: Deserialize<'de>>(self) -> Result<(T, Self::Variant), Self::Error> {
        self.variant_seed(PhantomData)
    }
}

/// The payload of a variant.
///
/// A format whose `deserialize_any` calls `visit_enum` must let a payload of any shape be read as
/// that of a newtype variant, since whoever buffers or skips it cannot know the shape.
pub trait VariantAccess<'de>: Sized {
    /// The deserializer's `Error`.
    type Error: Error;

    /// Checks that there is no payload.
    fn unit_variant(self) -> Result<(), Self::Error>;

    /// Reads the one field through `seed`.
    fn newtype_variant_seed<S: DeserializeSeed<'de>>(
        self,
        seed: S,
    ) -> Result<S::Value, Self::Error>;

    /// Reads the one field.
    fn newtype_variant<T: Deserialize<'de>>(self) -> Result<T, Self::Error> {
        self.newtype_variant_seed(PhantomData)
    }

    /// Reads `len` unnamed fields.
    fn tuple_variant<V: Visitor<'de>>(
        self,
        len: usize,
        visitor: V,
    ) -> Result<V::Value, Self::Error>;

    /// Reads named fields.
    fn struct_variant<V: Visitor<'de>>(
        self,
        fields: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, Self::Error>;
}
