// The subclass manager's module state, start-up step, registry switches,
// trace, errors and listener table.
#include "subclass/ModSubclass.h"

#include <cstdio>
#include <vector>

#include "errors/modvbQuarrinSupport.h"
#include "host/values/ErrObject.h"
#include "host/values/RuntimeError.h"
#include "platform/system/System.h"
#include "platform/user/Windows.h"
#include "subclass/ModSubclassState.h"

namespace zarvel::modSubclass {
namespace detail {
namespace {

// Trivially destructible, so it can still be read after the state is gone.
thread_local bool stateGone = false;

}  // namespace

ModuleState::~ModuleState() { stateGone = true; }

ModuleState& State() {
  thread_local ModuleState state;
  return state;
}

ModuleState* StateIfAlive() { return stateGone ? nullptr : &State(); }

win::WNDPROC SharedProcedure() {
  static const win::WNDPROC number = win::RegisterWindowProcedure(&modSubclass::WindowProc);
  return number;
}

std::string H(std::uint32_t x) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(x));
  return text;
}

std::string D(std::int32_t x) { return std::to_string(x); }

PropertyName MessageCountName(win::UINT iMsg) {
  PropertyName name;
  name.Append(static_cast<std::int32_t>(iMsg)).Append("C");
  return name;
}

PropertyName SlotName(win::UINT iMsg, std::int32_t slot) {
  PropertyName name;
  name.Append(static_cast<std::int32_t>(iMsg)).Append("#").Append(slot);
  return name;
}

void TraceCaughtError(std::string_view ProcName, std::string_view prefix) noexcept {
  try {
    host::ErrObject error;
    error.CaptureCurrentException();
    WriteTrace(ProcName, std::string(prefix) + "Err " + D(error.Number()) + " : " + error.Description(), true);
  } catch (...) {
  }
}

std::shared_ptr<ISubclass> TakeListener(win::DWORD identity) {
  if (win::IsBadReadPtr(identity, 4)) return nullptr;
  auto& listeners = State().listeners;
  auto it = listeners.find(identity);
  if (it == listeners.end()) return nullptr;
  if (it->second.unowned) return std::shared_ptr<ISubclass>(std::shared_ptr<void>(), it->second.unowned);
  auto listener = it->second.shared.lock();
  if (!listener) listeners.erase(it);
  return listener;
}

void RememberListener(ISubclass& listener) {
  std::weak_ptr<ISubclass> shared = listener.weak_from_this();
  ListenerEntry entry;
  if (shared.expired()) {
    entry.unowned = &listener;
  } else {
    entry.shared = std::move(shared);
  }
  State().listeners[listener.Identity()] = std::move(entry);
}

CountChange AddToCount(win::HWND hWnd, std::string_view name, std::int32_t delta) {
  const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(SafeGetProp(hWnd, name)) +
                                               static_cast<std::uint32_t>(delta));
  SafeSetProp(hWnd, name, static_cast<win::DWORD>(value));
  return {value, value == 0 || !State().mSetPropFailed};
}

}  // namespace detail

using namespace detail;

namespace {

SubclassSwitches ReadSwitches() {
  const ModuleState* state = StateIfAlive();
  if (!state) return {};
  return {state->mSubClassTraceEnabled, state->mSubClassingDisabled, false};
}

bool SwitchIsOn(const char* valueName) {
  const std::string key = std::string(kSettingsKeyPrefix) + std::string(kLibraryName);
  const host::Variant value = GetRegistryValue(win::HKEY_LOCAL_MACHINE, key, valueName, host::Variant("False"));
  const std::string* text = value.If<std::string>();
  return text && *text == "True";
}

struct ErrorText {
  std::int32_t number;
  const char* description;
};
constexpr ErrorText kErrorTexts[] = {
    {kErrCantSubclass, "Can't subclass window"},
    {kErrAlreadyAttached, "Message already handled by another class"},
    {kErrInvalidWindow, "Invalid window"},
    {kErrExternalWindow, "Can't modify external window"},
    {kErrSetPropFailed, "A call to SetProp failed"},
};

}  // namespace

void StartUp() {
  vbqnInitialise();
  SetSubclassSwitchReader(&ReadSwitches);
  ModuleState& state = State();
  state.startedUp = true;
  try {
    state.mSubClassTraceEnabled = SwitchIsOn("Trace");
    state.mSubClassingDisabled = SwitchIsOn("Disabled");
  } catch (...) {
    // A switch that cannot be read stays off.
  }
}

void StartUpOnce() {
  if (!State().startedUp) StartUp();
}

bool TraceEnabled() { return State().mSubClassTraceEnabled; }
bool SubclassingDisabled() { return State().mSubClassingDisabled; }
win::WNDPROC OurWinProc() { return State().mOurWinProc; }
std::int32_t CurrentMessage() { return State().mCurrentMessage; }

host::Variant GetRegistryValue(win::HKEY Root, std::string_view SubKey, std::string_view ValueName,
                               const host::Variant& Default) {
  host::Variant result = Default;
  win::HKEY key = 0;
  try {
    const std::string subKey(SubKey), name(ValueName);
    win::RegOpenKeyExA(Root, subKey.c_str(), 0, 0x3F, &key);
    if (key == 0) return result;
    win::DWORD type = 0, size = 0;
    win::RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size);
    if (type == win::REG_SZ && size > 0) {
      std::vector<win::BYTE> data(size);
      if (win::RegQueryValueExA(key, name.c_str(), nullptr, &type, data.data(), &size) == win::ERROR_SUCCESS &&
          size > 0) {
        result = std::string(data.begin(), data.begin() + (size - 1));  // without the terminating NUL
      }
    } else if (type == win::REG_DWORD) {
      win::DWORD number = 0;
      size = sizeof number;
      if (win::RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<win::BYTE*>(&number),
                                &size) == win::ERROR_SUCCESS) {
        result = static_cast<std::int32_t>(number);
      }
    }
  } catch (...) {
  }
  if (key != 0) win::RegCloseKey(key);
  return result;
}

void WriteTrace(std::string_view ProcName, std::string_view Message, bool IsError) {
  try {
    const ModuleState* state = StateIfAlive();
    if (!state || !state->mSubClassTraceEnabled) return;
    std::string line(kLibraryName);
    line.append(".").append(ProcName).append(": ");
    if (IsError) line.append("***ERROR ");
    for (char c : Message) line.push_back(c == '\0' ? '0' : c);
    line.append("\r\n");
    win::OutputDebugStringA(line.c_str());
  } catch (...) {
  }
}

void RaiseSubclassError(std::int32_t Number) {
  if (Number <= 1000) throw host::RuntimeError(Number);
  std::string description;
  for (const ErrorText& e : kErrorTexts) {
    if (e.number == Number) description = e.description;
  }
  throw host::RuntimeError(static_cast<std::int32_t>(static_cast<std::uint32_t>(Number) | 0x80040000u),
                           std::string(kLibraryName) + ".WindowProc", description);
}

void ForgetListener(win::DWORD identity) {
  if (ModuleState* state = StateIfAlive()) state->listeners.erase(identity);
}

}  // namespace zarvel::modSubclass
