use std::borrow::Cow;

use quarvel::de::{DeserializeSeed, Deserializer, MapAccess, SeqAccess, TextKey, Variant, Visitor};

use super::scanner::Scanner;
use crate::{Error, Result};

/// Reading recurses, so deeper input could overflow the stack.
const MAX_DEPTH: usize = 128;

pub struct Reader<'de> {
    scanner: Scanner<'de>,
    depth: usize,
}

impl<'de> Reader<'de> {
    pub fn new(text: &'de str) -> Self {
        let scanner = Scanner::new(text);
        Self { scanner, depth: 0 }
    }

    pub fn finish(mut self) -> Result<()> {
        match self.scanner.peek() {
            Some(_) => Err(self.scanner.error("trailing input")),
            None => Ok(()),
        }
    }

    /// Reads an array or object. Whatever `read` leaves unread is an error.
    fn enclosed<T>(
        &mut self,
        [opener, closer]: [&str; 2],
        read: impl FnOnce(&mut Self) -> Result<T>,
    ) -> Result<T> {
        if self.depth == MAX_DEPTH {
            return Err(self.scanner.error("nesting too deep"));
        }
        self.scanner.expect(opener)?;
        self.depth += 1;
        let value = read(self);
        self.depth -= 1;
        value.and_then(|value| self.scanner.expect(closer).map(|()| value))
    }

    fn items(&mut self) -> Items<'_, 'de> {
        Items {
            reader: self,
            is_first: true,
        }
    }

    fn number<V: Visitor<'de>>(&mut self, visitor: V) -> Result<V::Value> {
        let text = self.scanner.number()?;
        if let Ok(value) = text.parse() {
            return visitor.visit_u64(value);
        }
        if let Ok(value) = text.parse() {
            return visitor.visit_i64(value);
        }
        match text.parse::<f64>() {
            Ok(value) if value.is_finite() => visitor.visit_f64(value),
            _ => Err(self.scanner.error("number out of range")),
        }
    }

    fn key(&mut self) -> Result<Cow<'de, str>> {
        let key = self.scanner.string()?;
        self.scanner.expect(":")?;
        Ok(key)
    }
}

#[allow(clippy::ptr_arg)] // Only the `Cow` knows whether the text can be lent.
fn text_key<'a, 'de>(text: &'a Cow<'de, str>) -> TextKey<'a, 'de, Error> {
    match text {
        Cow::Borrowed(text) => TextKey::borrowed(text),
        Cow::Owned(text) => TextKey::transient(text),
    }
}

impl<'de> Deserializer<'de> for &mut Reader<'de> {
    type Error = Error;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value> {
        match self.scanner.peek() {
            Some('[') => self.enclosed(["[", "]"], |reader| visitor.visit_seq(reader.items())),
            Some('{') => self.enclosed(["{", "}"], |reader| visitor.visit_map(reader.items())),
            Some('"') => text_key(&self.scanner.string()?).deserialize_any(visitor),
            Some('-' | '0'..='9') => self.number(visitor),
            _ if self.scanner.eat("null") => visitor.visit_unit(),
            _ if self.scanner.eat("true") => visitor.visit_bool(true),
            _ if self.scanner.eat("false") => visitor.visit_bool(false),
            _ => Err(self.scanner.error("expected a value")),
        }
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value> {
        if self.scanner.eat("null") {
            visitor.visit_none()
        } else {
            visitor.visit_some(self)
        }
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        _: &str,
        _: &[&str],
        visitor: V,
    ) -> Result<V::Value> {
        match self.scanner.peek() {
            Some('"') => visitor.visit_enum(Variant::unit(text_key(&self.scanner.string()?))),
            Some('{') => self.enclosed(["{", "}"], |reader| {
                let name = reader.key()?;
                visitor.visit_enum(Variant::new(text_key(&name), reader))
            }),
            _ => self.deserialize_any(visitor),
        }
    }
}

/// The inside of an array or object.
struct Items<'a, 'de> {
    reader: &'a mut Reader<'de>,
    is_first: bool,
}

impl<'de> Items<'_, 'de> {
    /// Steps over the comma and reads the next item, if there is one.
    fn next<T>(&mut self, read: impl FnOnce(&mut Reader<'de>) -> Result<T>) -> Result<Option<T>> {
        if matches!(self.reader.scanner.peek(), Some(']' | '}')) {
            return Ok(None);
        }
        if !std::mem::take(&mut self.is_first) {
            self.reader.scanner.expect(",")?;
        }
        read(self.reader).map(Some)
    }
}

impl<'de> SeqAccess<'de> for Items<'_, 'de> {
    type Error = Error;

    fn next_element_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<Option<S::Value>> {
        self.next(|reader| seed.deserialize(reader))
    }
}

impl<'de> MapAccess<'de> for Items<'_, 'de> {
    type Error = Error;

    fn next_key_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<Option<S::Value>> {
        self.next(|reader| seed.deserialize(text_key(&reader.key()?)))
    }

    fn next_value_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<S::Value> {
        seed.deserialize(&mut *self.reader)
    }
}
