//! Deep and long input, which is generated since it is too large to keep in files.

use crate::compare::Matching;
use crate::fixture::{check_all, Fixture};

const HUGE: usize = 100_000;

fn nested(open: &str, core: &str, close: &str, depth: usize) -> String {
    open.repeat(depth) + core + &close.repeat(depth)
}

/// Gives the type `ty` to each reader that parses a type in an attribute string.
fn refused_in_strings(name: &str, ty: &str) -> Fixture {
    let source = format!(
        r#"#[derive(quarvel_derive::Deserialize)]
#[quarvel(from = "{ty}")]
#[quarvel(remote = "Far<{ty}>")]
#[quarvel(default = "make::<{ty}>")]
#[quarvel(bound = "{ty}: Sized")]
struct S(u8);
//~ from = «"…"» => failed to parse type: from = …
//~ remote = «"…"» => failed to parse path: …
//~ default = «"…"» => failed to parse path: …
//~ bound = «"…"» => …
"#
    );
    Fixture::new(name, source)
}

#[test]
fn huge_attribute_strings_are_ordinary_errors() {
    let length = |expr: String| format!("[u8; {expr}]");
    let types = [
        ("unclosed parentheses", "(".repeat(HUGE)),
        ("parentheses", nested("(", "u8", ")", HUGE)),
        ("references", nested("&", "u8", "", HUGE)),
        ("generic arguments", nested("Box<", "u8", ">", HUGE)),
        ("unfinished sum", length("1+".repeat(HUGE))),
        ("blocks", length(nested("{", "1", "}", 450))),
        ("sum", length(nested("1+", "1", "", HUGE))),
    ];
    let fixtures = types.map(|(name, ty)| refused_in_strings(name, &ty));
    check_all(&fixtures, Matching::Exact);
}

#[test]
fn types_nested_128_deep_derive() {
    let shapes = [("Vec<", ">"), ("(", ",)"), ("[", "; 1]")];
    let fixtures = shapes.map(|(open, close)| {
        let ty = nested(open, "T", close, 128);
        let source = format!(
            r#"#![recursion_limit = "512"]
#[derive(quarvel_derive::Serialize, quarvel_derive::Deserialize)]
struct Deep<T>({ty});

#[derive(quarvel_derive::Serialize)]
#[quarvel(bound = "{ty}: quarvel::Serialize")]
struct DeepInString<T>({ty});
"#
        );
        Fixture::new(open, source)
    });
    check_all(&fixtures, Matching::Exact);
}
