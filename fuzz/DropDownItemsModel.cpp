/*
 * Predicts where entries belong in the list and which one an index argument names. Resolve turns
 * an argument into a 1-based position, using Find for text that is not a nonzero number, and Store
 * and Move take such positions, with 0 for none. Positions hold only until the list next changes,
 * so they must be resolved first.
 */
#include "fuzz/DropDownItemsModel.h"

#include <algorithm>

#include "host/values/RuntimeError.h"
#include "host/values/TextFold.h"

namespace zarvel::fuzz {

std::string DropDownItemsModel::AddedKey(const std::string& key) {
  const std::size_t first = key.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return key.substr(first, key.find_last_not_of(' ') - first + 1);
}

std::int32_t DropDownItemsModel::Resolve(const host::Variant& index) const {
  try {
    const std::string text = host::CStr(index);
    if (host::Val(text) != 0) {
      const std::int32_t position = host::CLng(index);
      return position >= 1 && position <= Count() ? position : 0;
    }
    return Find(text);
  } catch (const host::RuntimeError&) {
    return 0;  // a value with no text or no whole number names nothing
  }
}

std::int32_t DropDownItemsModel::Find(const std::string& key) const {
  if (key.empty()) return 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (host::EqualsNoCase(entries[i].key, key)) return static_cast<std::int32_t>(i) + 1;
  }
  return 0;
}

void DropDownItemsModel::Store(Entry e, std::int32_t b, std::int32_t a) {
  if (b >= 1 && b <= Count()) {
    entries.insert(entries.begin() + (b - 1), std::move(e));
  } else if (a >= 1 && a <= Count()) {
    entries.insert(entries.begin() + a, std::move(e));
  } else {
    entries.push_back(std::move(e));
  }
}

void DropDownItemsModel::Move(std::int32_t i, std::int32_t b, std::int32_t a) {
  Entry moving = std::move(entries[i - 1]);
  Remove(i);
  // With three entries, moving 1 after 3 leaves two, so a is cut from 3 to 2 and the entry lands
  // last.
  Store(std::move(moving), std::min(b, Count()), std::min(a, Count()));
}

}  // namespace zarvel::fuzz
