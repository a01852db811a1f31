//! Derives with the real macros, runs the result, and checks what was written and read.

mod adjacently_tagged;
mod borrowing;
mod conversions;
mod defaults;
mod externally_tagged;
mod flatten;
mod generics;
mod identifiers;
mod internally_tagged;
mod macro_input;
mod names;
mod nesting;
mod remote;
mod skipping;
mod structs;
mod support;
mod syntax;
mod untagged;
mod with;
