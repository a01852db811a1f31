//! The runner fails when it should.

use crate::compare::Matching;
use crate::fixture::Fixture;

const ITEM: &str = "#[derive(quarvel_derive::Serialize)]
struct S(#[quarvel(skip, skip)] u8);
";
const FIRST: &str = "//~ , «skip» => duplicate quarvel attribute `skip_serializing`\n";
const SECOND: &str = "//~ , «skip» => duplicate quarvel attribute `skip_deserializing`\n";

fn check(comments: &[&str], matching: Matching) -> Result<(), String> {
    Fixture::new("self check", ITEM.to_owned() + &comments.concat()).check(matching)
}

#[test]
fn the_runner_refuses_all_but_the_right_expectations() {
    let misplaced = &SECOND.replace(", «skip»", "(«skip»");
    let reworded = &SECOND.replace("duplicate", "repeated");
    let wrong: [(&str, &[&str]); 4] = [
        ("equal text at another place", &[FIRST, misplaced]),
        ("another message", &[FIRST, reworded]),
        ("an unexpected error", &[FIRST]),
        ("an error that does not come", &[FIRST, SECOND, reworded]),
    ];
    for matching in [Matching::Exact, Matching::AsSet] {
        assert_eq!(check(&[FIRST, SECOND], matching), Ok(()));
        for (mistake, comments) in wrong {
            let report = check(comments, matching).expect_err(mistake);
            assert!(report.contains("\n! 2:"), "{mistake}: {report}");
        }
    }
    check(&[SECOND, FIRST], Matching::Exact).expect_err("another order");
    let vague = &SECOND.replace(", «skip»", "«skip»");
    check(&[FIRST, vague], Matching::Exact).expect_err("a quotation that fits two places");
}
