// DC: the context it owns or borrows, object creation, selection,
// deletion, the record of created objects and Destroy.
//
// Implementation notes
// - A stock handle is 0 until the first selection of its kind, which stores
//   what the context gave back; after that it never changes, not even when
//   the wrapper gets another context. A kind counts as selected while its
//   selected handle differs from its stock handle; deselecting or deleting
//   the selected object makes them equal again.
// - Regions: the context takes a copy of a selected region as its clip and
//   hands back a complexity code, not an object. So the stock region stays
//   0, meaning "no clip region", and putting the stock back removes the
//   clip region. Deleting a region never disturbs the context's copy, but
//   deleting the selected one also clears the clip, as for the other kinds.
// - Palettes are selected with SelectPalette, not SelectObject.
#include "drawing/DC.h"

#include <algorithm>
#include <cstdlib>

#include "host/values/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/TextEncoding.h"
#include "platform/system/LastError.h"
#include "platform/user/DrawText.h"
#include "platform/user/Windows.h"

namespace zarvel {
namespace {

constexpr const char* kSource = "DC";

std::string Decimal(win::HGDIOBJ handle) { return std::to_string(static_cast<std::int32_t>(handle)); }

// Whether the platform implements the wide-character text calls: measure a
// short text with the wide DrawText and look at the last-error code.
bool WideTextWorks() {
  win::HDC screen = win::GetDC(0);
  win::RECT r{0, 0, 100, 100};
  win::DrawTextW(screen, u"abc", -1, &r, win::DT_CALCRECT);
  const bool works = win::GetLastError() != win::ERROR_CALL_NOT_IMPLEMENTED;
  win::ReleaseDC(0, screen);
  return works;
}

}  // namespace

DC::DC() : iUnicodeSupported(WideTextWorks()) {}

DC::~DC() {
  try {
    Destroy();
  } catch (...) {  // end of life: every error is ignored
  }
}

// Context ownership.

win::HDC DC::CreateCompatibleDC(win::HDC hDC) {
  Destroy();
  mhDC = win::CreateCompatibleDC(hDC);
  iOwnsDC = true;
  return mhDC;
}

void DC::SetUserDC(win::HDC hDC) {
  Destroy();
  iOwnsDC = false;
  mhDC = hDC;
}

win::HDC DC::CreateFromScreenDC() {
  Destroy();
  win::HDC screen = win::GetDC(0);
  CreateCompatibleDC(screen);
  win::ReleaseDC(0, screen);
  return mhDC;
}

bool DC::IsValid() const {
  const win::DWORD kind = win::GetObjectType(mhDC);
  return kind == win::OBJ_MEMDC || kind == win::OBJ_DC;
}

bool DC::ValidObject(win::HGDIOBJ hObject, std::int32_t objectType) const {
  return static_cast<std::int64_t>(win::GetObjectType(hObject)) == objectType;
}

void DC::Destroy() {
  struct Kind {
    win::HGDIOBJ& stock;
    win::HGDIOBJ& selected;
  };
  const Kind kinds[] = {{mhStockBitmap, mhSelectedBitmap}, {mhStockBrush, mhSelectedBrush},
                        {mhStockFont, mhSelectedFont},     {mhStockPalette, mhSelectedPalette},
                        {mhStockPen, mhSelectedPen},       {mhStockRegion, mhSelectedRegion}};
  for (const Kind& kind : kinds) {
    if (kind.selected != kind.stock) zDeselectObject(kind.stock, kind.selected);
  }
  if (mTrackObjects && ioObjects && !ioObjects->empty()) {
    for (const TrackedObject& entry : *ioObjects) {
      const char* number = entry.Value.c_str() + entry.Value.find(':') + 1;
      win::DeleteObject(static_cast<win::HGDIOBJ>(std::strtol(number, nullptr, 10)));
    }
    ioObjects.emplace();
  }
  if (mhDC == 0) return;
  if (iOwnsDC) win::DeleteDC(mhDC);
  iOwnsDC = false;
  mhDC = 0;
}

void DC::SetTrackObjects(bool track) {
  mTrackObjects = track;
  ioObjects.emplace();  // earlier entries are forgotten, not deleted
}

// Creation.

win::HPEN DC::CreatePen(int penStyle, int width, win::COLORREF colour) {
  return zCreated("Pen", win::CreatePen(penStyle, width, colour));
}

win::HBRUSH DC::CreateSolidBrush(win::COLORREF colour) { return zCreated("Brush", win::CreateSolidBrush(colour)); }

win::HBRUSH DC::CreateHatchBrush(int style, win::COLORREF colour) {
  return zCreated("Brush", win::CreateHatchBrush(style, colour));
}

win::HBRUSH DC::CreatePatternBrush(win::HBITMAP hBitmap) {
  return zCreated("Brush", win::CreatePatternBrush(hBitmap));
}

win::HFONT DC::CreateFont(int height, int width, int escapement, int orientation, int weight, bool italic,
                          bool underline, bool strikeOut, int charSet, int outputPrecision, int clipPrecision,
                          int quality, int pitchAndFamily, const std::string& face) {
  // Booleans go on as 32-bit values, true = -1.
  auto flag = [](bool b) { return b ? 0xFFFFFFFFu : 0u; };
  const std::string narrowFace = win::text::ToCp1252(win::text::FromUtf8(face));
  return zCreated("Font", win::CreateFontA(height, width, escapement, orientation, weight, flag(italic),
                                           flag(underline), flag(strikeOut), static_cast<win::DWORD>(charSet),
                                           static_cast<win::DWORD>(outputPrecision),
                                           static_cast<win::DWORD>(clipPrecision), static_cast<win::DWORD>(quality),
                                           static_cast<win::DWORD>(pitchAndFamily), narrowFace.c_str()));
}

win::HBITMAP DC::CreateCompatibleBitmap(win::HDC hDC, int width, int height) {
  return zCreated("Bitmap", win::CreateCompatibleBitmap(hDC, width, height));
}

win::HBITMAP DC::CreateCompatibleBitmapFromMe(int width, int height) {
  return zCreated("Bitmap", win::CreateCompatibleBitmap(mhDC, width, height));
}

win::HBITMAP DC::CreateCompatibleBitmapFromScreen(int width, int height) {
  win::HDC screen = win::GetDC(0);
  win::HBITMAP bitmap = win::CreateCompatibleBitmap(screen, width, height);
  win::ReleaseDC(0, screen);
  return zCreated("Bitmap", bitmap);
}

win::HBITMAP DC::CreateBitmap(int width, int height, int colorPlanes, int colorBits) {
  return zCreated("Bitmap", win::CreateBitmap(width, height, static_cast<win::UINT>(colorPlanes),
                                              static_cast<win::UINT>(colorBits), nullptr));
}

win::HBITMAP DC::CreateBitmapIndirect(const win::BITMAP& info) {
  return zCreated("Bitmap", win::CreateBitmapIndirect(&info));
}

win::HRGN DC::CreateRectangularRegion(int left, int top, int right, int bottom) {
  return zCreated("Region", win::CreateRectRgn(left, top, right, bottom));
}

win::HRGN DC::CreateRoundedRectangularRegion(int left, int top, int right, int bottom, int ellipseWidth,
                                             int ellipseHeight) {
  return zCreated("Region", win::CreateRoundRectRgn(left, top, right, bottom, ellipseWidth, ellipseHeight));
}

win::HPALETTE DC::CreateHalftonePaletteFromScreen() {
  win::HDC screen = win::GetDC(0);
  win::HPALETTE palette = win::CreateHalftonePalette(screen);
  win::ReleaseDC(0, screen);
  return zCreated("Palette", palette);
}

win::HGDIOBJ DC::GetStockObject(int objectType) const { return win::GetStockObject(objectType); }

// Selection.

void DC::SelectPen(win::HPEN hPen) { zSelectObject(hPen, mhStockPen, mhSelectedPen); }
void DC::SelectBrush(win::HBRUSH hBrush) { zSelectObject(hBrush, mhStockBrush, mhSelectedBrush); }
void DC::SelectFont(win::HFONT hFont) { zSelectObject(hFont, mhStockFont, mhSelectedFont); }
void DC::SelectBitmap(win::HBITMAP hBitmap) { zSelectObject(hBitmap, mhStockBitmap, mhSelectedBitmap); }

void DC::SelectRegion(win::HRGN hRegion) {
  win::SelectObject(mhDC, hRegion);  // a complexity code, not a displaced object
  mhSelectedRegion = hRegion;
}

void DC::SelectPalette(win::HPALETTE hPalette, bool forceBackground) {
  win::HPALETTE previous = win::SelectPalette(mhDC, hPalette, forceBackground ? 1 : 0);
  if (mhStockPalette == 0) mhStockPalette = previous;
  mhSelectedPalette = hPalette;
}

void DC::DeselectPen() { zSelectObject(mhStockPen, mhStockPen, mhSelectedPen); }
void DC::DeselectBrush() { zSelectObject(mhStockBrush, mhStockBrush, mhSelectedBrush); }
void DC::DeselectFont() { zSelectObject(mhStockFont, mhStockFont, mhSelectedFont); }
void DC::DeselectBitmap() { zSelectObject(mhStockBitmap, mhStockBitmap, mhSelectedBitmap); }
void DC::DeselectPalette() { SelectPalette(mhStockPalette, true); }

// Deletion.

template <class H>
void DC::zDeleteKind(const char* kind, H& handle, win::HGDIOBJ& stock, win::HGDIOBJ& selected) {
  zDeleteObject(handle, stock, selected);
  if (mTrackObjects) zUntrackObject(kind, handle);  // on error the caller's handle stays
  handle = 0;
}

void DC::DeletePen(win::HPEN& hPen) { zDeleteKind("Pen", hPen, mhStockPen, mhSelectedPen); }
void DC::DeleteBrush(win::HBRUSH& hBrush) { zDeleteKind("Brush", hBrush, mhStockBrush, mhSelectedBrush); }
void DC::DeleteFont(win::HFONT& hFont) { zDeleteKind("Font", hFont, mhStockFont, mhSelectedFont); }
void DC::DeleteBitmap(win::HBITMAP& hBitmap) { zDeleteKind("Bitmap", hBitmap, mhStockBitmap, mhSelectedBitmap); }
void DC::DeleteRegion(win::HRGN& hRegion) { zDeleteKind("Region", hRegion, mhStockRegion, mhSelectedRegion); }

void DC::DeletePalette(win::HPALETTE& hPalette) {
  if (mhSelectedPalette == hPalette) SelectPalette(mhStockPalette, true);
  win::DeleteObject(hPalette);
  if (mTrackObjects) zUntrackObject("Palette", hPalette);
  hPalette = 0;
}

// The private steps.

win::HGDIOBJ DC::zSelectObject(win::HGDIOBJ handle, win::HGDIOBJ& stock, win::HGDIOBJ& selected) {
  if (&selected == &mhSelectedRegion) {
    zRestoreRegion();
    return 0;
  }
  win::HGDIOBJ previous = win::SelectObject(mhDC, handle);
  if (stock == 0) stock = previous;
  selected = handle;
  return previous;
}

void DC::zRestoreRegion() {
  if (mhSelectedRegion == mhStockRegion) return;  // the clip is not ours to remove
  win::SelectClipRgn(mhDC, 0);
  mhSelectedRegion = mhStockRegion;
}

void DC::zDeselectObject(win::HGDIOBJ& stock, win::HGDIOBJ& selected) {
  if (selected == 0)
    throw host::RuntimeError(kErrNothingSelected, kSource, "Attempt to zDeselectObject when no object is selected");
  if (&selected == &mhSelectedPalette)
    DeselectPalette();
  else
    zSelectObject(stock, stock, selected);
}

void DC::zDeleteObject(win::HGDIOBJ handle, win::HGDIOBJ& stock, win::HGDIOBJ& selected) {
  if (selected == handle) zSelectObject(stock, stock, selected);
  win::DeleteObject(handle);
}

void DC::zTrackObject(const char* kind, win::HGDIOBJ handle) {
  if (!ioObjects) ioObjects.emplace();
  const std::string key = Decimal(handle);
  for (const TrackedObject& entry : *ioObjects) {
    if (entry.Key == key) return;  // a duplicate key leaves the first entry
  }
  ioObjects->push_back({key, std::string(kind) + ":" + key});
}

void DC::zUntrackObject(const char* kind, win::HGDIOBJ handle) {
  const std::string key = Decimal(handle);
  auto entry = ioObjects ? std::find_if(ioObjects->begin(), ioObjects->end(),
                                        [&](const TrackedObject& e) { return e.Key == key; })
                         : decltype(ioObjects->begin()){};
  if (!ioObjects || entry == ioObjects->end())
    throw host::RuntimeError(kErrNotRecorded, kSource,
                             "Object destroyed not found in CreatedObjects collection (" + key + ")");
  const std::string recorded = entry->Value.substr(0, entry->Value.find(':'));
  if (recorded != kind)
    throw host::RuntimeError(kErrKindMismatch, kSource,
                             "Object destroyed does not match type in CreatedObjects collection. Created=" +
                                 recorded + ", Destroyed=" + kind);
  ioObjects->erase(entry);
}

}  // namespace zarvel
