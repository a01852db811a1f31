//! Input that is held in memory until it is known which type is to read it.

mod access;
mod buffer;
mod reader;

use super::nested::Receipt;

pub(super) use access::{read_key, value_before_key, visit_variant_entry, Entries};
pub use buffer::ContentVisitor;
pub use reader::{ContentDeserializer, ContentRefDeserializer};

pub type Entry<'de> = (Content<'de>, Content<'de>);

/// A buffered value. What the format lent stays borrowed. An enum value is held as the name of
/// its variant, or as a map of one entry from that name to the payload.
#[derive(Clone, Debug)]
pub enum Content<'de> {
    Bool(bool),
    I8(i8),
    I16(i16),
    I32(i32),
    I64(i64),
    U8(u8),
    U16(u16),
    U32(u32),
    U64(u64),
    F32(f32),
    F64(f64),
    Char(char),
    String(String),
    Str(&'de str),
    ByteBuf(Vec<u8>),
    Bytes(&'de [u8]),
    Unit,
    None,
    Some(Box<Content<'de>>),
    Newtype(Box<Content<'de>>),
    Seq(Vec<Content<'de>>),
    Map(Vec<Entry<'de>>),
    /// Entries out of a larger map, not all of which need belong to the value. A unit writes
    /// none there, so they read as a unit if there are none.
    Inlined(Vec<Entry<'de>>),
    /// Like `Inlined`, but a tag has already settled the type, so a unit ignores the entries.
    BesideTag(Vec<Entry<'de>>),
    /// A value that a flattened struct holds for flattened fields of its own. It reads as the
    /// value inside.
    PassedOn(Box<Content<'de>>, Receipt),
}

impl Content<'_> {
    /// The bytes of a string or byte string, either of which can be a name.
    fn as_name(&self) -> Option<&[u8]> {
        match self {
            Self::String(text) => Some(text.as_bytes()),
            Self::Str(text) => Some(text.as_bytes()),
            Self::ByteBuf(bytes) => Some(bytes),
            Self::Bytes(bytes) => Some(bytes),
            _ => None,
        }
    }

    pub(super) fn is_one_of(&self, names: &[&str]) -> bool {
        let is_listed = |name| names.iter().any(|listed| listed.as_bytes() == name);
        self.as_name().is_some_and(is_listed)
    }
}

/// The text of a key, if it has one.
pub fn content_as_str<'a>(content: &'a Content) -> Option<&'a str> {
    std::str::from_utf8(content.as_name()?).ok()
}
