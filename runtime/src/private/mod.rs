//! What generated code names besides the public traits. It reaches even standard items through
//! here, since the user's crate may shadow them or be `no_std`.

pub mod de;
pub mod ser;

pub use std::clone::Clone;
pub use std::convert::{From, Into, TryFrom};
pub use std::default::Default;
pub use std::fmt::{self, Formatter};
pub use std::marker::PhantomData;
pub use std::option::Option::{self, None, Some};
pub use std::ptr;
pub use std::result::Result::{self, Err, Ok};
pub use std::string::ToString;
pub use std::vec::Vec;

/// The text of a name that arrived as bytes, for an error message.
pub fn from_utf8_lossy(bytes: &[u8]) -> std::borrow::Cow<'_, str> {
    String::from_utf8_lossy(bytes)
}
