use std::marker::PhantomData;
use std::str::FromStr;

use super::{Deserializer, Error, Variant, Visitor};

/// A deserializer for a map key or variant name that the input holds as text.
///
/// Formats with string keys write other keys as strings, so the text is read as an integer, a
/// boolean or a unit variant when one is asked for. Only the plain spelling counts, lest `"1"` and
/// `"01"` become the same key.
pub struct TextKey<'a, 'de, E> {
    text: &'a str,
    /// The same text, if it lives as long as the input.
    lent: Option<&'de str>,
    error: PhantomData<E>,
}

impl<'a, 'de: 'a, E> TextKey<'a, 'de, E> {
    /// Text that visitors must copy to keep.
    pub fn transient(text: &'a str) -> Self {
        Self {
            text,
            lent: None,
            error: PhantomData,
        }
    }

    /// Text that visitors may borrow.
    pub fn borrowed(text: &'de str) -> Self {
        Self {
            lent: Some(text),
            ..Self::transient(text)
        }
    }
}

fn plainly_spelled<T: FromStr + ToString>(text: &str) -> Option<T> {
    let value: T = text.parse().ok()?;
    (value.to_string() == text).then_some(value)
}

impl<'de, E: Error> TextKey<'_, 'de, E> {
    fn deserialize_integer<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        if let Some(value) = plainly_spelled(self.text) {
            visitor.visit_u64(value)
        } else if let Some(value) = plainly_spelled(self.text) {
            visitor.visit_i64(value)
        } else {
            self.deserialize_any(visitor)
        }
    }
}

impl<'de, E: Error> Deserializer<'de> for TextKey<'_, 'de, E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match self.lent {
            Some(text) => visitor.visit_borrowed_str(text),
            None => visitor.visit_str(self.text),
        }
    }

    route!(deserialize_i64, deserialize_u64 => deserialize_integer);

    fn deserialize_bool<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match plainly_spelled(self.text) {
            Some(value) => visitor.visit_bool(value),
            None => self.deserialize_any(visitor),
        }
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_some(self)
    }

    fn deserialize_enum<V>(self, _: &str, _: &[&str], visitor: V) -> Result<V::Value, E>
    where
        V: Visitor<'de>,
    {
        visitor.visit_enum(Variant::unit(self))
    }
}
