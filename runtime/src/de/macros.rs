//! Shorthands for the crate's own deserializers and visitors.

/// Defines `Deserializer` methods that drop their hint and call another method.
macro_rules! route {
    ($($method:ident $(($($hint:ty),*))?),* => $target:ident) => {$(
        #[doc = concat!("Calls `", stringify!($target), "`.")]
        fn $method<V: $crate::de::Visitor<'de>>(
            self,
            $($(_: $hint,)*)?
            visitor: V,
        ) -> Result<V::Value, Self::Error> {
            self.$target(visitor)
        }
    )*};
}

/// Defines `Deserializer` methods that hand their hint over to another deserializer.
macro_rules! delegate {
    (|$this:ident| $inner:expr; $($method:ident($($hint:ident: $type:ty),*))*) => {$(
        fn $method<V: $crate::de::Visitor<'de>>(
            self,
            $($hint: $type,)*
            visitor: V,
        ) -> Result<V::Value, Self::Error> {
            let $this = self;
            $inner.$method($($hint,)* visitor)
        }
    )*};
}

/// Defines `Visitor::expecting` with a fixed text.
macro_rules! expecting {
    ($text:expr) => {
        fn expecting(&self, f: &mut std::fmt::Formatter) -> std::fmt::Result {
            f.write_str($text)
        }
    };
}

/// Defines `Visitor` methods that cannot fail. Each row is `method(argument) => value;`.
macro_rules! accept {
    ($($method:ident($($argument:tt: $type:ty)?) => $value:expr;)*) => {$(
        fn $method<E: $crate::de::Error>(self, $($argument: $type)?) -> Result<Self::Value, E> {
            Ok($value)
        }
    )*};
}
