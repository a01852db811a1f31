//! The macro and the runtime crate that fixtures are compiled against.
//!
//! Cargo does not tell a test which of the many files in `deps` are the current ones. It does name
//! the build script's folder, so the two small Rust crates are compiled once more here, and the
//! macro is linked with the C++ core that cargo has just built.

use std::env::{self, consts};
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{self, Command};
use std::sync::OnceLock;

/// A command that runs the compiler which cargo uses.
pub fn rustc() -> Command {
    let mut command = Command::new(env::var_os("RUSTC").unwrap_or("rustc".into()));
    command.current_dir(env!("CARGO_MANIFEST_DIR"));
    command
}

/// The arguments that let a crate name `quarvel` and `quarvel_derive`.
pub fn extern_arguments() -> &'static [String] {
    static ARGUMENTS: OnceLock<Vec<String>> = OnceLock::new();
    ARGUMENTS.get_or_init(|| vec![build_runtime(), build_macro()])
}

/// Where this test program may write. Each profile has a folder of its own.
pub fn work_dir() -> PathBuf {
    let program = env::current_exe().unwrap();
    let dir = Path::new(env!("CARGO_TARGET_TMPDIR")).join(program.file_stem().unwrap());
    fs::create_dir_all(&dir).unwrap();
    dir
}

fn build_runtime() -> String {
    let mut command = rustc();
    command.args(["runtime/src/lib.rs", "--crate-type=lib", "--emit=metadata"]);
    build(command, "quarvel", "libquarvel.rmeta")
}

fn build_macro() -> String {
    let core = Path::new(env!("OUT_DIR")).join("core");
    let standard_library = fs::read_to_string(core.join("standard_library.txt")).unwrap();
    let mut command = rustc();
    command.args(["bridge/lib.rs", "--crate-type=proc-macro"]);
    command.args(["--extern=proc_macro", "-Cprefer-dynamic"]);
    command.arg(format!("-Lnative={}", core.display()));
    command.args(["-lstatic=quarvel_derive_core", "-l", &standard_library]);
    let file = format!("{}quarvel_derive{}", consts::DLL_PREFIX, consts::DLL_SUFFIX);
    build(command, "quarvel_derive", &file)
}

/// The library is moved into place when it is whole, since another run may be using the old one.
fn build(mut command: Command, name: &str, file: &str) -> String {
    let staging = work_dir().join(process::id().to_string());
    command.args(["--edition=2021", "--cap-lints=allow", "--crate-name", name]);
    let output = command.arg("--out-dir").arg(&staging).output();
    let output = output.expect("rustc can be run");
    let complaints = String::from_utf8_lossy(&output.stderr);
    assert!(output.status.success(), "building {name}:\n{complaints}");

    let library = work_dir().join(file);
    fs::rename(staging.join(file), &library).unwrap();
    fs::remove_dir_all(staging).unwrap();
    format!("--extern={name}={}", library.display())
}
