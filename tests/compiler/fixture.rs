//! Loading fixtures, and checking many of them at once.

use std::fs;
use std::path::{Path, PathBuf};
use std::thread;

use crate::compare::{compare, Matching};
use crate::expectation::expectations;
use crate::rustc;

pub struct Fixture {
    pub name: String,
    pub source: String,
    pub arguments: Vec<String>,
}

impl Fixture {
    /// A crate whose errors count, each repetition of one too, and whose warnings do not.
    pub fn new(name: &str, source: String) -> Self {
        let arguments = [
            "--edition=2021",
            "-Awarnings",
            "-Zdeduplicate-diagnostics=no",
        ];
        Fixture {
            name: name.to_owned(),
            source,
            arguments: arguments.map(String::from).into(),
        }
    }

    pub fn read(name: &str) -> Self {
        Fixture::new(name, fs::read_to_string(path(name)).unwrap())
    }

    pub fn all_in(folder: &str) -> Vec<Self> {
        let entries = fs::read_dir(path(folder)).unwrap();
        let mut names: Vec<_> = entries
            .map(|entry| format!("{folder}/{}", entry.unwrap().file_name().to_string_lossy()))
            .filter(|name| name.ends_with(".rs"))
            .collect();
        names.sort();
        assert!(!names.is_empty(), "no fixtures in {folder}");
        names.iter().map(|name| Fixture::read(name)).collect()
    }

    /// The same crate with warnings denied, and with the configuration option `cfg` set.
    pub fn strict(mut self, edition: &str, cfg: &str) -> Self {
        self.name += &format!(" (edition {edition}, {cfg})");
        let arguments = ["--edition", edition, "--cfg", cfg, "-Dwarnings"];
        self.arguments = arguments.map(String::from).into();
        self
    }

    pub fn check(&self, matching: Matching) -> Result<(), String> {
        let expected = expectations(&self.source)?;
        compare(&self.source, &expected, &rustc::compile(self)?, matching)
    }
}

/// Panics with the report of every fixture that fails.
pub fn check_all(fixtures: &[Fixture], matching: Matching) {
    let failure_of = |fixture: &Fixture| {
        let report = fixture.check(matching).err()?;
        Some(format!("\n---- {} ----\n{report}", fixture.name))
    };
    let failures: String = thread::scope(|scope| {
        let start = |fixture| scope.spawn(move || failure_of(fixture));
        let runs: Vec<_> = fixtures.iter().map(start).collect();
        runs.into_iter()
            .filter_map(|run| run.join().unwrap())
            .collect()
    });
    assert!(failures.is_empty(), "{failures}");
}

fn path(name: &str) -> PathBuf {
    let package = Path::new(env!("CARGO_MANIFEST_DIR"));
    package.join("tests/compiler").join(name)
}
