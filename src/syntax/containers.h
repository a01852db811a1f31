#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "tokens/token_stream.h"

namespace quarvel_derive::syntax {

// An optional child node that is copied with its parent.
template <class T>
class Box {
 public:
  Box() = default;
  Box(T node) : node_(new T(std::move(node))) {}
  Box(const Box& other) : node_(other.node_ ? new T(*other.node_) : nullptr) {}
  Box(Box&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
  Box& operator=(Box other) noexcept {
    std::swap(node_, other.node_);
    return *this;
  }
  ~Box() { delete node_; }

  explicit operator bool() const { return node_ != nullptr; }
  T& operator*() { return *node_; }
  const T& operator*() const { return *node_; }
  T* operator->() { return node_; }
  const T* operator->() const { return node_; }

  void to_tokens(TokenStream& out) const {
    if (node_) node_->to_tokens(out);
  }

 private:
  T* node_ = nullptr;
};

// Nodes with `Separator` between them, and perhaps behind the last.
template <class T, char Separator = ','>
struct Punctuated {
  std::vector<T> items;
  // The separators that were written. One that an added item needs is printed at the call site.
  std::vector<Span> separators;

  bool empty() const { return items.empty(); }
  std::size_t size() const { return items.size(); }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

  void to_tokens(TokenStream& out) const {
    for (std::size_t i = 0; i < items.size(); ++i) {
      items[i].to_tokens(out);
      if (i < separators.size()) {
        out.push_punct(Separator, separators[i]);
      } else if (i + 1 < items.size()) {
        out.push_punct(Separator);
      }
    }
  }
};

}  // namespace quarvel_derive::syntax
