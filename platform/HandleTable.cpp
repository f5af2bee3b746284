// The handle table.
#include "platform/HandleTable.h"

#include <utility>

namespace win {

namespace {

// The generation after g: 0 is never used, so no handle is 0 or below 0x10000.
WORD NextGeneration(WORD g) { return g == 0xFFFF ? WORD{1} : static_cast<WORD>(g + 1); }

}  // namespace

constinit PlatformHandleTable gPlatformHandleTable;

std::uint32_t HandleTable::TakeSlot() {
  if (live_ >= liveLimit_) return kNoSlot;
  // Enough slots wait (the usual case once the table has grown): the oldest
  // comes back. Otherwise the table grows while it can.
  const bool reuse = freeCount_ >= reuseDelay_ && freeCount_ != 0;
  if (!reuse && slotCount_ < kMaxSlots) return GrowSlot();
  if (freeCount_ == 0) return kNoSlot;
  const std::uint32_t index = freeHead_;
  Slot& slot = slots_[index];
  freeHead_ = slot.nextFree;
  if (freeHead_ == kNoSlot) freeTail_ = kNoSlot;
  slot.nextFree = kNoSlot;
  --freeCount_;
  return index;
}

std::uint32_t HandleTable::GrowSlot() {
  slots_.emplace_back().handle = FreeMark(slotCount_);
  return static_cast<std::uint32_t>(slotCount_++);
}

HANDLE HandleTable::Add(std::shared_ptr<HandleObject> object) {
  if (!object) return 0;
  const std::uint32_t index = TakeSlot();
  if (index == kNoSlot) return 0;
  Slot& slot = slots_[index];
  slot.kind = object->Kind();
  slot.object = std::move(object);
  slot.handle = (static_cast<HANDLE>(slot.generation) << 16) | index;
  ++live_;
  return slot.handle;
}

void HandleTable::Free(Slot& slot, HANDLE h) {
  // The slot is free before the object goes, so whatever its destructor
  // does with the table finds the handle dead.
  std::shared_ptr<HandleObject> object = std::move(slot.object);
  const auto index = static_cast<std::uint32_t>(h & 0xFFFF);
  slot.handle = FreeMark(index);
  slot.generation = NextGeneration(slot.generation);
  if (freeTail_ == kNoSlot) {
    freeHead_ = index;
  } else {
    slots_[freeTail_].nextFree = index;
  }
  freeTail_ = index;
  ++freeCount_;
  --live_;
}

std::size_t HandleTable::CountOfKind(ObjectKind kind) const {
  std::size_t n = 0;
  for (const Slot& slot : slots_) {
    if (slot.object && slot.kind == kind) ++n;
  }
  return n;
}

void HandleTable::SetLimitsForTesting(std::size_t liveObjects, std::size_t reuseDelay) {
  liveLimit_ = liveObjects < kMaxSlots ? liveObjects : kMaxSlots;
  reuseDelay_ = reuseDelay;
}

void HandleTable::ResetLimits() {
  liveLimit_ = kMaxSlots;
  reuseDelay_ = kReuseDelay;
}

}  // namespace win
