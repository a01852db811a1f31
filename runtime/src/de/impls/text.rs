//! Characters, strings and byte strings.

use std::borrow::Cow;

use super::collections::read_elements;
use crate::de::{Error, SeqAccess, Unexpected, Visitor};

deserialize! {
    [] char => |input| input.deserialize_char(CharVisitor);
    [] String => |input| input.deserialize_string(CowStrVisitor).map(Cow::into_owned);
}

impl<'de: 'a, 'a> crate::Deserialize<'de> for &'a str {
    fn deserialize<D: crate::Deserializer<'de>>(input: D) -> Result<Self, D::Error> {
        input.deserialize_str(BorrowedStrVisitor)
    }
}

impl<'de: 'a, 'a> crate::Deserialize<'de> for &'a [u8] {
    fn deserialize<D: crate::Deserializer<'de>>(input: D) -> Result<Self, D::Error> {
        input.deserialize_bytes(BorrowedBytesVisitor)
    }
}

fn as_utf8<E: Error>(bytes: &[u8]) -> Result<&str, E> {
    std::str::from_utf8(bytes).map_err(|_| E::invalid_value(Unexpected::Bytes(bytes), &"UTF-8"))
}

struct CharVisitor;

impl Visitor<'_> for CharVisitor {
    type Value = char;
    expecting!("a character");

    fn visit_str<E: Error>(self, text: &str) -> Result<char, E> {
        let refusal = |_| E::invalid_value(Unexpected::Str(text), &self);
        text.parse().map_err(refusal)
    }
}

struct BorrowedStrVisitor;

impl<'de> Visitor<'de> for BorrowedStrVisitor {
    type Value = &'de str;
    expecting!("a borrowed string");
    accept!(visit_borrowed_str(text: &'de str) => text;);

    fn visit_borrowed_bytes<E: Error>(self, bytes: &'de [u8]) -> Result<&'de str, E> {
        as_utf8(bytes)
    }
}

struct BorrowedBytesVisitor;

impl<'de> Visitor<'de> for BorrowedBytesVisitor {
    type Value = &'de [u8];
    expecting!("borrowed bytes");

    accept! {
        visit_borrowed_bytes(bytes: &'de [u8]) => bytes;
        visit_borrowed_str(text: &'de str) => text.as_bytes();
    }
}

/// Borrows a string where the format lends it, and copies it otherwise.
pub struct CowStrVisitor;

impl<'de> Visitor<'de> for CowStrVisitor {
    type Value = Cow<'de, str>;
    expecting!("a string");

    accept! {
        visit_borrowed_str(text: &'de str) => Cow::Borrowed(text);
        visit_str(text: &str) => Cow::Owned(text.to_owned());
        visit_string(text: String) => Cow::Owned(text);
    }

    fn visit_borrowed_bytes<E: Error>(self, bytes: &'de [u8]) -> Result<Self::Value, E> {
        as_utf8(bytes).map(Cow::Borrowed)
    }

    fn visit_bytes<E: Error>(self, bytes: &[u8]) -> Result<Self::Value, E> {
        self.visit_str(as_utf8(bytes)?)
    }
}

/// Borrows bytes where the format lends them, and copies them otherwise.
pub struct CowBytesVisitor;

impl<'de> Visitor<'de> for CowBytesVisitor {
    type Value = Cow<'de, [u8]>;
    expecting!("bytes");

    accept! {
        visit_borrowed_bytes(bytes: &'de [u8]) => Cow::Borrowed(bytes);
        visit_bytes(bytes: &[u8]) => Cow::Owned(bytes.to_vec());
        visit_byte_buf(bytes: Vec<u8>) => Cow::Owned(bytes);
        visit_borrowed_str(text: &'de str) => Cow::Borrowed(text.as_bytes());
        visit_str(text: &str) => Cow::Owned(text.into());
    }

    // A `Cow<[u8]>` is written like any other slice, as a sequence.
    fn visit_seq<A: SeqAccess<'de>>(self, seq: A) -> Result<Self::Value, A::Error> {
        read_elements(seq).map(Cow::Owned)
    }
}
