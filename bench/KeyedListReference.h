// The reference for the dropdown item collection: what it holds, kept in
// the standard containers. Captions by position in a std::vector, positions
// by key in a std::unordered_map, and the keys in position order so the
// positions behind a removal can be renumbered, as the collection does.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace zarvel::bench {

class KeyedListReference {
 public:
  KeyedListReference() = default;
  explicit KeyedListReference(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) Add(key);
  }

  void Add(const std::string& key, const std::string& caption = "Item") {
    positions_.emplace(key, captions_.size());
    captions_.push_back(caption);
    keys_.push_back(key);
  }
  // 0-based; the position of the key, or the count when there is none.
  std::size_t Find(const std::string& key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? captions_.size() : found->second;
  }
  const std::string& At(std::size_t position) const { return captions_[position]; }
  void RemoveAt(std::size_t position) {
    positions_.erase(keys_[position]);
    captions_.erase(captions_.begin() + static_cast<std::ptrdiff_t>(position));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(position));
    for (std::size_t i = position; i < keys_.size(); ++i) positions_[keys_[i]] = i;
  }
  void RemoveLast() { RemoveAt(captions_.size() - 1); }
  std::size_t Count() const { return captions_.size(); }
  const std::vector<std::string>& Captions() const { return captions_; }

 private:
  std::vector<std::string> captions_;
  std::vector<std::string> keys_;
  std::unordered_map<std::string, std::size_t> positions_;
};

}  // namespace zarvel::bench
