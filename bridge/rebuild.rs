//! From the core's plan to the compiler's token trees.

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, TokenStream, TokenTree};

use crate::abi::{self, Plan, Tree, TreeKind};
use crate::flatten::Source;

pub fn rebuild(plan: &Plan, sources: &[Source]) -> TokenStream {
    let (trees, children, text) = plan.parts();
    let (root, inner) = trees.split_last().expect("a plan has a root");
    let mut built = Vec::with_capacity(inner.len());
    for tree in inner {
        let source = &sources[tree.span as usize];
        let mut token = match tree.kind {
            TreeKind::Group => group(tree, stream(&children[tree.range()], &built)),
            _ => leaf(tree, &text[tree.range()], source),
        };
        token.set_span(source.span);
        built.push(token);
    }
    stream(&children[root.range()], &built)
}

/// One `collect` is one call into the compiler.
fn stream(children: &[u32], built: &[TokenTree]) -> TokenStream {
    children
        .iter()
        .map(|&index| built[index as usize].clone())
        .collect()
}

fn group(tree: &Tree, contents: TokenStream) -> TokenTree {
    let delimiter = match tree.delimiter {
        abi::Delimiter::Parenthesis => Delimiter::Parenthesis,
        abi::Delimiter::Brace => Delimiter::Brace,
        abi::Delimiter::Bracket => Delimiter::Bracket,
        abi::Delimiter::None => Delimiter::None,
    };
    Group::new(delimiter, contents).into()
}

fn leaf(tree: &Tree, bytes: &[u8], source: &Source) -> TokenTree {
    let text = || std::str::from_utf8(bytes).expect("the core writes UTF-8");
    match tree.kind {
        TreeKind::Original => source.original.clone().expect("an input token"),
        TreeKind::Punct if tree.is_joint => Punct::new(tree.punct.into(), Spacing::Joint).into(),
        TreeKind::Punct => Punct::new(tree.punct.into(), Spacing::Alone).into(),
        TreeKind::Ident => Ident::new(text(), source.span).into(),
        TreeKind::RawIdent => Ident::new_raw(text(), source.span).into(),
        TreeKind::String => Literal::string(text()).into(),
        TreeKind::ByteString => Literal::byte_string(bytes).into(),
        TreeKind::U32 => Literal::u32_suffixed(parse(text())).into(),
        TreeKind::U64 => Literal::u64_suffixed(parse(text())).into(),
        TreeKind::Usize => Literal::usize_suffixed(parse(text())).into(),
        TreeKind::Literal => parse::<Literal>(text()).into(),
        TreeKind::Group => unreachable!("a group is not a leaf"),
    }
}

fn parse<T: std::str::FromStr>(text: &str) -> T {
    text.parse()
        .unwrap_or_else(|_| panic!("the core wrote an invalid literal: {text}"))
}
