#pragma once

// Checks on what a derive emits. A snippet is a run of tokens whose delimiters need not match, with
// `P` standing for `_quarvel::__private229`.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lib.h"
#include "support/source.h"
#include "tokens/scanner.h"

namespace quarvel_derive::testing {

using DeriveFn = TokenStream (*)(const TokenStream&);
using Words = std::vector<std::string>;

// One word for each token.
inline Words words_of(std::string_view snippet) {
  Words words;
  Scanner scanner(snippet, Scanner::Mode::Source);
  for (Lexeme lexeme = scanner.next(); lexeme.kind != Lexeme::End; lexeme = scanner.next()) {
    if (lexeme.kind == Lexeme::Invalid) throw std::invalid_argument(std::string(snippet));
    if (lexeme.text == "P") {
      words.insert(words.end(), {"_quarvel", ":", ":", "__private229"});
    } else if (lexeme.kind == Lexeme::Lifetime) {
      words.insert(words.end(), {"'", std::string(lexeme.text.substr(1))});
    } else {
      words.emplace_back(lexeme.text);
    }
  }
  return words;
}

class Expansion {
 public:
  Expansion(DeriveFn derive, std::string_view item)
      : source_(item), output_(derive(source_.tokens())), words_(words_of(text())) {}

  std::string text() const { return show(output_); }
  bool contains(const Words& run) const { return find(run) < words_.size(); }

  // Where the run first occurs; behind the end if it does not.
  std::size_t find(const Words& run) const {
    const auto found = std::search(words_.begin(), words_.end(), run.begin(), run.end());
    return static_cast<std::size_t>(found - words_.begin());
  }

  // The token of the item whose span the output has at `index`; empty for the call site.
  std::string origin(std::size_t index) const { return source_.text_at(output_[index].span); }

 private:
  Source source_;
  TokenStream output_;
  Words words_;
};

struct OutputCase {
  std::string_view item;
  std::vector<std::string_view> contains;
  std::vector<std::string_view> lacks = {};
};

inline void expect_output(DeriveFn derive, const std::vector<OutputCase>& cases) {
  for (const OutputCase& c : cases) {
    const Expansion expansion(derive, c.item);
    SCOPED_TRACE(std::string(c.item) + "\ngives " + expansion.text());
    for (const std::string_view snippet : c.contains) {
      EXPECT_TRUE(expansion.contains(words_of(snippet))) << "lacks " << snippet;
    }
    for (const std::string_view snippet : c.lacks) {
      EXPECT_FALSE(expansion.contains(words_of(snippet))) << "contains " << snippet;
    }
  }
}

// A snippet whose tokens have the span of the item's token `origin`, or else are at the call site.
// That of a field or a variant is the span of its first token after the attributes.
struct SpannedSnippet {
  std::string_view snippet;
  std::string_view origin = {};
};

struct SpanCase {
  std::string_view item;
  // These follow one another in the output.
  std::vector<SpannedSnippet> snippets;
};

inline void expect_spans(DeriveFn derive, const std::vector<SpanCase>& cases) {
  for (const SpanCase& c : cases) {
    Words run;
    std::vector<std::string_view> origins;
    for (const SpannedSnippet& part : c.snippets) {
      for (const std::string& word : words_of(part.snippet)) run.push_back(word);
      origins.resize(run.size(), part.origin);
    }
    const Expansion expansion(derive, c.item);
    SCOPED_TRACE(c.item);
    ASSERT_TRUE(expansion.contains(run)) << expansion.text();
    const std::size_t start = expansion.find(run);
    for (std::size_t i = 0; i < run.size(); ++i) {
      EXPECT_EQ(expansion.origin(start + i), origins[i]) << "token " << i << ", " << run[i];
    }
  }
}

}  // namespace quarvel_derive::testing
