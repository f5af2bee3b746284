// Cursors: the standard cursors as shared handles, and SetCursor, which
// records the shape for the window under the pointer and tells the display.
#include <map>

#include "platform/HandleTable.h"
#include "platform/display/Display.h"
#include "platform/user/Input.h"
#include "platform/user/WindowInspection.h"
#include "platform/user/WindowTree.h"
#include "platform/user/Windows.h"

namespace win {

namespace {

// A standard cursor: only its identity; the display draws the shape.
class StandardCursor : public HandleObject {
 public:
  explicit StandardCursor(UINT id) : id(id) { stock = true; }
  ObjectKind Kind() const override { return ObjectKind::Cursor; }
  static bool HasKind(ObjectKind kind) { return kind == ObjectKind::Cursor; }
  UINT id;
};

constexpr UINT kStandardCursors[] = {IDC_ARROW,    IDC_IBEAM,    IDC_WAIT,   IDC_CROSS,  IDC_UPARROW,
                                     IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS, IDC_SIZEALL,
                                     IDC_NO,       IDC_HAND,     IDC_APPSTARTING, IDC_HELP};

}  // namespace

HCURSOR LoadCursorA(HINSTANCE instance, UINT cursorId) {
  static std::map<UINT, HCURSOR> loaded;
  if (instance != 0) return 0;  // no module carries cursor resources here
  bool standard = false;
  for (UINT id : kStandardCursors) standard = standard || id == cursorId;
  if (!standard) return 0;
  auto it = loaded.find(cursorId);
  if (it != loaded.end()) return it->second;
  const HCURSOR h = HandleTable::Instance().Add(std::make_shared<StandardCursor>(cursorId));
  if (h != 0) loaded.emplace(cursorId, h);  // with no handle left, a later call tries again
  return h;
}

HCURSOR SetCursor(HCURSOR cursor) {
  Input& input = Input::Instance();
  if (cursor != 0) {
    // An icon made as a cursor is drawn by the platform; a standard one by the display.
    auto* object = HandleTable::Instance().LookupAny(cursor);
    if (!object || (object->Kind() != ObjectKind::Icon && object->Kind() != ObjectKind::Cursor)) return 0;
  }
  const HCURSOR old = input.cursor;
  input.cursor = cursor;
  const HWND under = input.capture != 0 ? input.capture : WindowTree::HitTest(input.cursorPos);
  if (auto w = WindowTree::Find(under)) {
    w->cursor = cursor;
    Display::Current().CursorChanged(under, cursor);
  }
  return old;
}

HCURSOR GetCursor() { return Input::Instance().cursor; }

UINT StandardCursorId(HCURSOR cursor) {
  const auto* standard = HandleTable::Instance().Lookup<StandardCursor>(cursor);
  return standard ? standard->id : 0;
}

}  // namespace win
