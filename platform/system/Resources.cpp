// The resource table: every registered resource gets a slot whose 1-based
// number is both its HRSRC and its HGLOBAL. Slots are never reused, so a
// handle from before a library re-registered finds nothing rather than
// another resource.
#include "platform/system/Resources.h"

#include <cstring>
#include <memory>

#include "platform/system/Modules.h"

namespace win {
namespace {

struct Slot {
  std::string library;  // canonical name; empty once replaced
  WORD type = 0;
  WORD id = 0;
  std::shared_ptr<const std::vector<BYTE>> bytes;
};

std::vector<Slot>& Slots() {
  thread_local std::vector<Slot> slots;
  return slots;
}

const Slot* SlotOf(HANDLE handle) {
  auto& slots = Slots();
  if (handle == 0 || handle > slots.size()) return nullptr;
  const Slot& slot = slots[handle - 1];
  return slot.library.empty() ? nullptr : &slot;
}

std::string ModuleName(HMODULE module) {
  char name[260] = {};
  return GetModuleFileNameA(module, name, sizeof(name)) ? ModuleBaseName(name) : std::string();
}

HRSRC Find(const std::string& library, WORD type, WORD id) {
  const auto& slots = Slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].library == library && slots[i].type == type && slots[i].id == id) return static_cast<HRSRC>(i + 1);
  }
  return 0;
}

HRSRC VersionOf(const char* file) {
  if (!file || !*file) return 0;
  return Find(ModuleBaseName(file), RT_VERSION_ID, 1);
}

}  // namespace

BOOL RegisterLibraryResources(const char* libraryName, std::vector<ResourceData> resources) {
  if (!libraryName || !*libraryName) return FALSE;
  const std::string library = ModuleBaseName(libraryName);
  auto& slots = Slots();
  for (Slot& slot : slots) {
    if (slot.library == library) slot = Slot{};
  }
  // A library with no resources still becomes known by name.
  if (resources.empty()) resources.push_back({});
  for (ResourceData& r : resources) {
    slots.push_back({library, r.type, r.id, std::make_shared<const std::vector<BYTE>>(std::move(r.bytes))});
  }
  return TRUE;
}

bool HasLibraryResources(std::string_view canonicalName) {
  for (const Slot& slot : Slots()) {
    if (slot.library == canonicalName) return true;
  }
  return false;
}

HRSRC FindResourceA(HMODULE module, const char* name, const char* type) {
  if (!IS_INTRESOURCE(name) || !IS_INTRESOURCE(type)) return 0;
  const std::string library = ModuleName(module);
  if (library.empty()) return 0;
  const auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
  const auto kind = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(type));
  return id && kind ? Find(library, kind, id) : 0;
}

DWORD SizeofResource(HMODULE, HRSRC resource) {
  const Slot* slot = SlotOf(resource);
  return slot ? static_cast<DWORD>(slot->bytes->size()) : 0;
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) { return SlotOf(resource) ? resource : 0; }

const void* LockResource(HGLOBAL data) {
  const Slot* slot = SlotOf(data);
  return slot ? slot->bytes->data() : nullptr;
}

DWORD GetFileVersionInfoSizeA(const char* file, DWORD* handle) {
  if (handle) *handle = 0;
  return SizeofResource(0, VersionOf(file));
}

BOOL GetFileVersionInfoA(const char* file, DWORD, DWORD size, void* data) {
  const Slot* slot = SlotOf(VersionOf(file));
  // A block cut short would leave the string table without its end, so a
  // buffer that is too small gets nothing.
  if (!slot || !data || size < slot->bytes->size()) return FALSE;
  std::memcpy(data, slot->bytes->data(), slot->bytes->size());
  return TRUE;
}

std::vector<BYTE> MakeVersionResource(const VS_FIXEDFILEINFO& fixed,
                                      const std::vector<std::pair<std::string, std::string>>& strings) {
  std::vector<BYTE> block(sizeof(fixed));
  std::memcpy(block.data(), &fixed, sizeof(fixed));
  for (const auto& [name, value] : strings) {
    block.insert(block.end(), name.begin(), name.end());
    block.push_back(0);
    block.insert(block.end(), value.begin(), value.end());
    block.push_back(0);
  }
  block.push_back(0);  // the end of the string table
  return block;
}

BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* length) {
  if (!block || !subBlock || !buffer || !length) return FALSE;
  auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(block);
  if (fixed->dwSignature != VS_FFI_SIGNATURE) return FALSE;
  const std::string_view path(subBlock);
  if (path == "\\") {
    *buffer = const_cast<VS_FIXEDFILEINFO*>(fixed);
    *length = sizeof(VS_FIXEDFILEINFO);
    return TRUE;
  }
  constexpr std::string_view kStrings = "\\StringFileInfo\\";
  const std::size_t last = path.find_last_of('\\');
  if (path.substr(0, kStrings.size()) != kStrings || last < kStrings.size()) return FALSE;
  const std::string_view wanted = path.substr(last + 1);
  // The table ends with an empty name; the block was written whole by
  // GetFileVersionInfoA, which is the only way a caller gets one.
  auto* p = reinterpret_cast<const char*>(fixed + 1);
  while (*p) {
    const std::string_view name(p);
    const char* value = p + name.size() + 1;
    const std::size_t valueLength = std::strlen(value);
    if (name == wanted) {
      *buffer = const_cast<char*>(value);
      *length = static_cast<UINT>(valueLength + 1);
      return TRUE;
    }
    p = value + valueLength + 1;
  }
  return FALSE;
}

}  // namespace win
