//! Tells the errors that report an absence from all others, in a format's own error type.

use std::fmt::{self, Display};

use super::{Error, Expected, Unexpected};

/// Reading that works with any error type.
pub trait Attempt {
    type Value;

    fn run<E: Error>(self) -> Result<Self::Value, E>;
}

#[derive(Debug)]
pub struct Classified<E> {
    pub error: E,
    pub is_absence: bool,
}

impl<E: Display> Display for Classified<E> {
    fn fmt(&self, f: &mut fmt::Formatter) -> fmt::Result {
        self.error.fmt(f)
    }
}

macro_rules! classify {
    ($($method:ident($($argument:ident: $type:ty),*) => $is_absence:expr;)*) => {$(
        fn $method($($argument: $type),*) -> Self {
            Self { error: E::$method($($argument),*), is_absence: $is_absence }
        }
    )*};
}

impl<E: Error> Error for Classified<E> {
    fn custom<T: Display>(message: T) -> Self {
        Self {
            error: E::custom(message),
            is_absence: false,
        }
    }

    classify! {
        invalid_type(found: Unexpected, expected: &dyn Expected) => false;
        invalid_value(found: Unexpected, expected: &dyn Expected) => false;
        invalid_length(len: usize, expected: &dyn Expected) => false;
        unknown_variant(variant: &str, known: &[&str]) => false;
        unknown_field(field: &str, known: &[&str]) => false;
        duplicate_field(field: &'static str) => false;
        missing_field(field: &'static str) => true;
        missing_variant(name: &str) => true;
    }

    // Not wrapped again, or a recursive type would need ever deeper error types.
    fn classify<A: Attempt>(attempt: A) -> Result<A::Value, Classified<Self>> {
        attempt.run().map_err(|error: Self| Classified {
            is_absence: error.is_absence,
            error,
        })
    }
}
