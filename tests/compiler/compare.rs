//! Compares what a fixture expects with what the compiler reported.

use std::ops::Range;

use crate::expectation::Expectation;
use crate::rustc::Diagnostic;

#[derive(Clone, Copy)]
pub enum Matching {
    /// One diagnostic for each expectation, in the same order.
    Exact,
    /// In any order and any number of times, since both are up to the type checker.
    AsSet,
}

/// Fails with both lists, in which `!` marks what has no counterpart.
pub fn compare(
    source: &str,
    expected: &[Expectation],
    reported: &[Diagnostic],
    matching: Matching,
) -> Result<(), String> {
    let agree = |e: usize, r: usize| {
        (e == r || matches!(matching, Matching::AsSet)) && expected[e].is_met_by(&reported[r])
    };
    let is_met = |e| (0..reported.len()).any(|r| agree(e, r));
    let is_expected = |r| (0..expected.len()).any(|e| agree(e, r));
    if (0..expected.len()).all(is_met) && (0..reported.len()).all(is_expected) {
        return Ok(());
    }

    let mut text = String::from("expected:\n");
    for (e, Expectation { message, span, .. }) in expected.iter().enumerate() {
        text += &row(is_met(e), &place(source, span), message);
    }
    text += "reported:\n";
    for (r, Diagnostic { message, span, .. }) in reported.iter().enumerate() {
        let place = span.as_ref().map(|span| place(source, span));
        let place = place.as_deref().unwrap_or("(outside the fixture)");
        text += &row(is_expected(r), place, message);
    }
    Err(text)
}

fn row(has_counterpart: bool, place: &str, message: &str) -> String {
    let mark = if has_counterpart { ' ' } else { '!' };
    format!("{mark} {place} => {message:.300}\n")
}

fn place(source: &str, span: &Range<usize>) -> String {
    let lines = || source[..span.start].split('\n');
    let column = lines().next_back().unwrap_or("").chars().count() + 1;
    let words: Vec<_> = source[span.clone()].split_whitespace().collect();
    format!("{}:{column} «{:.60}»", lines().count(), words.join(" "))
}
