// Items written by `macro_rules!`, whose fragments arrive in invisible groups.
use quarvel_derive::{Deserialize, Serialize};

macro_rules! whole_attributes {
    ($(#[$attr:meta])*) => { #[derive(Serialize)] $(#[$attr])* struct WholeAttributes; };
}
whole_attributes!(#[quarvel()] #[quarvel(tag = "t", unknown, unread)] #[quarvel]);
//~ «tag = "t"» => #[quarvel(tag = "...")] can only be used on enums and structs with named fields
//~ «unknown» => unknown quarvel container attribute `unknown`
//~ #[«quarvel»] => expected attribute arguments in parentheses: #[quarvel(...)]

macro_rules! items {
    ($($item:meta),*) => { #[derive(Serialize)] #[quarvel($($item),*)] struct Items; };
}
items!(content = "c", rename(serialize = 1), deny_unknown_fields, deny_unknown_fields, a::b, unread);
//~ «content = "c"» => #[quarvel(content = "...")] can only be used on enums
//~ «1» => expected quarvel rename attribute to be a string: `serialize = "..."`
//~ «deny_unknown_fields», a => duplicate quarvel attribute `deny_unknown_fields`
//~ «a::b» => unknown quarvel container attribute `a::b`

// A string is found inside its group; any other value is reported with its group.
macro_rules! values {
    ($text:literal, $path:expr, $sum:expr) => {
        #[derive(Serialize)]
        #[quarvel(into = $text, remote = $path, rename = $sum)]
        struct Values;
    };
}
values!("u8 u8", "a::", 1 + 2);
//~ «"u8 u8"» => failed to parse type: into = "u8 u8"
//~ «"a::"» => failed to parse path: "a::"
//~ = «$sum» => expected quarvel rename attribute to be a string: `rename = "..."`

macro_rules! types {
    ($vis:vis $name:ident, $life:lifetime, $plain:ty, $marker:ty, $tail:ty) => {
        #[derive(Deserialize)]
        $vis struct $name<$life> {
            #[quarvel(borrow = "'b")] text: &$life str,
            #[quarvel(borrow)] $vis plain: $plain,
            tail: $tail,
        }
        #[derive(Serialize)]
        #[quarvel(transparent)]
        struct Marker($marker);
    };
}
types!(Types, 'a, u8, std::marker::PhantomData<u8>, [u8]);
//~ «#[quarvel(borrow = …str» => field `text` does not have lifetime 'b
//~ «#[quarvel(borrow)…$plain» => field `plain` has no lifetimes to borrow
//~ «struct $name…}» => cannot deserialize a dynamically sized struct
//~ «#[quarvel(transparent…;» => #[quarvel(transparent)] requires at least one field that is not skipped
