//! The tokens of JSON text.

use std::borrow::Cow;

use crate::{Error, Result};

pub struct Scanner<'de> {
    text: &'de str,
    rest: &'de str,
}

impl<'de> Scanner<'de> {
    pub fn new(text: &'de str) -> Self {
        Self { text, rest: text }
    }

    pub fn error(&self, problem: &str) -> Error {
        let offset = self.text.len() - self.rest.len();
        Error::new(format_args!("{problem} at byte {offset}"))
    }

    /// The first character of the next token.
    pub fn peek(&mut self) -> Option<char> {
        self.take_while(|c| matches!(c, ' ' | '\t' | '\n' | '\r'));
        self.rest.chars().next()
    }

    /// Consumes `token` if it comes next.
    pub fn eat(&mut self, token: &str) -> bool {
        self.peek();
        self.eat_adjacent(token)
    }

    pub fn expect(&mut self, token: &str) -> Result<()> {
        if self.eat(token) {
            return Ok(());
        }
        Err(self.error(&format!("expected `{token}`")))
    }

    /// The text of the number that starts here.
    pub fn number(&mut self) -> Result<&'de str> {
        let start = self.rest;
        self.eat_adjacent("-");
        if !self.eat_adjacent("0") {
            self.digits()?;
        }
        if self.eat_adjacent(".") {
            self.digits()?;
        }
        if self.eat_either("e", "E") {
            self.eat_either("+", "-");
            self.digits()?;
        }
        Ok(&start[..start.len() - self.rest.len()])
    }

    /// The next string, borrowed unless it holds escapes.
    pub fn string(&mut self) -> Result<Cow<'de, str>> {
        self.expect("\"")?;
        let mut text = Cow::Borrowed(self.unescaped_run());
        while self.eat_adjacent("\\") {
            text.to_mut().push(self.escape()?);
            text.to_mut().push_str(self.unescaped_run());
        }
        if !self.eat_adjacent("\"") {
            return Err(self.error("unterminated string"));
        }
        Ok(text)
    }

    fn eat_adjacent(&mut self, token: &str) -> bool {
        let rest = self.rest.strip_prefix(token);
        self.rest = rest.unwrap_or(self.rest);
        rest.is_some()
    }

    fn eat_either(&mut self, first: &str, second: &str) -> bool {
        self.eat_adjacent(first) || self.eat_adjacent(second)
    }

    fn take_while(&mut self, accepts: impl Fn(char) -> bool) -> &'de str {
        let len = self.rest.find(|c| !accepts(c)).unwrap_or(self.rest.len());
        let (taken, rest) = self.rest.split_at(len);
        self.rest = rest;
        taken
    }

    fn next_char(&mut self) -> Option<char> {
        let next = self.rest.chars().next()?;
        self.rest = &self.rest[next.len_utf8()..];
        Some(next)
    }

    fn digits(&mut self) -> Result<()> {
        match self.take_while(|c| c.is_ascii_digit()) {
            "" => Err(self.error("expected a digit")),
            _ => Ok(()),
        }
    }

    fn unescaped_run(&mut self) -> &'de str {
        self.take_while(|c| c >= ' ' && c != '"' && c != '\\')
    }

    fn escape(&mut self) -> Result<char> {
        let meant = match self.next_char() {
            literal @ Some('"' | '\\' | '/') => literal,
            Some('b') => Some('\u{8}'),
            Some('f') => Some('\u{c}'),
            Some('n') => Some('\n'),
            Some('r') => Some('\r'),
            Some('t') => Some('\t'),
            Some('u') => self.unicode_escape(),
            _ => None,
        };
        meant.ok_or_else(|| self.error("invalid escape"))
    }

    fn unicode_escape(&mut self) -> Option<char> {
        let first = self.code_unit()?;
        let is_high_surrogate = (0xD800..0xDC00).contains(&first);
        if is_high_surrogate && self.eat_adjacent("\\u") {
            return char::decode_utf16([first, self.code_unit()?]).next()?.ok();
        }
        char::from_u32(first.into())
    }

    fn code_unit(&mut self) -> Option<u16> {
        (0..4).try_fold(0, |unit, _| {
            Some(unit * 16 + self.next_char()?.to_digit(16)? as u16)
        })
    }
}
