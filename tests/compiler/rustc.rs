//! Runs the compiler on a fixture and reads what it reports.

use std::io::Write;
use std::ops::Range;
use std::process::{Command, Output, Stdio};

use quarvel_derive::Deserialize;
use quarvel_testkit::json;

use crate::fixture::Fixture;
use crate::libraries;

/// An error or a warning.
pub struct Diagnostic {
    /// With its code in front, if it has one: `E0308: mismatched types`.
    pub message: String,
    /// The underlined bytes of the fixture.
    pub span: Option<Range<usize>>,
    /// Further places that it marks, as with "required by a bound introduced by this call".
    pub labels: Vec<Range<usize>>,
}

/// Fails if the compiler crashes or writes anything but diagnostics.
pub fn compile(fixture: &Fixture) -> Result<Vec<Diagnostic>, String> {
    let output = run(command(fixture), &fixture.source);
    let stderr = String::from_utf8_lossy(&output.stderr);
    let crash = || format!("rustc ended with {}:\n{stderr:.4000}", output.status);

    let mut diagnostics = Vec::new();
    for line in stderr.lines() {
        let report: Report = json::from_str(line).map_err(|_| crash())?;
        if !report.is_summary() {
            diagnostics.push(report.into());
        }
    }
    match output.status.code() {
        Some(0) => Ok(diagnostics),
        Some(1) if !diagnostics.is_empty() => Ok(diagnostics),
        _ => Err(crash()),
    }
}

fn command(fixture: &Fixture) -> Command {
    let mut command = libraries::rustc();
    command.args(["-", "--crate-type=lib", "--error-format=json"]);
    command.args(["--emit=metadata=-", "--out-dir"]);
    command.arg(libraries::work_dir());
    command.args(libraries::extern_arguments());
    command.args(&fixture.arguments);
    if fixture.arguments.iter().any(|flag| flag.starts_with("-Z")) {
        command.env("RUSTC_BOOTSTRAP", "1");
    }
    command
}

fn run(mut command: Command, source: &str) -> Output {
    command.stdin(Stdio::piped());
    command.stdout(Stdio::null()).stderr(Stdio::piped());
    let mut child = command.spawn().expect("rustc can be run");
    // A compiler that does not even read its input says why on stderr.
    let _ = child.stdin.take().unwrap().write_all(source.as_bytes());
    child.wait_with_output().unwrap()
}

/// One line of the compiler's JSON output.
#[derive(Deserialize)]
struct Report {
    message: String,
    level: String,
    code: Option<Code>,
    spans: Vec<Span>,
}

#[derive(Deserialize)]
struct Code {
    code: String,
}

#[derive(Deserialize)]
struct Span {
    file_name: String,
    byte_start: usize,
    byte_end: usize,
    is_primary: bool,
}

impl Report {
    fn is_summary(&self) -> bool {
        self.level == "failure-note" || self.message.starts_with("aborting due to")
    }
}

impl From<Report> for Diagnostic {
    fn from(report: Report) -> Self {
        let places = |is_primary| {
            let in_fixture = report
                .spans
                .iter()
                .filter(|span| span.file_name == "<anon>");
            let spans = in_fixture.filter(move |span| span.is_primary == is_primary);
            spans.map(|span| span.byte_start..span.byte_end)
        };
        Diagnostic {
            span: places(true).next(),
            labels: places(false).collect(),
            message: match report.code {
                Some(Code { code }) => format!("{code}: {}", report.message),
                None => report.message,
            },
        }
    }
}
