//! The errors that a fixture expects. They stand directly below the offending item, in order:
//!
//! ```text
//! #[derive(Serialize)]
//! #[quarvel(transparent, transparent)]
//! enum Choice {}
//! //~ , «transparent» => duplicate quarvel attribute `transparent`
//! //~ «#[quarvel…{}» => #[quarvel(transparent)] is not allowed on an enum
//! ```
//!
//! The underlined text stands between `«` and `»`, with enough code around it to match just one
//! place in the lines above, back to the last empty line. A `…` in it skips to the first match of
//! what follows. A message that ends in `…` gives only the beginning; that is for texts that the
//! compiler or the syntax parser is free to reword. With `~>` in place of `=>`, the text is one that
//! the error marks with a label, while its main underline is elsewhere.

use std::ops::Range;

use crate::rustc::Diagnostic;

pub struct Expectation {
    pub message: String,
    pub span: Range<usize>,
    is_label: bool,
}

impl Expectation {
    pub fn is_met_by(&self, diagnostic: &Diagnostic) -> bool {
        let has_message = match self.message.strip_suffix('…') {
            Some(beginning) => diagnostic.message.starts_with(beginning),
            None => diagnostic.message == self.message,
        };
        let places = if self.is_label {
            &diagnostic.labels
        } else {
            diagnostic.span.as_slice()
        };
        has_message && places.contains(&self.span)
    }
}

pub fn expectations(source: &str) -> Result<Vec<Expectation>, String> {
    let mut found = Vec::new();
    let mut paragraph = 0..0;
    let mut line_end = 0;
    for (index, line) in source.split_inclusive('\n').enumerate() {
        line_end += line.len();
        if let Some((_, comment)) = line.split_once("//~") {
            let expectation = read(comment.trim(), &source[paragraph.clone()], paragraph.start);
            found.push(expectation.map_err(|problem| format!("line {}: {problem}", index + 1))?);
        } else if line.trim().is_empty() {
            paragraph = line_end..line_end;
        } else {
            paragraph.end = line_end;
        }
    }
    Ok(found)
}

/// `code` starts at byte `offset` of the fixture.
fn read(comment: &str, code: &str, offset: usize) -> Result<Expectation, String> {
    let (before, rest) = comment.split_once('«').ok_or("`«` is missing")?;
    let (underlined, rest) = rest.split_once('»').ok_or("`»` is missing")?;
    let is_label = rest.contains(" ~> ");
    let arrow = if is_label { " ~> " } else { " => " };
    let (after, message) = rest.split_once(arrow).ok_or("`=>` is missing")?;
    let quoted = locate(&format!("{before}{underlined}{after}"), code)?;
    Ok(Expectation {
        message: message.to_owned(),
        is_label,
        span: offset + quoted.start + before.len()..offset + quoted.end - after.len(),
    })
}

fn locate(quotation: &str, code: &str) -> Result<Range<usize>, String> {
    let (head, tail) = quotation.split_once('…').unwrap_or((quotation, ""));
    let absent = |text| format!("`{text}` is not in the code above");
    let start = code.find(head).ok_or_else(|| absent(head))?;
    if code.rfind(head) != Some(start) {
        return Err(format!("`{head}` is in the code above more than once"));
    }
    let head_end = start + head.len();
    let skipped = code[head_end..].find(tail).ok_or_else(|| absent(tail))?;
    Ok(start..head_end + skipped + tail.len())
}
