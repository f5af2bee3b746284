// A window: its class and procedure, styles, place in the tree, geometry,
// text, properties, update region, and (top-level windows) the surface it
// and its children draw into.
//
// Geometry: `rect` is in the parent's client coordinates (screen
// coordinates for top-level windows). Windows have no non-client area, so
// the client area is (0, 0, width, height).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/HandleTable.h"
#include "platform/Rect.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"
#include "platform/user/PropertyList.h"
#include "platform/user/UserTypes.h"
#include "platform/user/WindowClass.h"

namespace win {

class Window : public HandleObject {
 public:
  ObjectKind Kind() const override { return ObjectKind::Window; }
  static bool HasKind(ObjectKind kind) { return kind == ObjectKind::Window; }

  bool IsChild() const { return (style & WS_CHILD) != 0; }
  bool HasStyle(DWORD bits) const { return (style & bits) == bits; }
  RECT ClientRect() const { return RECT{0, 0, Width(rect), Height(rect)}; }
  bool IsLocal() const;  // belongs to this process

  HWND handle = 0;
  std::shared_ptr<WindowClass> windowClass;
  WNDPROC procedure = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG id = 0;
  LONG userData = 0;
  HINSTANCE instance = 0;
  std::vector<BYTE> extra;  // cbWndExtra bytes for GetWindowLong at offsets >= 0

  HWND parent = 0;  // the desktop for top-level windows
  HWND owner = 0;   // top-level windows only
  std::vector<HWND> children;  // topmost first

  RECT rect{};
  std::string text;
  PropertyList properties;

  Region update;  // client coordinates
  bool erasePending = false;

  std::shared_ptr<Bitmap> surface;  // top-level windows only
  HCURSOR cursor = 0;

  DWORD processId = 0;
  DWORD threadId = 0;

  bool destroying = false;  // WM_DESTROY has been sent
};

}  // namespace win
