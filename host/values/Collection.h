// The host's ordered keyed collection: variants at positions 1..Count, each
// optionally filed under a unique key compared without regard to case.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/values/HostObject.h"
#include "host/values/Variant.h"

namespace host {

// Enumerates the elements a collection held when the enumerator was made;
// changing the collection afterwards does not disturb it.
class CollectionEnumerator {
 public:
  explicit CollectionEnumerator(std::vector<Variant> items)
      : items_(std::make_shared<const std::vector<Variant>>(std::move(items))) {}

  // The next element into `item`; false when there is none left.
  bool Next(Variant& item);
  // Skips up to `count` elements; returns how many were skipped.
  size_t Skip(size_t count);
  void Reset() { next_ = 0; }

 private:
  std::shared_ptr<const std::vector<Variant>> items_;
  size_t next_ = 0;
};

class Collection : public HostObject {
  struct Entry {
    Variant value;
    std::string key;     // as given
    std::string folded;  // the lookup form
    bool hasKey = false;
  };

 public:
  // Index arguments: text is a key, anything else a position converted as
  // the host's CLng converts (so its errors apply). A missing position is
  // error 9 "Subscript out of range", a missing key error 5 "Invalid
  // procedure call or argument".

  // Adds the item at the end, or before or after the element named by
  // position or key (any argument left out: Variant::Missing() or Empty).
  // Errors: both
  // Before and After given, 5; a key that is not text, 13; a key already
  // in use, 457; Before/After naming no element, 9 or 5 as above. A failed
  // Add leaves the collection unchanged.
  void Add(Variant item, const Variant& key = Variant::Missing(), const Variant& before = Variant::Missing(),
           const Variant& after = Variant::Missing());
  void Remove(const Variant& index);
  const Variant& Item(const Variant& index) const;
  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  void Clear();

  // The position of the element filed under the key, 0 when there is none.
  int32_t PositionOf(std::string_view key) const;
  // The key of the element at the position as it was given, or nullptr when
  // it has none; error 9 for a bad position.
  const std::string* KeyAt(int32_t position) const;

  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = Variant;
    using difference_type = std::ptrdiff_t;
    using pointer = const Variant*;
    using reference = const Variant&;

    const_iterator() = default;
    reference operator*() const { return it_->value; }
    pointer operator->() const { return &it_->value; }
    const_iterator& operator++() { ++it_; return *this; }
    const_iterator operator++(int) { auto t = *this; ++it_; return t; }
    const_iterator& operator+=(difference_type n) { it_ += n; return *this; }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

   private:
    friend class Collection;
    explicit const_iterator(std::vector<Entry>::const_iterator it) : it_(it) {}
    std::vector<Entry>::const_iterator it_;
  };

  // In position order; like any container's, these are invalidated by a
  // change. To change the collection while walking it, use NewEnum.
  const_iterator begin() const { return const_iterator(entries_.begin()); }
  const_iterator end() const { return const_iterator(entries_.end()); }
  CollectionEnumerator NewEnum() const;

  // HostObject
  std::string TypeName() const override { return "Collection"; }
  bool Enumerate(std::vector<Variant>& items) const override;

 private:
  // 0-based position of the element an index argument names.
  size_t Resolve(const Variant& index) const;
  // The element filed under the folded key, or byKey_.end().
  std::unordered_map<std::string, size_t>::const_iterator FindKey(const std::string& folded) const;
  // Positions from `from` on have moved: their keys' positions are brought
  // up to date when a key is next looked up, so that many changes in a row
  // (removals from the middle) cost one renumbering instead of one each.
  void Reindex(size_t from) { keyedUpTo_ = std::min(keyedUpTo_, from); }

  std::vector<Entry> entries_;
  // Folded key -> 0-based position. Every key in the collection is here;
  // the positions are right for the elements before keyedUpTo_.
  mutable std::unordered_map<std::string, size_t> byKey_;
  mutable size_t keyedUpTo_ = 0;
};

}  // namespace host
