// The table that turns 32-bit handles into live objects. Every object the
// platform hands out by handle (drawing objects, device contexts, windows,
// menus, icons, cursors, theme data, registry keys, modules) lives here.
//
// A handle names a slot of a flat table and the generation of the object
// in it: the low 16 bits are the slot, the high 16 bits the generation
// (1..0xFFFF, so no handle is ever 0 or below 0x10000). Freeing an object
// moves its slot's generation on, so a stale handle is refused even once
// its slot holds a newer object. Freed slots are reused oldest first, and
// only once kReuseDelay of them wait: a slot comes back after many others
// did, so a stale handle would only name a newer object after its slot
// went round all 65535 generations. Lookups check the object's kind, so a
// handle of the wrong kind is as invalid as one that never existed.
//
// An object selected into a device context keeps a selection count; while
// it has one the table will not remove it, which is what lets a context
// keep plain pointers to its selected objects. The count lives in the
// object itself, so a context gives back what it holds without a lookup.
//
// The platform's table is made before anything runs and never destroyed:
// whatever lets go of a handle late at exit still finds it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Types.h"

namespace win {

enum class ObjectKind : DWORD {
  // Drawing objects: the values GetObjectType reports.
  Pen = 1,
  Brush = 2,
  DC = 3,
  Palette = 5,
  Font = 6,
  Bitmap = 7,
  Region = 8,
  MemDC = 10,
  // Other handles: GetObjectType reports 0 for these.
  Icon = 0x100,
  Cursor,
  Window,
  Menu,
  Theme,
  RegistryKey,
  Module,
};

// Each kind of object names the kinds it answers to with a static
// `HasKind(ObjectKind)`, which is what a typed lookup checks.
class HandleObject {
 public:
  virtual ~HandleObject() = default;
  virtual ObjectKind Kind() const = 0;

  bool stock = false;  // stock objects survive DeleteObject
  // How many contexts hold it: counted by the contexts as they select it
  // and give it back (DeviceContext::Select).
  std::uint32_t selections = 0;
};

class HandleTable {
 public:
  static constexpr std::size_t kMaxSlots = 0x10000;
  static constexpr std::size_t kReuseDelay = 1024;

  // The platform's table. Tests may make tables of their own.
  static HandleTable& Instance();
  constexpr HandleTable() = default;
  HandleTable(const HandleTable&) = delete;
  HandleTable& operator=(const HandleTable&) = delete;

  // The object's new handle; 0 when the object is null or no slot is left.
  HANDLE Add(std::shared_ptr<HandleObject> object);
  // False when the handle names nothing, or an object still selected.
  bool Remove(HANDLE h) {
    return RemoveIf(h, [](HandleObject&, ObjectKind) { return true; });
  }
  // The same, and only when `accepts(object, kind)`, asked first, says so:
  // one lookup for a caller's checks and the removal.
  template <class Accepts>
  bool RemoveIf(HANDLE h, Accepts accepts) {
    Slot* slot = Live(h);
    if (!slot || !accepts(*slot->object, slot->kind) || slot->object->selections != 0) return false;
    Free(*slot, h);
    return true;
  }

  // A live object and its kind, found with one lookup; {} for a dead handle.
  struct Entry {
    HandleObject* object = nullptr;
    ObjectKind kind{};
  };
  Entry FindEntry(HANDLE h) const {
    const Slot* slot = Live(h);
    return slot ? Entry{slot->object.get(), slot->kind} : Entry{};
  }

  // The object when it lives and is a T, else null. The pointer is good
  // until the object is removed: hold it only within a call that cannot
  // remove it; across calls that may, use Get.
  template <class T>
  T* Lookup(HANDLE h) const {
    const Slot* slot = Live(h);
    return slot && T::HasKind(slot->kind) ? static_cast<T*>(slot->object.get()) : nullptr;
  }
  HandleObject* LookupAny(HANDLE h) const { return FindEntry(h).object; }
  // The kind of a live object, ObjectKind{} for a dead handle.
  ObjectKind KindOf(HANDLE h) const { return FindEntry(h).kind; }
  // The same with shared ownership, for a caller that keeps the object
  // while something else may remove its handle.
  template <class T>
  std::shared_ptr<T> Get(HANDLE h) const {
    const Slot* slot = Live(h);
    return slot && T::HasKind(slot->kind) ? std::static_pointer_cast<T>(slot->object) : nullptr;
  }
  std::shared_ptr<HandleObject> Find(HANDLE h) const {
    const Slot* slot = Live(h);
    return slot ? slot->object : nullptr;
  }

  // Whether some context holds the object (HandleObject::selections).
  bool IsSelected(HANDLE h) const {
    const HandleObject* object = LookupAny(h);
    return object && object->selections != 0;
  }

  std::size_t Count() const { return live_; }
  std::size_t CountOfKind(ObjectKind kind) const;

  // Test-only: at most `liveObjects` objects at once, and a freed slot
  // reused once `reuseDelay` slots wait. ResetLimits restores the real ones.
  void SetLimitsForTesting(std::size_t liveObjects, std::size_t reuseDelay);
  void ResetLimits();

 private:
  static constexpr std::uint32_t kNoSlot = 0xFFFFFFFF;

  struct Slot {
    // The live object's handle; while the slot is free, a value no handle
    // of this slot can be (FreeMark), so one comparison tells a live handle.
    HANDLE handle = 0;
    ObjectKind kind{};
    WORD generation = 1;  // of the object, or of the next one while free
    std::uint32_t nextFree = kNoSlot;
    std::shared_ptr<HandleObject> object;  // null while the slot is free
  };

  // Its slot bits name another slot, so no handle that reaches the slot
  // of `index` is ever equal to it.
  static constexpr HANDLE FreeMark(std::size_t index) { return static_cast<HANDLE>(index ^ 0xFFFF); }

  const Slot* Live(HANDLE h) const {
    const std::size_t index = h & 0xFFFF;
    if (index >= slotCount_) return nullptr;
    const Slot& slot = slots_[index];
    return slot.handle == h ? &slot : nullptr;
  }
  Slot* Live(HANDLE h) { return const_cast<Slot*>(std::as_const(*this).Live(h)); }
  inline std::uint32_t TakeSlot();  // inline: Add takes it in whole
  [[gnu::noinline]] std::uint32_t GrowSlot();  // kept out of the usual path: a free slot reused
  void Free(Slot& slot, HANDLE h);

  std::vector<Slot> slots_;
  std::size_t slotCount_ = 0;  // slots_.size(), read by every lookup
  std::uint32_t freeHead_ = kNoSlot;  // oldest free slot
  std::uint32_t freeTail_ = kNoSlot;  // newest free slot
  std::size_t freeCount_ = 0;
  std::size_t live_ = 0;
  std::size_t liveLimit_ = kMaxSlots;
  std::size_t reuseDelay_ = kReuseDelay;
};

// The platform's table: constant-initialised, so no call pays for a guard
// of first use, and never destroyed (a union's member is destroyed only
// when asked to).
union PlatformHandleTable {
  constexpr PlatformHandleTable() : table() {}
  ~PlatformHandleTable() {}
  HandleTable table;
};
extern PlatformHandleTable gPlatformHandleTable;

inline HandleTable& HandleTable::Instance() { return gPlatformHandleTable.table; }

}  // namespace win
