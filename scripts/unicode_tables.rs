//! Writes the Unicode tables of the C++ core; run it through `scripts/unicode-tables`.
//!
//! This is a procedural macro because only the compiler can say what it takes as an identifier.

use proc_macro::{Ident, Literal, Span, TokenStream, TokenTree};

const ENTRIES_PER_LINE: usize = 11;

fn is_identifier(text: String) -> bool {
    std::panic::catch_unwind(|| Ident::new(&text, Span::call_site())).is_ok()
}

fn needs_unicode_escape(c: char) -> bool {
    format!("{:?}", c.to_string()).starts_with("\"\\u")
}

/// The code points at which `property` switches on and off, in turn.
fn switches(property: fn(char) -> bool) -> Vec<u32> {
    let mut switches = Vec::new();
    for code in 0..=u32::from(char::MAX) + 1 {
        if char::from_u32(code).is_some_and(property) != (switches.len() % 2 == 1) {
            switches.push(code);
        }
    }
    switches
}

fn table(name: &str, property: fn(char) -> bool) -> String {
    let mut text = format!("\nconstexpr char32_t {name}[] = {{\n");
    for line in switches(property).chunks(ENTRIES_PER_LINE) {
        let entries: Vec<String> = line.iter().map(|code| format!("{code:#x},")).collect();
        text += &format!("  {}\n", entries.join(" "));
    }
    text + "};\n"
}

#[proc_macro]
pub fn tables(_: TokenStream) -> TokenStream {
    let (major, minor, _) = char::UNICODE_VERSION;
    let text = [
        format!("// Unicode {major}.{minor}. Written by scripts/unicode-tables; do not edit.\n"),
        table("IDENT_START", |c| is_identifier(format!("{c}a"))),
        table("IDENT_CONTINUE", |c| is_identifier(format!("a{c}"))),
        table("UPPERCASE", char::is_uppercase),
        table("UNICODE_ESCAPED", needs_unicode_escape),
    ];
    TokenTree::from(Literal::string(&text.concat())).into()
}
