//! Builds the C++ core with CMake and links it into the macro.

use std::env;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{exit, Command};

const NEEDS_CMAKE: &str = "quarvel_derive needs CMake 3.18 or later, but `cmake` could not be run";
const NEEDS_COMPILER: &str = "quarvel_derive needs a C++20 compiler (g++ 12, clang++ 14 or later) \
     and make, but CMake could not set up the build. Install them, or name the compiler in CXX";

/// The environment variables that CMake reads once, and then keeps in the build folder.
const SETTINGS: [&str; 6] = [
    "CXX",
    "CXXFLAGS",
    "LDFLAGS",
    "CMAKE_GENERATOR",
    "CMAKE_TOOLCHAIN_FILE",
    "CMAKE_CXX_COMPILER_LAUNCHER",
];

fn main() {
    println!("cargo:rerun-if-changed=CMakeLists.txt");
    println!("cargo:rerun-if-changed=src");
    for name in SETTINGS {
        println!("cargo:rerun-if-env-changed={name}");
    }

    let build_dir = PathBuf::from(cargo_var("OUT_DIR")).join("core");
    build(&build_dir);

    println!("cargo:rustc-link-search=native={}", build_dir.display());
    println!("cargo:rustc-link-lib=static=quarvel_derive_core");
    let standard_library = fs::read_to_string(build_dir.join("standard_library.txt"));
    println!(
        "cargo:rustc-link-lib={}",
        standard_library.expect("CMake names the C++ standard library")
    );
}

fn cargo_var(name: &str) -> String {
    env::var(name).unwrap_or_else(|_| panic!("cargo sets {name}"))
}

/// A build folder is reused only if its last build finished, with the same settings and source
/// folder. The stamp that says so is gone while a build runs.
fn build(build_dir: &Path) {
    let stamp = build_dir.join("finished.stamp");
    let settings = SETTINGS.map(env::var_os);
    let setup = format!("{settings:?} {}", cargo_var("CARGO_MANIFEST_DIR"));
    let is_reusable = fs::read_to_string(&stamp).is_ok_and(|previous| previous == setup);
    if stamp.exists() {
        fs::remove_file(&stamp).expect("OUT_DIR is writable");
    }
    if !is_reusable && build_dir.exists() {
        fs::remove_dir_all(build_dir).expect("OUT_DIR is writable");
    }
    configure(build_dir);
    compile(build_dir);
    fs::write(stamp, setup).expect("OUT_DIR is writable");
}

fn configure(build_dir: &Path) {
    let mut cmake = Command::new("cmake");
    cmake.args(["-S", ".", "-B"]).arg(build_dir);
    cmake.arg("-DCMAKE_BUILD_TYPE=Release");
    run(cmake, NEEDS_COMPILER);
}

fn compile(build_dir: &Path) {
    let mut cmake = Command::new("cmake");
    cmake.arg("--build").arg(build_dir);
    cmake.args(["--config", "Release", "--parallel", &cargo_var("NUM_JOBS")]);
    run(cmake, "the C++20 core of quarvel_derive did not compile");
}

fn run(mut cmake: Command, on_failure: &str) {
    match cmake.status() {
        Ok(status) if status.success() => return,
        Ok(_) => eprintln!("error: {on_failure}"),
        Err(error) => eprintln!("error: {NEEDS_CMAKE}: {error}"),
    }
    exit(1);
}
