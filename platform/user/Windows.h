// The window manager's entry points: classes, windows, procedures,
// properties, messages and the loop, painting, timers, input and the clock.
// Every call validates its handles; an invalid, destroyed or wrong-kind
// handle gets the platform's failure value and changes nothing.
//
// Geometry: windows have no non-client area here, so a window's client area
// is its whole rectangle and GetWindowDC is GetDC.
#pragma once

#include <functional>
#include <string>

#include "platform/Rect.h"
#include "platform/user/Messages.h"
#include "platform/user/UserTypes.h"
#include "platform/VirtualKeys.h"

namespace win {

// Window procedures (registered callables named by number).
using WindowProcedure = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;
WNDPROC RegisterWindowProcedure(WindowProcedure procedure);
BOOL UnregisterWindowProcedure(WNDPROC procedure);
// The number naming DefWindowProcA, for classes that want only the defaults.
WNDPROC DefWindowProcNumber();
BOOL IsBadCodePtr(WNDPROC procedure);
// Listener identities: a number is readable only while registered.
void RegisterReadableIdentity(DWORD identity);
void UnregisterReadableIdentity(DWORD identity);
BOOL IsBadReadPtr(DWORD address, UINT size);

// Classes.
ATOM RegisterClassA(const WNDCLASSA* wc);
BOOL UnregisterClassA(const char* className, HINSTANCE instance);
BOOL GetClassInfoA(HINSTANCE instance, const char* className, WNDCLASSA* out);
int GetClassNameA(HWND window, char* buffer, int size);
DWORD GetClassLongA(HWND window, int index);

// Windows.
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPARAM param);
inline HWND CreateWindowA(const char* className, const char* title, DWORD style, int x, int y, int width,
                          int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPARAM param) {
  return CreateWindowExA(0, className, title, style, x, y, width, height, parent, menuOrId, instance, param);
}
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL IsChild(HWND parent, HWND window);
HWND GetParent(HWND window);
HWND SetParent(HWND window, HWND newParent);
HWND GetDesktopWindow();
HWND GetAncestor(HWND window, UINT flags);
constexpr UINT GA_PARENT = 1;
constexpr UINT GA_ROOT = 2;
HWND GetWindow(HWND window, UINT command);
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_CHILD = 5;
HWND GetTopWindow(HWND window);
BOOL EnumChildWindows(HWND parent, const std::function<BOOL(HWND, LPARAM)>& callback, LPARAM param);
HWND FindWindowA(const char* className, const char* title);

LONG GetWindowLongA(HWND window, int index);
LONG SetWindowLongA(HWND window, int index, LONG value);
inline LONG_PTR GetWindowLongPtrA(HWND window, int index) { return GetWindowLongA(window, index); }
inline LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
  return SetWindowLongA(window, index, value);
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL BringWindowToTop(HWND window);
BOOL ShowWindow(HWND window, int command);  // the previous visibility
BOOL IsWindowVisible(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);  // TRUE when it was disabled before
BOOL IsWindowEnabled(HWND window);
BOOL GetClientRect(HWND window, RECT* out);
BOOL GetWindowRect(HWND window, RECT* out);  // screen coordinates
BOOL SetWindowTextA(HWND window, const char* text);
int GetWindowTextA(HWND window, char* buffer, int size);
int GetWindowTextLengthA(HWND window);
HWND WindowFromPoint(POINT screenPoint);
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint);

// Points.
BOOL ScreenToClient(HWND window, POINT* point);
BOOL ClientToScreen(HWND window, POINT* point);
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);

// Properties (values are handle-sized numbers).
BOOL SetPropA(HWND window, const char* name, HANDLE value);
HANDLE GetPropA(HWND window, const char* name);
HANDLE RemovePropA(HWND window, const char* name);
// Calls back once per property with its name and value until the callback
// answers FALSE; the result is the callback's last answer, or -1 when the
// window has no property. The callback may add or remove properties.
using PropEnumProcA = std::function<BOOL(HWND, const char*, HANDLE)>;
int EnumPropsA(HWND window, const PropEnumProcA& callback);

// Procedure calls.
LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcA(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

// Ownership.
DWORD GetWindowThreadProcessId(HWND window, DWORD* processId);
DWORD GetCurrentProcessId();
DWORD GetCurrentThreadId();

// Messages and the loop.
LRESULT SendMessageA(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
BOOL GetMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax);  // 0 on WM_QUIT, -1 on error
BOOL PeekMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
BOOL WaitMessage();
DWORD GetMessageTime();
DWORD GetMessagePos();
// Sends a message to every top-level window and each of their descendants.
void BroadcastToAllWindows(UINT msg, WPARAM wParam, LPARAM lParam);

// Painting.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);  // null: the whole client area
BOOL ValidateRect(HWND window, const RECT* rect);
BOOL InvalidateRgn(HWND window, HRGN region, BOOL erase);
BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags);
BOOL UpdateWindow(HWND window);
BOOL GetUpdateRect(HWND window, RECT* out, BOOL erase);
int GetUpdateRgn(HWND window, HRGN region, BOOL erase);
HDC BeginPaint(HWND window, PAINTSTRUCT* ps);
BOOL EndPaint(HWND window, const PAINTSTRUCT* ps);
HDC GetDC(HWND window);  // 0: the screen
HDC GetWindowDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
HWND WindowFromDC(HDC dc);

// Timers and time.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND window, UINT_PTR id);
DWORD GetTickCount();
UINT GetDoubleClickTime();
BOOL SetDoubleClickTime(UINT ms);
BOOL SystemParametersInfoA(UINT action, UINT uiParam, void* pvParam, UINT winIni);

// Focus, activation, capture.
HWND SetFocus(HWND window);
HWND GetFocus();
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND window);
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();

// Pointer and keys.
BOOL GetCursorPos(POINT* out);
BOOL SetCursorPos(int x, int y);
BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme);
SHORT GetKeyState(int vk);       // as of the input message read last
SHORT GetAsyncKeyState(int vk);  // as the device has it now
HCURSOR LoadCursorA(HINSTANCE instance, UINT cursorId);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

}  // namespace win
