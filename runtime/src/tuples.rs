//! The one list of the tuple lengths that can be written and read.

/// Invokes `$implement!(length; T0 0 T1 1 ..)` for the lengths 1 to 16.
macro_rules! for_each_tuple {
    ($implement:ident) => {
        for_each_tuple!($implement []
            T0 0 T1 1 T2 2 T3 3 T4 4 T5 5 T6 6 T7 7
            T8 8 T9 9 T10 10 T11 11 T12 12 T13 13 T14 14 T15 15);
    };
    ($implement:ident [$($done:tt)*]) => {};
    ($implement:ident [$($done:tt)*] $item:ident $index:tt $($rest:tt)*) => {
        $implement!(1 + $index; $($done)* $item $index);
        for_each_tuple!($implement [$($done)* $item $index] $($rest)*);
    };
}
