//! `Deserialize` for standard types.

/// Each row is `[generics] Type => |deserializer| body;`.
macro_rules! deserialize {
    ($([$($generics:tt)*] $type:ty => |$input:ident| $body:expr;)*) => {$(
        impl<'de, $($generics)*> $crate::Deserialize<'de> for $type {
            fn deserialize<D: $crate::Deserializer<'de>>($input: D) -> Result<Self, D::Error> {
                $body
            }
        }
    )*};
}

mod collections;
mod scalars;
mod text;
mod wrappers;

pub use collections::read_elements;
pub use text::{CowBytesVisitor, CowStrVisitor};
