// The dropdown items as fuzz input: the bytes drive a sequence of
// operations on one collection (Add with and without key, before and
// after; Remove and Move by position or key; Item, Exists, ItemIndex,
// Clear, Clone; an item's Key, Caption, flags, Tag, Move and Remove; and
// what a program may still do with an item it kept after removing it),
// with event handlers that sometimes cancel. After every step the
// collection must match DropDownItemsModel: same order, keys, captions,
// flags and tags, and the same errors. A mismatch is a FuzzFault.
#pragma once

#include <cstdint>
#include <span>

namespace zarvel::fuzz {

class DropDownItemsCase {
 public:
  static void Run(std::span<const std::uint8_t> bytes);
};

}  // namespace zarvel::fuzz
