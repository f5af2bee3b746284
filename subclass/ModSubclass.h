// modSubclass: the subclass manager. It replaces a window's procedure with
// one shared procedure (WindowProc), hands the chosen messages of that
// window to listener objects (ISubclass) and calls the window's previous
// procedure before, after or not at all, as the first or last listener asks.
// When the last listener detaches, or the window is being destroyed, the
// previous procedure is put back.
//
// All bookkeeping lives in properties of the subclassed window itself, named
// "TalSCI" followed by:
//   "C"            the number of (listener, message) attachments
//   "<msg>C"       the number of listeners of message <msg> (decimal)
//   "<msg>#<i>"    the identity of the listener in slot i (1 = attached first)
//   "O"            the previous window procedure
// A count of 0 is an absent property. Module state (the two switches, the
// shared procedure's number, scratch values) is kept once per thread.
//
// Nothing here throws to the caller: failures are only written to the trace.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/values/Variant.h"
#include "platform/Types.h"
#include "platform/user/UserTypes.h"
#include "subclass/ISubclass.h"

namespace zarvel::modSubclass {

// The library's file name without its extension: the trace prefix, the
// error source and the last part of the settings key.
inline constexpr std::string_view kLibraryName = "ZarvelCtl";
// Under the machine-wide root; kLibraryName is appended.
inline constexpr std::string_view kSettingsKeyPrefix = "Software\\Tallisk\\SubClassing\\";
inline constexpr std::string_view kPropertyPrefix = "TalSCI";

// Errors raised inside AttachMessage (and caught there).
inline constexpr std::int32_t kErrCantSubclass = 13081;
inline constexpr std::int32_t kErrAlreadyAttached = 13082;
inline constexpr std::int32_t kErrInvalidWindow = 13083;
inline constexpr std::int32_t kErrExternalWindow = 13084;
inline constexpr std::int32_t kErrSetPropFailed = 13085;

// ---------------------------------------------------------------------------
// Start-up: marks the error reporter initialised, feeds it the switches, and
// reads "Trace" and "Disabled" from the registry (each on only when its value
// is the text "True"). StartUp always reads; StartUpOnce only on the first
// call of each thread. Every listener's creation runs StartUpOnce.
void StartUp();
void StartUpOnce();

// ---------------------------------------------------------------------------
// The public operations.
void AttachMessage(ISubclass& Listener, win::HWND hWnd, win::UINT iMsg);
void DetachMessage(ISubclass& Listener, win::HWND hWnd, win::UINT iMsg);
// The message most recently handed to a listener.
std::int32_t CurrentMessage();
// The shared window procedure; reached by the platform only.
win::LRESULT WindowProc(win::HWND hWnd, win::UINT iMsg, win::WPARAM wParam, win::LPARAM lParam);

// This thread's switches and the shared procedure's number (0 until the
// first AttachMessage of the thread).
bool TraceEnabled();
bool SubclassingDisabled();
win::WNDPROC OurWinProc();

// ---------------------------------------------------------------------------
// Internal operations, reachable for tests and for the listener table.
bool IsAlreadyAttached(ISubclass& Listener, win::HWND hWnd, win::UINT iMsg);
std::int32_t GetWindowMessageSubclasserIndex(ISubclass& Listener, win::HWND hWnd, win::UINT iMsg);
// The procedure now installed, or 0.
win::WNDPROC RestoreOldWinProc(win::HWND hWnd, bool Force);
win::WNDPROC RestoreToClassWinProc(win::HWND hWnd);
win::LRESULT CallOldWindowProc(win::HWND hWnd, win::UINT iMsg, win::WPARAM wParam, win::LPARAM lParam);
win::LRESULT SafeCallWindowProc(win::WNDPROC Proc, win::HWND hWnd, win::UINT iMsg, win::WPARAM wParam,
                                win::LPARAM lParam);
bool IsWindowLocal(win::HWND hWnd);

// The property store. Names are given without the prefix except to
// SafeRemoveProp. Writing 0 removes the property.
win::DWORD SafeGetProp(win::HWND hWnd, std::string_view Name);
void SafeSetProp(win::HWND hWnd, std::string_view Name, win::DWORD Value);
void SafeRemoveProp(win::HWND hWnd, std::string_view FullName);
// Removes every property whose name begins with Prefix (case-sensitive):
// the names are collected during the enumeration and removed afterwards.
void RemoveAllProperties(win::HWND hWnd, std::string_view Prefix);
win::BOOL EnumPropCallBack(win::HWND hWnd, const char* lpszString, win::HANDLE hData);
std::string GetStrFromPtrA(const char* lpszA);

// Throws the run-time error for Number (above 1000: Number | 0x80040000 with
// this module's source and text).
[[noreturn]] void RaiseSubclassError(std::int32_t Number);
// One debugger-output line "ZarvelCtl.<ProcName>: [***ERROR ]<Message>" CR LF,
// NUL characters written as "0"; nothing unless the trace is on.
void WriteTrace(std::string_view ProcName, std::string_view Message, bool IsError = false);
host::Variant GetRegistryValue(win::HKEY Root, std::string_view SubKey, std::string_view ValueName,
                               const host::Variant& Default);

// Drops a listener's entry from this thread's table (its destructor calls it).
void ForgetListener(win::DWORD identity);

}  // namespace zarvel::modSubclass
