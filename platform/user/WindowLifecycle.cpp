// Window creation and destruction: CreateWindowExA, DestroyWindow, classes.
#include "platform/user/WindowLifecycle.h"

#include <algorithm>
#include <cstring>

#include "platform/display/Display.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/system/Modules.h"
#include "platform/user/DisplayBridge.h"
#include "platform/user/FocusAndCapture.h"
#include "platform/user/Input.h"
#include "platform/user/MessageParams.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/MouseTracking.h"
#include "platform/user/SystemColors.h"
#include "platform/user/Timers.h"
#include "platform/user/WindowTree.h"
#include "platform/user/Windows.h"

namespace win {

namespace {

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

RECT InitialRect(bool child, int x, int y, int width, int height) {
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) {
    width = child ? 0 : kDefaultWidth;
    height = child ? 0 : kDefaultHeight;
  }
  width = std::clamp(width, 0, Bitmap::kMaxSide);
  height = std::clamp(height, 0, Bitmap::kMaxSide);
  return RECT{x, y, x + width, y + height};
}

// New top-level windows go on top, but under the topmost ones unless they
// are topmost themselves.
void LinkTopLevel(Window& desktop, const Window& w) {
  auto& list = desktop.children;
  auto it = list.begin();
  if (!(w.exStyle & WS_EX_TOPMOST)) {
    while (it != list.end()) {
      auto other = WindowTree::Find(*it);
      if (!other || !(other->exStyle & WS_EX_TOPMOST)) break;
      ++it;
    }
  }
  list.insert(it, w.handle);
}

void Finalize(Window& w) {
  const bool topLevel = WindowTree::IsTopLevel(w);
  const RECT area = w.rect;
  const HWND parent = w.parent;
  const bool wasVisible = WindowTree::IsVisible(w);
  WindowTree::Unlink(w.handle);
  Timers::Instance().RemoveWindow(w.handle);
  MessageQueue::Instance().RemoveWindow(w.handle);
  Input::Instance().ForgetWindow(w.handle);
  MouseTracking::Instance().ForgetWindow(w.handle);
  w.properties.Clear();
  w.surface.reset();
  HandleTable::Instance().Remove(w.handle);
  if (topLevel) {
    Display::Current().WindowDestroyed(w.handle);
  } else if (wasVisible && WindowTree::Find(parent)) {
    // Uncover what the child hid: in the parent and the siblings below it.
    RedrawWindow(parent, &area, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
}

// WM_DESTROY goes down the whole tree, each window before its children
// (children created meanwhile get it too), while every window is still there.
void SendDestroy(const std::shared_ptr<Window>& w) {
  w->destroying = true;
  SendMessageA(w->handle, WM_DESTROY, 0, 0);
  for (;;) {
    auto it = std::find_if(w->children.begin(), w->children.end(), [](HWND h) {
      auto c = WindowTree::Find(h);
      return c && !c->destroying;
    });
    if (it == w->children.end()) break;
    SendDestroy(WindowTree::Find(*it));
  }
}

// Then WM_NCDESTROY comes up it, each window after its children, as the
// last message a window gets before its handle goes.
void SendNcDestroy(const std::shared_ptr<Window>& w) {
  while (!w->children.empty()) {
    auto child = WindowTree::Find(w->children.front());
    if (!child) {
      w->children.erase(w->children.begin());
      continue;
    }
    if (!child->destroying) SendDestroy(child);  // created while its siblings went
    SendNcDestroy(child);
  }
  SendMessageA(w->handle, WM_NCDESTROY, 0, 0);
  Finalize(*w);
}

void DestroyOwned(HWND owner, bool force) {
  std::vector<HWND> owned;
  for (HWND h : WindowTree::Desktop()->children) {
    if (auto w = WindowTree::Find(h); w && w->owner == owner && !w->destroying) owned.push_back(h);
  }
  for (HWND h : owned) WindowLifecycle::Destroy(h, force);
}

}  // namespace

void WindowLifecycle::ConnectOnce() {
  static bool connected = false;
  if (connected) return;
  connected = true;
  DisplayBridge::Connect();
  SetSysColorsChangedHook([] { BroadcastToAllWindows(WM_SYSCOLORCHANGE, 0, 0); });
  SetVisualStylesChangedHook([] { BroadcastToAllWindows(WM_THEMECHANGED, 0, 0); });
}

bool WindowLifecycle::ResizeSurface(Window& w) {
  const int width = Width(w.rect), height = Height(w.rect);
  if (w.surface && w.surface->Width() == width && w.surface->Height() == height) return true;
  if (!Bitmap::SizeAllowed(std::max(width, 1), std::max(height, 1), 32)) return false;
  auto surface = std::make_shared<Bitmap>(width, height, 32);
  if (w.surface) {
    const int cw = std::min(width, w.surface->Width()), ch = std::min(height, w.surface->Height());
    for (int y = 0; y < ch; ++y) std::memcpy(surface->Row(y), w.surface->Row(y), sizeof(Pixel) * cw);
  }
  w.surface = std::move(surface);
  return true;
}

bool WindowLifecycle::Destroy(HWND h, bool force) {
  auto w = WindowTree::Find(h);
  if (!w || h == WindowTree::DesktopHandle()) return false;
  if (!force && !w->IsLocal()) return false;  // another process's window
  if (w->destroying) return true;              // already on its way
  // Owned windows go first, each as a whole.
  DestroyOwned(h, force);
  if (!WindowTree::Find(h) || w->destroying) return true;
  // Capture, activation and focus leave the windows that go.
  Input& input = Input::Instance();
  if (input.capture == h || WindowTree::IsDescendant(h, input.capture)) ReleaseCapture();
  FocusAndCapture::ActivateOtherThan(h);
  FocusAndCapture::FocusLeaves(h);
  if (!WindowTree::Find(h) || w->destroying) return true;
  SendDestroy(w);
  SendNcDestroy(w);
  return true;
}

// ---------------------------------------------------------------------------
// Classes.

ATOM RegisterClassA(const WNDCLASSA* wc) {
  if (!wc) return 0;
  return WindowClass::Add(*wc);
}

BOOL UnregisterClassA(const char* className, HINSTANCE) {
  if (!className) return FALSE;
  auto cls = WindowClass::Find(className);
  if (!cls) return FALSE;
  bool inUse = false;
  WindowTree::ForEachWindow([&](HWND h) {
    if (auto w = WindowTree::Find(h); w && w->windowClass == cls) inUse = true;
  });
  if (inUse) return FALSE;  // a class with windows stays
  return WindowClass::Remove(className) ? TRUE : FALSE;
}

BOOL GetClassInfoA(HINSTANCE, const char* className, WNDCLASSA* out) {
  if (!className || !out) return FALSE;
  auto cls = WindowClass::Find(className);
  if (!cls) return FALSE;
  *out = cls->record;
  return TRUE;
}

int GetClassNameA(HWND h, char* buffer, int size) {
  auto w = WindowTree::Find(h);
  if (!w || !buffer || size <= 0) return 0;
  const std::string& name = w->windowClass->record.lpszClassName;
  const int n = std::min(static_cast<int>(name.size()), size - 1);
  std::memcpy(buffer, name.data(), static_cast<std::size_t>(n));
  buffer[n] = '\0';
  return n;
}

DWORD GetClassLongA(HWND h, int index) {
  auto w = WindowTree::Find(h);
  if (!w) return 0;
  const WindowClass& cls = *w->windowClass;
  switch (index) {
    case GCL_WNDPROC: return cls.record.lpfnWndProc;
    case GCL_STYLE: return cls.record.style;
    case GCL_HBRBACKGROUND: return cls.record.hbrBackground;
    case GCL_HCURSOR: return cls.record.hCursor;
    case GCL_HICON: return cls.record.hIcon;
    case GCL_HMODULE: return cls.record.hInstance;
    case GCL_CBWNDEXTRA: return static_cast<DWORD>(cls.record.cbWndExtra);
    case GCL_CBCLSEXTRA: return static_cast<DWORD>(cls.record.cbClsExtra);
    case GCW_ATOM: return cls.atom;
    default: return 0;
  }
}

// ---------------------------------------------------------------------------
// Windows.

HWND CreateWindowExA(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y, int width,
                     int height, HWND parentHandle, HMENU menuOrId, HINSTANCE instance, LPARAM param) {
  WindowLifecycle::ConnectOnce();
  if (!className) return 0;
  auto cls = WindowClass::Find(className);
  if (!cls) return 0;
  const bool child = (style & WS_CHILD) != 0;
  auto parent = WindowTree::Find(parentHandle);
  if (child && !parent) return 0;
  if (!child && parentHandle != 0 && !parent) return 0;

  auto w = std::make_shared<Window>();
  w->windowClass = cls;
  w->procedure = cls->record.lpfnWndProc;
  w->style = style & ~WS_VISIBLE;  // shown after WM_CREATE, as the platform does
  w->exStyle = exStyle;
  w->id = child ? static_cast<LONG>(menuOrId) : 0;
  w->instance = instance;
  w->extra.assign(static_cast<std::size_t>(std::clamp(cls->record.cbWndExtra, 0, 1024)), 0);
  w->rect = InitialRect(child, x, y, width, height);
  w->processId = GetCurrentProcessId();
  w->threadId = GetCurrentThreadId();
  auto desktop = WindowTree::Desktop();
  if (child) {
    w->parent = parentHandle;
  } else {
    w->parent = desktop->handle;
    // Only a top-level window can own: a child given as the owner stands for its top-level window.
    auto ownerTop = parent ? WindowTree::TopLevelOf(*parent) : nullptr;
    w->owner = ownerTop ? ownerTop->handle : 0;
    if (!WindowLifecycle::ResizeSurface(*w)) return 0;
  }
  w->handle = HandleTable::Instance().Add(w);
  if (w->handle == 0) return 0;
  const HWND h = w->handle;
  if (child) {
    WindowTree::Link(*parent, h, false);  // children start at the bottom
  } else {
    LinkTopLevel(*desktop, *w);
  }

  CREATESTRUCTA cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menuOrId;
  cs.hwndParent = parentHandle;
  cs.x = w->rect.left;
  cs.y = w->rect.top;
  cs.cx = Width(w->rect);
  cs.cy = Height(w->rect);
  cs.style = static_cast<LONG>(style);
  cs.lpszName = title ? title : "";
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  {
    MessageParams::Pin<CREATESTRUCTA> pin(&cs);
    if (SendMessageA(h, WM_NCCREATE, 0, pin.lParam()) == 0) {
      if (WindowTree::Find(h)) {
        SendMessageA(h, WM_NCDESTROY, 0, 0);
        if (auto gone = WindowTree::Find(h)) Finalize(*gone);
      }
      return 0;
    }
    if (!WindowTree::Find(h)) return 0;
    if (!child) Display::Current().WindowCreated(h, w->rect, false);
    if (SendMessageA(h, WM_CREATE, 0, pin.lParam()) == -1) {
      WindowLifecycle::Destroy(h, true);
      return 0;
    }
  }
  if (!WindowTree::Find(h)) return 0;
  SendMessageA(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(Width(w->rect), Height(w->rect)));
  SendMessageA(h, WM_MOVE, 0, MAKELPARAM(w->rect.left, w->rect.top));
  if ((style & WS_VISIBLE) && WindowTree::Find(h)) ShowWindow(h, SW_SHOW);
  return WindowTree::Find(h) ? h : 0;
}

BOOL DestroyWindow(HWND h) { return WindowLifecycle::Destroy(h, false) ? TRUE : FALSE; }

BOOL IsWindow(HWND h) { return WindowTree::Find(h) ? TRUE : FALSE; }

BOOL IsChild(HWND parent, HWND h) {
  auto w = WindowTree::Find(h);
  if (!w || !WindowTree::Find(parent)) return FALSE;
  // Only the chain of child windows counts; top-level windows end it.
  while (w && w->IsChild()) {
    if (w->parent == parent) return TRUE;
    w = WindowTree::Find(w->parent);
  }
  return FALSE;
}

HWND GetParent(HWND h) {
  auto w = WindowTree::Find(h);
  if (!w || h == WindowTree::DesktopHandle()) return 0;
  if (w->IsChild()) return w->parent;
  return (w->style & WS_POPUP) ? w->owner : 0;
}

HWND GetDesktopWindow() { return WindowTree::DesktopHandle(); }

HWND GetAncestor(HWND h, UINT flags) {
  auto w = WindowTree::Find(h);
  if (!w || h == WindowTree::DesktopHandle()) return 0;
  if (flags == GA_PARENT) return w->parent;
  if (flags == GA_ROOT) {
    auto top = WindowTree::TopLevelOf(*w);
    return top ? top->handle : 0;
  }
  return 0;
}

HWND GetWindow(HWND h, UINT command) {
  auto w = WindowTree::Find(h);
  if (!w) return 0;
  if (command == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
  auto parent = WindowTree::Find(w->parent);
  if (!parent) return 0;
  const auto& list = parent->children;
  auto it = std::find(list.begin(), list.end(), h);
  if (it == list.end()) return 0;
  switch (command) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    case GW_HWNDNEXT: return it + 1 == list.end() ? 0 : *(it + 1);
    case GW_HWNDPREV: return it == list.begin() ? 0 : *(it - 1);
    default: return 0;
  }
}

HWND GetTopWindow(HWND h) {
  auto w = h == 0 ? WindowTree::Desktop() : WindowTree::Find(h);
  if (!w || w->children.empty()) return 0;
  return w->children.front();
}

BOOL EnumChildWindows(HWND parent, const std::function<BOOL(HWND, LPARAM)>& callback, LPARAM param) {
  if (!callback || !WindowTree::Find(parent)) return FALSE;
  std::vector<HWND> all;
  WindowTree::ForEachDescendant(parent, [&](HWND h) { all.push_back(h); });
  for (HWND h : all) {
    if (WindowTree::Find(h) && !callback(h, param)) break;
  }
  return TRUE;
}

HWND FindWindowA(const char* className, const char* title) {
  auto cls = className ? WindowClass::Find(className) : nullptr;
  if (className && !cls) return 0;
  for (HWND h : WindowTree::Desktop()->children) {
    auto w = WindowTree::Find(h);
    if (!w || (cls && w->windowClass != cls) || (title && w->text != title)) continue;
    return h;
  }
  return 0;
}

HWND SetParent(HWND h, HWND newParent) {
  auto w = WindowTree::Find(h);
  if (!w || h == WindowTree::DesktopHandle() || w->destroying) return 0;
  auto target = newParent == 0 ? WindowTree::Desktop() : WindowTree::Find(newParent);
  if (!target || newParent == h || WindowTree::IsDescendant(h, newParent)) return 0;
  const HWND old = w->parent == WindowTree::DesktopHandle() ? WindowTree::DesktopHandle() : w->parent;
  const bool wasTop = WindowTree::IsTopLevel(*w);
  const bool visible = w->HasStyle(WS_VISIBLE);
  if (visible) ShowWindow(h, SW_HIDE);
  WindowTree::Unlink(h);
  w->parent = target->handle;
  WindowTree::Link(*target, h, true);
  const bool nowTop = WindowTree::IsTopLevel(*w);
  if (wasTop && !nowTop) {
    Display::Current().WindowDestroyed(h);
    w->surface.reset();
  } else if (!wasTop && nowTop) {
    WindowLifecycle::ResizeSurface(*w);
    Display::Current().WindowCreated(h, w->rect, false);
  }
  if (visible) ShowWindow(h, SW_SHOW);
  return old;
}

// ---------------------------------------------------------------------------
// Ownership.

DWORD GetWindowThreadProcessId(HWND h, DWORD* processId) {
  auto w = WindowTree::Find(h);
  if (!w) return 0;
  if (processId) *processId = w->processId;
  return w->threadId;
}

}  // namespace win
