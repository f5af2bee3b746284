// Stock objects.
#include "platform/gdi/StockObjects.h"

#include <array>
#include <cstring>
#include <memory>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/HalftonePalette.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/Pen.h"

namespace win {

namespace {

template <class T, class... Args>
HGDIOBJ AddStock(Args&&... args) {
  auto object = std::make_shared<T>(std::forward<Args>(args)...);
  object->stock = true;
  return HandleTable::Instance().Add(object);
}

HGDIOBJ StockBrush(int style, COLORREF colour) {
  LOGBRUSH lb;
  lb.lbStyle = static_cast<UINT>(style);
  lb.lbColor = colour;
  return AddStock<Brush>(lb);
}

HGDIOBJ StockPen(int style, COLORREF colour) {
  LOGPEN lp;
  lp.lopnStyle = static_cast<UINT>(style);
  lp.lopnWidth = POINT{style == PS_NULL ? 0 : 1, 0};
  lp.lopnColor = colour;
  return AddStock<Pen>(lp);
}

HGDIOBJ StockFont(const char* face, int height, int weight, BYTE pitch) {
  LOGFONTA lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfPitchAndFamily = pitch;
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return AddStock<Font>(lf);
}

HGDIOBJ StockPalette() {
  // The default palette holds the twenty static colours.
  const auto& all = HalftonePalette::Entries();
  std::vector<PALETTEENTRY> entries(all.begin(), all.begin() + 10);
  entries.insert(entries.end(), all.end() - 10, all.end());
  return AddStock<Palette>(entries);
}

HGDIOBJ Make(int index) {
  switch (index) {
    case WHITE_BRUSH: return StockBrush(BS_SOLID, 0xFFFFFF);
    case LTGRAY_BRUSH: return StockBrush(BS_SOLID, 0xC0C0C0);
    case GRAY_BRUSH: return StockBrush(BS_SOLID, 0x808080);
    case DKGRAY_BRUSH: return StockBrush(BS_SOLID, 0x404040);
    case BLACK_BRUSH: return StockBrush(BS_SOLID, 0x000000);
    case NULL_BRUSH: return StockBrush(BS_NULL, 0);
    case WHITE_PEN: return StockPen(PS_SOLID, 0xFFFFFF);
    case BLACK_PEN: return StockPen(PS_SOLID, 0x000000);
    case NULL_PEN: return StockPen(PS_NULL, 0);
    case OEM_FIXED_FONT: return StockFont("Terminal", 12, 400, 1);
    case ANSI_FIXED_FONT: return StockFont("Courier", 13, 400, 1);
    case ANSI_VAR_FONT: return StockFont("MS Sans Serif", 13, 400, 2);
    case SYSTEM_FONT: return StockFont("System", 16, 700, 2);
    case DEVICE_DEFAULT_FONT: return StockFont("System", 16, 700, 2);
    case DEFAULT_PALETTE: return StockPalette();
    case SYSTEM_FIXED_FONT: return StockFont("Fixedsys", 15, 400, 1);
    case DEFAULT_GUI_FONT: return StockFont("MS Shell Dlg", -11, 400, 0);
    case DC_BRUSH: return StockBrush(BS_SOLID, 0xFFFFFF);
    case DC_PEN: return StockPen(PS_SOLID, 0x000000);
    default: return 0;
  }
}

}  // namespace

HGDIOBJ StockObjects::Get(int index) {
  static std::array<HGDIOBJ, 20> made{};
  if (index < 0 || index >= static_cast<int>(made.size())) return 0;
  if (made[index] == 0) made[index] = Make(index);
  return made[index];
}

HBITMAP StockObjects::DefaultBitmap() {
  static HBITMAP bitmap = 0;
  if (bitmap == 0) bitmap = AddStock<Bitmap>(1, 1, 1);  // tried again while no handle was left
  return bitmap;
}

}  // namespace win
