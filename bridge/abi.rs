//! The C interface of the core. These types mirror `src/abi.h`, `src/plan.h` and
//! `src/tokens/token.h`, which document them.

use std::ffi::c_void;
use std::ops::Range;

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum TokenKind {
    Ident,
    Punct,
    Literal,
    Open,
    Close,
}

#[repr(u8)]
#[derive(Clone, Copy)]
#[allow(dead_code, reason = "only the core constructs these")]
pub enum TreeKind {
    Original,
    Group,
    Punct,
    Ident,
    RawIdent,
    String,
    ByteString,
    U32,
    U64,
    Usize,
    Literal,
}

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum Delimiter {
    Parenthesis,
    Brace,
    Bracket,
    None,
}

/// The layout that input tokens and output trees share.
#[repr(C)]
pub struct Entry<Kind> {
    pub kind: Kind,
    pub delimiter: Delimiter,
    pub is_joint: bool,
    pub punct: u8,
    pub span: u32,
    pub offset: u32,
    pub length: u32,
}

pub type Token = Entry<TokenKind>;
pub type Tree = Entry<TreeKind>;

impl Token {
    pub fn new(kind: TokenKind) -> Self {
        Entry {
            kind,
            delimiter: Delimiter::None,
            is_joint: false,
            punct: 0,
            span: 0,
            offset: 0,
            length: 0,
        }
    }
}

impl Tree {
    pub fn range(&self) -> Range<usize> {
        self.offset as usize..self.offset as usize + self.length as usize
    }
}

#[repr(C)]
struct Slice<T> {
    data: *const T,
    size: usize,
}

impl<T> Slice<T> {
    fn of(items: &[T]) -> Self {
        Slice {
            data: items.as_ptr(),
            size: items.len(),
        }
    }

    /// # Safety
    /// The items must stay alive and unchanged for as long as `self` does.
    unsafe fn get(&self) -> &[T] {
        if self.size == 0 {
            return &[];
        }
        std::slice::from_raw_parts(self.data, self.size)
    }
}

#[repr(C)]
struct Input {
    tokens: Slice<Token>,
    text: Slice<u8>,
}

/// The core's output. It owns the C++ memory that its slices point to.
#[repr(C)]
pub struct Plan {
    trees: Slice<Tree>,
    children: Slice<u32>,
    text: Slice<u8>,
    owner: *mut c_void,
}

impl Plan {
    /// The trees, the children of the groups, and the text.
    pub fn parts(&self) -> (&[Tree], &[u32], &[u8]) {
        // SAFETY: `owner` keeps all three until `self` is dropped.
        unsafe { (self.trees.get(), self.children.get(), self.text.get()) }
    }
}

impl Drop for Plan {
    fn drop(&mut self) {
        // SAFETY: `owner` came from the core and is released only here.
        unsafe { quarvel_derive_release(self.owner) }
    }
}

extern "C" {
    fn quarvel_derive_serialize(input: Input) -> Plan;
    fn quarvel_derive_deserialize(input: Input) -> Plan;
    fn quarvel_derive_release(owner: *mut c_void);
}

pub enum Derive {
    Serialize,
    Deserialize,
}

impl Derive {
    /// Runs the core. An internal fault of the core becomes a panic with the same text.
    pub fn run(self, tokens: &[Token], text: &str) -> Plan {
        let input = Input {
            tokens: Slice::of(tokens),
            text: Slice::of(text.as_bytes()),
        };
        // SAFETY: the core reads the input only during the call, checks its ranges, and lets no
        // exception out.
        let plan = unsafe {
            match self {
                Derive::Serialize => quarvel_derive_serialize(input),
                Derive::Deserialize => quarvel_derive_deserialize(input),
            }
        };
        let (trees, _, text) = plan.parts();
        if trees.is_empty() {
            panic!("{}", String::from_utf8_lossy(text));
        }
        plan
    }
}

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    #[should_panic(expected = "the bridge sent unbalanced groups")]
    fn an_internal_fault_arrives_as_a_panic_with_its_text() {
        Derive::Serialize.run(&[Token::new(TokenKind::Close)], "");
    }
}
