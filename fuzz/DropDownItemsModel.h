// The dropdown items as their rules describe them, for checking the real
// collection against: a plain list of entries in position order. Index
// arguments resolve as the collection's do: a number, or text that reads
// as a number other than 0, is a position (0 when outside 1..Count); other
// text that is not empty is a key, compared without regard to case.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/values/Variant.h"

namespace zarvel::fuzz {

class DropDownItemsModel {
 public:
  struct Entry {
    std::string key, caption;
    bool enabled = true, visible = true, checked = false, isDefault = false;
    host::Variant tag = host::Variant("");
  };

  // The key Add files an item under: spaces (only spaces) off both ends.
  static std::string AddedKey(const std::string& key);
  // A key that begins with a digit is refused.
  static bool IsInvalidKey(const std::string& key) { return !key.empty() && key[0] >= '0' && key[0] <= '9'; }

  std::int32_t Count() const { return static_cast<std::int32_t>(entries.size()); }
  // The 1-based position an index argument names, 0 for none.
  std::int32_t Resolve(const host::Variant& index) const;
  // The position of the entry with the key, 0 for none (or an empty key).
  std::int32_t Find(const std::string& key) const;
  // Stores before position b, else after position a, else at the end.
  void Store(Entry e, std::int32_t b, std::int32_t a);
  // Takes the entry at i out and stores it again before b, else after a,
  // both resolved before it was taken out and cut to the new count.
  void Move(std::int32_t i, std::int32_t b, std::int32_t a);
  void Remove(std::int32_t i) { entries.erase(entries.begin() + (i - 1)); }

  std::vector<Entry> entries;
};

}  // namespace zarvel::fuzz
