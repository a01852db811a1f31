//! Support for derived `Serialize` implementations.

mod capture;
mod captured;
mod inline;
mod tagged;

use std::fmt::{self, Display};

pub use inline::FlatMapSerializer;
pub use tagged::{serialize_tagged_newtype, AdjacentlyTaggedEnumVariant};

/// Makes the compiler check that a remote type's field has the type declared for it.
pub fn constrain<T: ?Sized>(field: &T) -> &T {
    field
}

/// The message for a variant of a remote, non-exhaustive enum that the local definition lacks.
/// It names the type alone, so that the remote type need not be `Debug`.
pub struct CannotSerializeVariant<'a, T>(pub &'a T);

impl<T> Display for CannotSerializeVariant<'_, T> {
    fn fmt(&self, f: &mut fmt::Formatter) -> fmt::Result {
        let name = std::any::type_name::<T>();
        write!(f, "an unrecognized variant of {name} cannot be serialized")
    }
}
