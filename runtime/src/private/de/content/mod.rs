//! Fills and reads [`Content`].

mod access;
mod buffer;
mod reader;
pub(super) mod usage;

pub use crate::de::content::Content;
pub use buffer::ContentVisitor;
pub use reader::{ContentDeserializer, ContentRefDeserializer};

/// The text of a key, if it has one.
pub fn content_as_str<'a>(content: &'a Content) -> Option<&'a str> {
    std::str::from_utf8(content.as_name()?).ok()
}
