/*
 * Flattens a token stream into a list of trees in which equal trees share one index. The planner
 * walks the tokens once, adds each leaf as it comes and each group at its closing token, so
 * children are numbered before their group. The tree set looks up every candidate by its head and
 * contents, and appends it to the plan only if it is new. Because children are shared indexes
 * already, two groups with the same head are equal exactly when their index lists are, and no
 * subtree has to be compared.
 */
#include "plan.h"

#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "tokens/escape.h"
#include "tokens/text.h"

namespace quarvel_derive::abi {
namespace {

template <class T>
std::string_view bytes_of(const T* data, std::size_t count) {
  // Indexes have no padding, so equal bytes mean equal lists. Three children give a view of 12
  // bytes.
  return {reinterpret_cast<const char*>(data), count * sizeof(T)};
}

// Everything about a tree but its range.
std::uint64_t head_of(const Tree& tree) {
  std::uint64_t head = 0;
  // The members ahead of `offset` must fill exactly these eight bytes without padding. A change to
  // their order or size would make unequal trees look equal, or equal ones differ.
  std::memcpy(&head, &tree, sizeof head);
  return head;
}

// A set of trees that numbers them in the order in which they were first seen.
class TreeSet {
 public:
  std::uint32_t add_leaf(Tree tree, std::string_view text) {
    // The lookup ignores the tree's range, which is filled in only for a new tree. The text is
    // likewise stored only then, so a repeated token adds nothing to the plan.
    std::uint32_t& slot = find_slot(tree, text);
    if (slot != EMPTY) return slot;
    tree.offset = static_cast<std::uint32_t>(plan_.text.size());
    tree.length = static_cast<std::uint32_t>(text.size());
    plan_.text += text;
    return insert(slot, tree);
  }

  std::uint32_t add_group(Tree tree, const std::uint32_t* children, std::size_t count) {
    std::uint32_t& slot = find_slot(tree, bytes_of(children, count));
    if (slot != EMPTY) return slot;
    tree.offset = static_cast<std::uint32_t>(plan_.children.size());
    tree.length = static_cast<std::uint32_t>(count);
    plan_.children.insert(plan_.children.end(), children, children + count);
    return insert(slot, tree);
  }

  Plan take() { return std::move(plan_); }

 private:
  static constexpr std::uint32_t EMPTY = UINT32_MAX;

  std::string_view contents_of(const Tree& tree) const {
    // `length` counts bytes of text here, but indexes for a group.
    if (tree.kind != TreeKind::Group) return {plan_.text.data() + tree.offset, tree.length};
    return bytes_of(plan_.children.data() + tree.offset, tree.length);
  }

  // Open addressing over a table whose size is a power of two.
  std::uint32_t& find_slot(const Tree& tree, std::string_view contents) {
    std::uint64_t hash = head_of(tree);
    for (const char byte : contents) hash = hash * 31 + static_cast<unsigned char>(byte);
    // Folds the high half into the low one and multiplies, then the probe starts from the
    // product's high half, where the bits are best mixed.
    hash = (hash ^ hash >> 32U) * 0x9E3779B97F4A7C15U;
    // Ends because insert keeps at least half of the table empty. The mask wraps the probe round
    // to the first slot.
    for (auto i = static_cast<std::size_t>(hash >> 32U);; ++i) {
      std::uint32_t& slot = slots_[i & (slots_.size() - 1)];
      if (slot == EMPTY) return slot;
      const Tree& other = plan_.trees[slot];
      // The head includes the kind, so an identifier and a string with the same text stay apart,
      // and text is never taken for a list of children.
      if (head_of(other) == head_of(tree) && contents_of(other) == contents) return slot;
    }
  }

  std::uint32_t insert(std::uint32_t& slot, const Tree& tree) {
    const auto index = static_cast<std::uint32_t>(plan_.trees.size());
    // Written before grow, which refills the table and may move it, leaving this reference
    // dangling.
    slot = index;
    plan_.trees.push_back(tree);
    // The table of 2048 takes 1024 trees; the next one makes 2050 > 2048, and it grows to 8192
    // slots.
    if (plan_.trees.size() * 2 > slots_.size()) grow();
    return index;
  }

  void grow() {
    slots_.assign(slots_.size() * 4, EMPTY);
    for (std::uint32_t i = 0; i < plan_.trees.size(); ++i) {
      // The trees are all distinct, so each lookup ends at an empty slot.
      find_slot(plan_.trees[i], contents_of(plan_.trees[i])) = i;
    }
  }

  Plan plan_;
  std::vector<std::uint32_t> slots_ = std::vector<std::uint32_t>(2048, EMPTY);
};

struct LiteralValue {
  TreeKind kind;
  std::string value;
};

// Gives the unescaped value of `"..."` or `b"..."`. Raw strings, characters and literals with a
// suffix fail the quote tests and are left to be passed on as source text, as is anything that
// does not unescape.
std::optional<LiteralValue> as_quoted(std::string_view text) {
  const bool is_bytes = text.starts_with("b\"");
  if (is_bytes) text.remove_prefix(1);
  if (!text.starts_with('"') || !text.ends_with('"')) return std::nullopt;
  std::optional<std::string> value =
      unescape(text.substr(1, text.size() - 2), is_bytes ? Quoted::ByteString : Quoted::String);
  if (!value) return std::nullopt;
  return LiteralValue{is_bytes ? TreeKind::ByteString : TreeKind::String, std::move(*value)};
}

std::optional<LiteralValue> as_small_integer(std::string_view text) {
  constexpr std::size_t MAX_DIGITS = 9;
  // This is npos for an integer without a suffix, which is over the limit too, so `5` stays source
  // text. `12u64` gives 2 digits and the suffix `u64`, while `1_000u32` gives the suffix `_000u32`
  // and is refused.
  const std::size_t digits = text.find_first_not_of("0123456789");
  // Nine digits reach 999999999 at most, which fits 32 bits; ten might not.
  if (digits > MAX_DIGITS) return std::nullopt;
  const std::string_view suffix = text.substr(digits);
  std::string value(text.substr(0, digits));
  if (suffix == "u32") return LiteralValue{TreeKind::U32, std::move(value)};
  if (suffix == "u64") return LiteralValue{TreeKind::U64, std::move(value)};
  if (suffix == "usize") return LiteralValue{TreeKind::Usize, std::move(value)};
  return std::nullopt;
}

class Planner {
 public:
  Planner(const TokenStream& output, const TokenStream& input) : output_(output), input_(input) {}

  Plan run() {
    for (const Token& token : output_) {
      if (token.kind == TokenKind::Open) {
        // Remembers where the group's children will start. For `a ( b c )` with distinct tokens,
        // `a` is 0 and the group starts at position 1; `b` and `c` add 1 and 2, and closing turns
        // them into group 3, leaving 0 and 3 pending.
        open_groups_.push_back({token.span, pending_.size()});
      } else if (token.kind == TokenKind::Close) {
        close_group(token.delimiter, open_groups_.back());
        open_groups_.pop_back();
      } else {
        pending_.push_back(add_leaf(token));
      }
    }
    // Takes all that is left at the top level. It cannot equal an earlier group, which would then
    // have to contain itself, so it is new and comes last.
    close_group(Delimiter::None, {Span::call_site(), 0});
    return trees_.take();
  }

 private:
  struct OpenGroup {
    Span span;
    std::size_t first_child;
  };

  void close_group(Delimiter delimiter, OpenGroup group) {
    const std::uint32_t index =
        trees_.add_group({.kind = TreeKind::Group, .delimiter = delimiter, .span = group.span},
                         pending_.data() + group.first_child, pending_.size() - group.first_child);
    // Only after add_group, which reads the children straight from this vector.
    pending_.resize(group.first_child);
    pending_.push_back(index);
  }

  // Some tokens, such as `$crate`, cannot be made anew.
  bool is_original(const Token& token) const {
    if (token.span == Span::call_site() || token.span.handle > input_.size()) return false;
    // Handles count from 1, so handle 3 means token 2. Kind and text are compared because a
    // generated token can carry the span of an input token, as the `S` put in place of a `Self`
    // does.
    const Token& source = input_[token.span.handle - 1];
    return source.kind == token.kind && input_.text(source) == output_.text(token);
  }

  std::uint32_t add_leaf(const Token& token) {
    if (token.kind == TokenKind::Punct) {
      return trees_.add_leaf(
          {TreeKind::Punct, Delimiter::None, token.spacing, token.punct, token.span}, {});
    }
    const auto add = [&](TreeKind kind, std::string_view text) {
      return trees_.add_leaf({.kind = kind, .span = token.span}, text);
    };
    // Tried first, since the span alone identifies such a token and no text needs storing.
    if (is_original(token)) return add(TreeKind::Original, {});
    const std::string_view text = output_.text(token);
    if (token.kind == TokenKind::Ident) {
      return text.starts_with("r#") ? add(TreeKind::RawIdent, text.substr(2))
                                    : add(TreeKind::Ident, text);
    }
    // The compiler starts a whole parser for a literal that it is given as source text.
    if (const auto quoted = as_quoted(text)) return add(quoted->kind, quoted->value);
    if (const auto integer = as_small_integer(text)) return add(integer->kind, integer->value);
    return add(TreeKind::Literal, text);
  }

  const TokenStream& output_;
  const TokenStream& input_;
  TreeSet trees_;
  // The children of all open groups, outermost first.
  std::vector<std::uint32_t> pending_;
  std::vector<OpenGroup> open_groups_;
};

}  // namespace

Plan make_plan(const TokenStream& output, const TokenStream& input) {
  return Planner(output, input).run();
}

}  // namespace quarvel_derive::abi
