//! From the compiler's token trees to the core's flat tokens.

use std::fmt::Write;

use proc_macro::{token_stream, Delimiter, Group, Spacing, Span, TokenStream, TokenTree};

use crate::abi::{self, Token, TokenKind};

/// What a span handle stands for.
pub struct Source {
    pub span: Span,
    /// The identifier or literal at that span, which the output may ask for again.
    pub original: Option<TokenTree>,
}

pub struct FlatInput {
    pub tokens: Vec<Token>,
    pub text: String,
    /// Indexed by span handle: the call site, then one entry for each token.
    pub sources: Vec<Source>,
}

/// A group whose contents are being read, and what is left of the stream around it.
struct OpenGroup {
    group: Group,
    outer: token_stream::IntoIter,
}

pub fn flatten(item: TokenStream) -> FlatInput {
    let mut input = FlatInput::new();
    let mut open_groups = Vec::new();
    let mut trees = item.into_iter();
    loop {
        match trees.next() {
            Some(TokenTree::Group(group)) => {
                input.push_marker(TokenKind::Open, &group, group.span());
                let outer = std::mem::replace(&mut trees, group.stream().into_iter());
                open_groups.push(OpenGroup { group, outer });
            }
            Some(TokenTree::Punct(punct)) => input.push_punct(&punct),
            Some(word @ TokenTree::Ident(_)) => input.push_word(TokenKind::Ident, word),
            Some(word @ TokenTree::Literal(_)) => input.push_word(TokenKind::Literal, word),
            None => {
                let Some(OpenGroup { group, outer }) = open_groups.pop() else {
                    return input;
                };
                input.push_marker(TokenKind::Close, &group, group.span_close());
                trees = outer;
            }
        }
    }
}

impl FlatInput {
    fn new() -> Self {
        let call_site = Source {
            span: Span::call_site(),
            original: None,
        };
        FlatInput {
            tokens: Vec::new(),
            text: String::new(),
            sources: vec![call_site],
        }
    }

    fn push(&mut self, mut token: Token, span: Span, original: Option<TokenTree>) {
        token.span = narrow(self.sources.len());
        self.tokens.push(token);
        self.sources.push(Source { span, original });
    }

    fn push_marker(&mut self, kind: TokenKind, group: &Group, span: Span) {
        let mut token = Token::new(kind);
        token.delimiter = match group.delimiter() {
            Delimiter::Parenthesis => abi::Delimiter::Parenthesis,
            Delimiter::Brace => abi::Delimiter::Brace,
            Delimiter::Bracket => abi::Delimiter::Bracket,
            Delimiter::None => abi::Delimiter::None,
        };
        self.push(token, span, None);
    }

    fn push_punct(&mut self, punct: &proc_macro::Punct) {
        let mut token = Token::new(TokenKind::Punct);
        token.punct = punct.as_char() as u8;
        token.is_joint = punct.spacing() == Spacing::Joint;
        self.push(token, punct.span(), None);
    }

    fn push_word(&mut self, kind: TokenKind, word: TokenTree) {
        let mut token = Token::new(kind);
        token.offset = narrow(self.text.len());
        write!(self.text, "{word}").expect("writing to a string cannot fail");
        token.length = narrow(self.text.len()) - token.offset;
        self.push(token, word.span(), Some(word));
    }
}

fn narrow(size: usize) -> u32 {
    u32::try_from(size).expect("the item is too large")
}
