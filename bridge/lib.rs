#![doc = include_str!("../docs/attributes.md")]

mod abi;
mod flatten;
mod rebuild;

use proc_macro::TokenStream;

/// Derives `quarvel::Serialize`. The [crate documentation](crate) lists the attributes.
#[proc_macro_derive(Serialize, attributes(quarvel))]
pub fn derive_serialize(item: TokenStream) -> TokenStream {
    expand(abi::Derive::Serialize, item)
}

/// Derives `quarvel::Deserialize`. The [crate documentation](crate) lists the attributes.
#[proc_macro_derive(Deserialize, attributes(quarvel))]
pub fn derive_deserialize(item: TokenStream) -> TokenStream {
    expand(abi::Derive::Deserialize, item)
}

fn expand(derive: abi::Derive, item: TokenStream) -> TokenStream {
    let input = flatten::flatten(item);
    let plan = derive.run(&input.tokens, &input.text);
    rebuild::rebuild(&plan, &input.sources)
}

#[cfg(doctest)]
#[doc = include_str!("../README.md")]
struct Readme;
