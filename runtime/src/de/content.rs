//! Input that is held in memory until it is known which type is to read it.

use std::cell::Cell;
use std::rc::Rc;

pub type Entry<'de> = (Content<'de>, Content<'de>);

/// A buffered value. What the format lent stays borrowed, and clones share what is nested. An enum
/// value is held as the name of its variant, or as a map of one entry from that name to the payload.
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
    Some(Rc<Content<'de>>),
    Newtype(Rc<Content<'de>>),
    Seq(Rc<Vec<Content<'de>>>),
    Map(Rc<Vec<Entry<'de>>>, Extent),
    /// The value of an entry that is offered to flattened fields. It reads as the value inside.
    Tracked(Rc<(Content<'de>, Cell<Usage>)>),
}

/// How buffered entries relate to the value that is read from them.
#[derive(Clone, Copy, Debug, PartialEq)]
pub enum Extent {
    /// They are a map of their own.
    Whole,
    /// They are part of a larger map, and need not all belong to the value. A unit ignores them.
    Part,
    /// Such a part, on which an untagged enum tries its variants. A unit fits only if it is empty.
    OnTrial,
}

/// What has become of a tracked entry.
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord)]
pub enum Usage {
    /// At most skipped or buffered.
    Unread,
    /// Read well, for a value that then failed.
    Returned,
    /// Read well.
    Used,
    /// Being read, and for good if that fails.
    Refused,
}

impl Content<'_> {
    /// The bytes of a string or byte string, either of which can be a name.
    pub(crate) fn as_name(&self) -> Option<&[u8]> {
        match self {
            Self::String(text) => Some(text.as_bytes()),
            Self::Str(text) => Some(text.as_bytes()),
            Self::ByteBuf(bytes) => Some(bytes),
            Self::Bytes(bytes) => Some(bytes),
            _ => None,
        }
    }

    pub(crate) fn is_one_of(&self, names: &[&str]) -> bool {
        let is_listed = |name| names.iter().any(|listed| listed.as_bytes() == name);
        self.as_name().is_some_and(is_listed)
    }

    pub(crate) fn usage(&self) -> Option<Usage> {
        match self {
            Self::Tracked(tracked) => Some(tracked.1.get()),
            _ => None,
        }
    }

    /// Does nothing unless the value is tracked.
    pub(crate) fn mark(&self, usage: Usage) {
        if let Self::Tracked(tracked) = self {
            tracked.1.set(usage);
        }
    }
}
