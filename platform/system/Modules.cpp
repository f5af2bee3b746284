// Module handles. One handle per loaded library, shared by every load of it
// and released by the last FreeLibrary; a library loaded again afterwards
// gets a new handle, as a freed slot comes back only under a new generation.
#include "platform/system/Modules.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/HandleTable.h"
#include "platform/system/Resources.h"

namespace win {
namespace {

constexpr std::string_view kVisualStyles = "uxtheme.dll";

constexpr std::string_view kBuiltIn[] = {
    "kernel32.dll", "user32.dll",   "gdi32.dll",   "advapi32.dll", "shell32.dll", "msimg32.dll",
    "ole32.dll",    "oleaut32.dll", "comctl32.dll", kVisualStyles,
};

class ModuleObject : public HandleObject {
 public:
  explicit ModuleObject(std::string n) : name(std::move(n)) {}
  ObjectKind Kind() const override { return ObjectKind::Module; }
  static bool HasKind(ObjectKind kind) { return kind == ObjectKind::Module; }

  std::string name;  // canonical: lower case, no directory, with extension
  int references = 1;
};

struct ModuleState {
  bool visualStylesPresent = true;
  std::function<void()> visualStylesChanged;
  std::vector<std::pair<std::string, HMODULE>> loaded;  // few ever are: searched, not indexed
};

ModuleState& State() {
  static ModuleState state;
  return state;
}

std::string CanonicalName(std::string_view name) {
  const std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  std::string canonical(name);
  for (char& c : canonical) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  // A trailing point means "no extension"; otherwise a bare name is a DLL.
  if (!canonical.empty() && canonical.back() == '.') {
    canonical.pop_back();
  } else if (canonical.find('.') == std::string::npos) {
    canonical += ".dll";
  }
  return canonical;
}

DWORD CopyName(const std::string& name, char* buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  if (name.size() < size) {
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    return static_cast<DWORD>(name.size());
  }
  std::memcpy(buffer, name.data(), size - 1);
  buffer[size - 1] = 0;
  return size;
}

std::string ProgramPath() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

HMODULE LoadLibraryA(const char* name) {
  if (!name || !*name) return 0;
  const std::string canonical = CanonicalName(name);
  ModuleState& state = State();
  for (auto& [loadedName, handle] : state.loaded) {
    if (loadedName != canonical) continue;
    if (auto module = HandleTable::Instance().Get<ModuleObject>(handle)) {
      ++module->references;
      return handle;
    }
  }
  if (std::find(std::begin(kBuiltIn), std::end(kBuiltIn), canonical) == std::end(kBuiltIn) &&
      !HasLibraryResources(canonical)) {
    return 0;
  }
  if (canonical == kVisualStyles && !state.visualStylesPresent) return 0;
  const HMODULE handle = HandleTable::Instance().Add(std::make_shared<ModuleObject>(canonical));
  if (handle) state.loaded.emplace_back(canonical, handle);
  return handle;
}

BOOL FreeLibrary(HMODULE module) {
  auto object = HandleTable::Instance().Get<ModuleObject>(module);
  if (!object) return FALSE;
  if (--object->references == 0) {
    HandleTable::Instance().Remove(module);
    auto& loaded = State().loaded;
    std::erase_if(loaded, [module](const auto& entry) { return entry.second == module; });
  }
  return TRUE;
}

DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size) {
  if (module == 0) return CopyName(ProgramPath(), buffer, size);
  auto object = HandleTable::Instance().Get<ModuleObject>(module);
  return object ? CopyName(object->name, buffer, size) : 0;
}

std::string ModuleBaseName(std::string_view name) { return CanonicalName(name); }

void SetVisualStylesLibraryPresent(bool present) {
  ModuleState& state = State();
  if (state.visualStylesPresent == present) return;
  state.visualStylesPresent = present;
  if (state.visualStylesChanged) state.visualStylesChanged();
}

void SetVisualStylesChangedHook(std::function<void()> hook) { State().visualStylesChanged = std::move(hook); }

bool VisualStylesLibraryPresent() { return State().visualStylesPresent; }

}  // namespace win
