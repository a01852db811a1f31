//! A short tour: derive both traits, write JSON, read it back, and see bad input refused.

use std::collections::BTreeMap;

use quarvel_derive::{Deserialize, Serialize};
use quarvel_testkit::{json, Result};

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[quarvel(rename_all = "camelCase")]
struct Order<'a> {
    order_id: u64,
    /// Borrowed from the input when it is read, not copied.
    customer: &'a str,
    lines: Vec<Line>,
    payment: Payment,
    #[quarvel(skip_serializing_if = "Option::is_none")]
    gift_note: Option<String>,
    /// Takes every key that names no other field.
    #[quarvel(flatten)]
    labels: BTreeMap<String, String>,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[quarvel(deny_unknown_fields)]
struct Line {
    #[quarvel(alias = "sku")]
    article: String,
    price: Cents,
    #[quarvel(default = "one")]
    quantity: u32,
}

fn one() -> u32 {
    1
}

/// Written as a bare number.
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[quarvel(transparent)]
struct Cents(u32);

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[quarvel(tag = "method", rename_all = "snake_case")]
enum Payment {
    CashOnDelivery,
    Invoice { days: u8 },
}

fn main() -> Result<()> {
    let order = Order {
        order_id: 1042,
        customer: "Ada",
        lines: vec![Line {
            article: "teapot".into(),
            price: Cents(2450),
            quantity: 2,
        }],
        payment: Payment::Invoice { days: 30 },
        gift_note: None,
        labels: BTreeMap::from([("channel".into(), "web".into())]),
    };

    let text = json::to_string(&order)?;
    println!("Written:\n  {text}");

    let read_back: Order = json::from_str(&text)?;
    assert_eq!(read_back, order);
    println!("Read back:\n  {read_back:?}");

    let terse = r#"{"sku":"cup","price":600}"#;
    let line: Line = json::from_str(terse)?;
    println!("With an alias and a default:\n  {terse}\n  {line:?}");

    let wrong = r#"{"method":"barter"}"#;
    let error = json::from_str::<Payment>(wrong).expect_err("there is no such method");
    println!("Refused:\n  {wrong}\n  {error}");
    Ok(())
}
