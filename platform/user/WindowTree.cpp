// The window tree.
#include "platform/user/WindowTree.h"

#include <algorithm>
#include <unistd.h>

#include "platform/gdi/DeviceContext.h"
#include "platform/user/Windows.h"

namespace win {

bool Window::IsLocal() const { return processId == GetCurrentProcessId(); }

std::shared_ptr<Window> WindowTree::Desktop() {
  static std::shared_ptr<Window> desktop = [] {
    auto w = std::make_shared<Window>();
    w->windowClass = WindowClass::Desktop();
    w->procedure = w->windowClass->record.lpfnWndProc;
    w->style = WS_VISIBLE | WS_CLIPCHILDREN;
    const SIZE screen = ScreenSize();
    w->rect = RECT{0, 0, screen.cx, screen.cy};
    w->processId = GetCurrentProcessId();
    w->threadId = GetCurrentThreadId();
    w->stock = true;
    w->handle = HandleTable::Instance().Add(w);
    return w;
  }();
  return desktop;
}

HWND WindowTree::DesktopHandle() { return Desktop()->handle; }

std::shared_ptr<Window> WindowTree::Find(HWND h) {
  if (h == 0) return nullptr;
  // Shared: a window procedure called with the window may destroy it.
  return HandleTable::Instance().Get<Window>(h);
}

std::shared_ptr<Window> WindowTree::TopLevelOf(const Window& w) {
  auto current = Find(w.handle);
  while (current && !IsTopLevel(*current)) {
    auto up = Find(current->parent);
    if (!up) return nullptr;
    current = up;
  }
  return current && current->handle != DesktopHandle() ? current : nullptr;
}

bool WindowTree::IsVisible(const Window& w) {
  const Window* current = &w;
  std::shared_ptr<Window> hold;
  while (current) {
    if (!current->HasStyle(WS_VISIBLE)) return false;
    if (IsTopLevel(*current)) return true;
    hold = Find(current->parent);
    current = hold.get();
  }
  return false;
}

bool WindowTree::IsEnabled(const Window& w) {
  const Window* current = &w;
  std::shared_ptr<Window> hold;
  while (current && current->handle != DesktopHandle()) {
    if (current->HasStyle(WS_DISABLED)) return false;
    if (IsTopLevel(*current)) return true;
    hold = Find(current->parent);
    current = hold.get();
  }
  return false;
}

bool WindowTree::IsDescendant(HWND ancestor, HWND h) {
  auto current = Find(h);
  while (current && current->parent != 0) {
    if (current->parent == ancestor) return true;
    current = Find(current->parent);
  }
  return false;
}

POINT WindowTree::ScreenOrigin(const Window& w) {
  POINT p{w.rect.left, w.rect.top};
  auto up = Find(w.parent);
  while (up && up->handle != DesktopHandle()) {
    p.x += up->rect.left;
    p.y += up->rect.top;
    up = Find(up->parent);
  }
  return p;
}

POINT WindowTree::SurfaceOrigin(const Window& w) {
  if (IsTopLevel(w)) return POINT{0, 0};
  POINT p{w.rect.left, w.rect.top};
  auto up = Find(w.parent);
  while (up && !IsTopLevel(*up)) {
    p.x += up->rect.left;
    p.y += up->rect.top;
    up = Find(up->parent);
  }
  return p;
}

RECT WindowTree::SurfaceClip(const Window& w) {
  if (IsTopLevel(w)) return w.ClientRect();
  if (!w.HasStyle(WS_VISIBLE)) return RECT{};
  const POINT origin = SurfaceOrigin(w);
  RECT clip{origin.x, origin.y, origin.x + Width(w.rect), origin.y + Height(w.rect)};
  auto up = Find(w.parent);
  while (up) {
    if (IsTopLevel(*up)) return Intersection(clip, up->ClientRect());
    if (!up->HasStyle(WS_VISIBLE)) return RECT{};
    const POINT o = SurfaceOrigin(*up);
    clip = Intersection(clip, RECT{o.x, o.y, o.x + Width(up->rect), o.y + Height(up->rect)});
    up = Find(up->parent);
  }
  return RECT{};
}

namespace {

bool Takes(const Window& w, POINT p) {
  return !w.destroying && w.HasStyle(WS_VISIBLE) && PtInRect(&w.rect, p);
}

// Descends from a window that contains `p` (in its parent's client
// coordinates) to the deepest enabled child there.
HWND Descend(const Window& w, POINT p) {
  const POINT local{p.x - w.rect.left, p.y - w.rect.top};
  for (HWND h : w.children) {
    auto child = WindowTree::Find(h);
    if (!child || !Takes(*child, local) || child->HasStyle(WS_DISABLED)) continue;
    return Descend(*child, local);
  }
  return w.handle;
}

}  // namespace

HWND WindowTree::HitTest(POINT screen) {
  for (HWND h : Desktop()->children) {
    auto top = Find(h);
    if (!top || !Takes(*top, screen)) continue;
    if (top->HasStyle(WS_DISABLED)) return 0;
    return Descend(*top, screen);
  }
  return 0;
}

void WindowTree::ForEachDescendant(HWND root, const std::function<void(HWND)>& visit) {
  auto w = Find(root);
  if (!w) return;
  const std::vector<HWND> children = w->children;  // visit may change the tree
  for (HWND h : children) {
    if (!Find(h)) continue;
    visit(h);
    ForEachDescendant(h, visit);
  }
}

void WindowTree::ForEachInPaintOrder(HWND root, const std::function<void(HWND)>& visit) {
  auto w = Find(root);
  if (!w) return;
  const std::vector<HWND> children = w->children;  // visit may change the tree
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (!Find(*it)) continue;
    visit(*it);
    ForEachInPaintOrder(*it, visit);
  }
}

void WindowTree::ForEachWindow(const std::function<void(HWND)>& visit) { ForEachDescendant(DesktopHandle(), visit); }

void WindowTree::Link(Window& parent, HWND child, bool top) {
  if (top) {
    parent.children.insert(parent.children.begin(), child);
  } else {
    parent.children.push_back(child);
  }
}

void WindowTree::Unlink(HWND child) {
  auto w = Find(child);
  if (!w) return;
  if (auto parent = Find(w->parent)) {
    auto& list = parent->children;
    list.erase(std::remove(list.begin(), list.end(), child), list.end());
  }
}

}  // namespace win
