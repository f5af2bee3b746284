// The visual-styles entry points: handle and argument checks, the record of
// each call, the settings, and the hand-over to the recipe table and painter.
#include "platform/visualstyles/VisualStyles.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/HandleTable.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/system/Modules.h"
#include "platform/user/DrawText.h"
#include "platform/user/Windows.h"
#include "platform/visualstyles/ThemeData.h"
#include "platform/visualstyles/ThemeInspection.h"
#include "platform/visualstyles/ThemePainter.h"
#include "platform/visualstyles/ThemeRecipes.h"

namespace win {
namespace {

bool& AppThemedSetting() {
  static bool themed = true;
  return themed;
}

std::shared_ptr<ThemeData> Data(HTHEME theme) { return theme ? HandleTable::Instance().Get<ThemeData>(theme) : nullptr; }

ThemeCall Call(ThemeFunction function, HTHEME theme, int part = 0, int state = 0) {
  ThemeCall call;
  call.function = function;
  call.theme = theme;
  if (auto data = Data(theme)) call.className = ThemeClassName(data->cls);
  call.part = part;
  call.state = state;
  return call;
}

// The part named by a live handle, or null.
const ThemePartRow* Part(HTHEME theme, int part) {
  auto data = Data(theme);
  return data ? FindThemePart(data->cls, part) : nullptr;
}

// Coordinates beyond this are refused, so that no extent or centre worked
// out from a rectangle can overflow (surfaces are far smaller).
constexpr LONG kCoordinateLimit = 1 << 26;

bool InRange(const RECT& r) {
  for (LONG v : {r.left, r.top, r.right, r.bottom}) {
    if (v < -kCoordinateLimit || v > kCoordinateLimit) return false;
  }
  return true;
}

// A fixed-size part keeps its natural size, centred in the rectangle (and
// no larger than it).
RECT FittedRect(const ThemePartRow& row, const RECT& rect) {
  if (!row.sizes.fixed) return rect;
  const LONG w = std::min(row.sizes.natural.cx, Width(rect)), h = std::min(row.sizes.natural.cy, Height(rect));
  const LONG left = rect.left + (Width(rect) - w) / 2, top = rect.top + (Height(rect) - h) / 2;
  return {left, top, left + w, top + h};
}

std::u16string TextOf(const WCHAR* text, int count) {
  if (!text) return {};
  if (count < 0) return std::u16string(text);
  return std::u16string(text, static_cast<std::size_t>(count));
}

bool Themed() { return VisualStylesLibraryPresent() && AppThemedSetting(); }


}  // namespace

HTHEME OpenThemeData(HWND window, const WCHAR* classList) {
  ThemeCall call = Call(ThemeFunction::OpenThemeData, 0);
  std::u16string list = classList ? std::u16string(classList) : std::u16string();
  call.className = std::string(list.begin(), list.end());  // class names are ASCII
  call.window = window;
  HTHEME theme = 0;
  if (Themed() && classList) {
    if (auto cls = FindThemeClass(list)) theme = HandleTable::Instance().Add(std::make_shared<ThemeData>(*cls, window));
  }
  call.theme = theme;
  RecordThemeCall(std::move(call));
  return theme;
}

HRESULT CloseThemeData(HTHEME theme) {
  RecordThemeCall(Call(ThemeFunction::CloseThemeData, theme));
  if (!Data(theme)) return E_HANDLE;
  HandleTable::Instance().Remove(theme);
  return S_OK;
}

BOOL IsThemeActive() {
  RecordThemeCall(Call(ThemeFunction::IsThemeActive, 0));
  return VisualStylesLibraryPresent() ? TRUE : FALSE;
}

BOOL IsAppThemed() {
  RecordThemeCall(Call(ThemeFunction::IsAppThemed, 0));
  return Themed() ? TRUE : FALSE;
}

HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect, const RECT* clip) {
  ThemeCall call = Call(ThemeFunction::DrawThemeBackground, theme, part, state);
  if (rect) call.rect = *rect;
  call.hasClip = clip != nullptr;
  if (clip) call.clip = *clip;
  RecordThemeCall(std::move(call));

  if (!VisualStylesLibraryPresent()) return E_FAIL;
  const std::shared_ptr<ThemeData> data = Data(theme);
  if (!data) return E_HANDLE;
  const ThemePartRow* row = FindThemePart(data->cls, part);
  if (!row || !rect || !InRange(*rect)) return E_INVALIDARG;
  const DeviceContext* context = HandleTable::Instance().Lookup<DeviceContext>(dc);
  if (!context) return E_HANDLE;

  const RECT drawRect = FittedRect(*row, *rect);
  const RECT area = clip ? Intersection(drawRect, *clip) : drawRect;
  if (Empty(drawRect) || Empty(area)) return S_OK;
  RasterTarget target(*context);
  PaintThemePart(target, data->parts, ResolveThemeRecipe(*row, state), drawRect, area);
  return S_OK;
}

HRESULT DrawThemeText(HTHEME theme, HDC dc, int part, int state, const WCHAR* text, int count, DWORD textFlags,
                      DWORD /*textFlags2*/, const RECT* rect) {
  ThemeCall call = Call(ThemeFunction::DrawThemeText, theme, part, state);
  if (rect) call.rect = *rect;
  call.text = TextOf(text, count);
  call.property = static_cast<int>(textFlags);
  RecordThemeCall(std::move(call));

  if (!VisualStylesLibraryPresent()) return E_FAIL;
  if (!Data(theme)) return E_HANDLE;
  const ThemePartRow* row = Part(theme, part);
  if (!row || !rect || !text || !InRange(*rect)) return E_INVALIDARG;
  if (!HandleTable::Instance().Lookup<DeviceContext>(dc)) return E_HANDLE;

  const COLORREF oldColour = SetTextColor(dc, ResolveThemeRecipe(*row, state).look.text);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  RECT r = *rect;
  DrawTextW(dc, text, count < 0 ? -1 : count, &r, textFlags);
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColour);
  return S_OK;
}

HRESULT GetThemeColor(HTHEME theme, int part, int state, int property, COLORREF* out) {
  ThemeCall call = Call(ThemeFunction::GetThemeColor, theme, part, state);
  call.property = property;
  RecordThemeCall(std::move(call));

  if (!VisualStylesLibraryPresent()) return E_FAIL;
  if (!Data(theme)) return E_HANDLE;
  const ThemePartRow* row = Part(theme, part);
  if (!row || !out) return E_INVALIDARG;
  const ThemeLook look = ResolveThemeRecipe(*row, state).look;
  switch (property) {
    case TMT_TEXTCOLOR: *out = look.text; return S_OK;
    case TMT_BORDERCOLOR: *out = look.border; return S_OK;
    case TMT_FILLCOLOR: *out = look.bottom; return S_OK;
    case TMT_GRADIENTCOLOR1: *out = look.top; return S_OK;
    case TMT_GRADIENTCOLOR2: *out = look.bottom; return S_OK;
    default: return E_INVALIDARG;
  }
}

HRESULT GetThemePartSize(HTHEME theme, HDC /*dc*/, int part, int state, const RECT* rect, THEMESIZE kind, SIZE* out) {
  ThemeCall call = Call(ThemeFunction::GetThemePartSize, theme, part, state);
  if (rect) call.rect = *rect;
  call.property = kind;
  RecordThemeCall(std::move(call));

  if (!VisualStylesLibraryPresent()) return E_FAIL;
  if (!Data(theme)) return E_HANDLE;
  const ThemePartRow* row = Part(theme, part);
  if (!row || !out || (rect && !InRange(*rect))) return E_INVALIDARG;
  switch (kind) {
    case TS_MIN: *out = row->sizes.min; return S_OK;
    case TS_TRUE: *out = row->sizes.natural; return S_OK;
    case TS_DRAW:
      if (row->sizes.fixed || !rect || Empty(*rect)) {
        *out = row->sizes.natural;
      } else {
        *out = SIZE{Width(*rect), Height(*rect)};
      }
      return S_OK;
  }
  return E_INVALIDARG;
}

BOOL IsThemeBackgroundPartiallyTransparent(HTHEME theme, int part, int state) {
  RecordThemeCall(Call(ThemeFunction::IsThemeBackgroundPartiallyTransparent, theme, part, state));
  if (!VisualStylesLibraryPresent()) return FALSE;
  const ThemePartRow* row = Part(theme, part);
  return row && RecipeLeavesPixels(ResolveThemeRecipe(*row, state)) ? TRUE : FALSE;
}

HRESULT GetThemeBackgroundContentRect(HTHEME theme, HDC /*dc*/, int part, int state, const RECT* bounds, RECT* out) {
  ThemeCall call = Call(ThemeFunction::GetThemeBackgroundContentRect, theme, part, state);
  if (bounds) call.rect = *bounds;
  RecordThemeCall(std::move(call));

  if (!VisualStylesLibraryPresent()) return E_FAIL;
  if (!Data(theme)) return E_HANDLE;
  const ThemePartRow* row = Part(theme, part);
  if (!row || !bounds || !out || !InRange(*bounds)) return E_INVALIDARG;
  const LONG m = row->sizes.margin;
  *out = RECT{bounds->left + m, bounds->top + m, bounds->right - m, bounds->bottom - m};
  if (out->right < out->left) out->right = out->left;
  if (out->bottom < out->top) out->bottom = out->top;
  return S_OK;
}

void SetAppThemed(bool themed) {
  if (AppThemedSetting() == themed) return;
  AppThemedSetting() = themed;
  ThemePartCache::ThemeChanged();
  // A change of the library's presence is announced by the window layer.
  if (VisualStylesLibraryPresent()) BroadcastToAllWindows(WM_THEMECHANGED, 0, 0);
}

bool AppThemed() { return AppThemedSetting(); }

void SetThemeLibraryPresent(bool present) {
  if (present != VisualStylesLibraryPresent()) ThemePartCache::ThemeChanged();
  SetVisualStylesLibraryPresent(present);
}

}  // namespace win
