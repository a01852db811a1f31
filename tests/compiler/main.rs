//! What users see when the real compiler runs the derives: errors, and the absence of warnings.
//!
//! A fixture is a small crate in one file. `expectation` describes how it states its errors.

mod compare;
mod depth;
mod expectation;
mod fixture;
mod libraries;
mod rustc;
mod self_check;

use compare::Matching;
use fixture::{check_all, Fixture};

#[test]
fn the_derives_report_each_error_in_order_at_its_tokens() {
    check_all(&Fixture::all_in("diagnostics"), Matching::Exact);
}

#[test]
fn type_errors_point_at_the_field_or_the_attribute() {
    check_all(&Fixture::all_in("type_errors"), Matching::AsSet);
}

#[test]
fn generated_code_compiles_without_warnings() {
    let mut fixtures = Vec::new();
    for edition in ["2018", "2021", "2024"] {
        for surroundings in ["plain", "no_std", "shadowed"] {
            let fixture = Fixture::read("accepted/every_template.rs");
            fixtures.push(fixture.strict(edition, surroundings));
        }
    }
    check_all(&fixtures, Matching::Exact);
}
