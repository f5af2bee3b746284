// DC: the drawing, state and text pass-throughs on the wrapped context.
// Text goes through the wide calls when the platform has them, else through
// the narrow ones with the text in Windows-1252.
#include <algorithm>
#include <string>

#include "drawing/DC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/TextEncoding.h"
#include "platform/user/DrawText.h"
#include "platform/user/UiDrawing.h"

namespace zarvel {
namespace {

// Plain ASCII, what most captions are, is its own UTF-16 byte for byte;
// anything else is decoded first.
std::u16string Wide(const std::string& text) {
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return std::u16string(text.begin(), text.end());
  return win::text::ToUtf16(win::text::FromUtf8(text));
}
std::string Narrow(const std::string& text) { return win::text::ToCp1252(win::text::FromUtf8(text)); }

}  // namespace

// State.

std::int32_t DC::BackMode() const { return win::GetBkMode(mhDC); }
void DC::SetBackMode(std::int32_t mode) { win::SetBkMode(mhDC, mode); }
void DC::SetROP2(std::int32_t mode) { win::SetROP2(mhDC, mode); }
std::int32_t DC::ROP2() const { return win::GetROP2(mhDC); }
void DC::SetBackColor(win::COLORREF colour) { win::SetBkColor(mhDC, colour); }
win::COLORREF DC::BackColor() const { return win::GetBkColor(mhDC); }
void DC::SetTextColor(win::COLORREF colour) { win::SetTextColor(mhDC, colour); }
win::COLORREF DC::TextColor() const { return win::GetTextColor(mhDC); }

win::HPEN DC::GetCurrentPen() const { return win::GetCurrentObject(mhDC, win::OBJ_PEN); }
win::HBRUSH DC::GetCurrentBrush() const { return win::GetCurrentObject(mhDC, win::OBJ_BRUSH); }
win::HFONT DC::GetCurrentFont() const { return win::GetCurrentObject(mhDC, win::OBJ_FONT); }
win::HBITMAP DC::GetCurrentBitmap() const { return win::GetCurrentObject(mhDC, win::OBJ_BITMAP); }
win::HRGN DC::GetCurrentRegion() const { return win::GetCurrentObject(mhDC, win::OBJ_REGION); }

// Shapes, lines, fills and pixels.

std::int32_t DC::RoundRect(int left, int top, int right, int bottom, int cornerSize) {
  return win::RoundRect(mhDC, left, top, right, bottom, cornerSize, cornerSize);
}

std::int32_t DC::Ellipse(int left, int top, int right, int bottom) {
  return win::Ellipse(mhDC, left, top, right, bottom);
}

std::int32_t DC::Polygon(const win::POINT* points, int pointCount) { return win::Polygon(mhDC, points, pointCount); }

std::int32_t DC::ExtFloodFill(int xStart, int yStart, win::COLORREF fillColour, win::UINT fillType) {
  return win::ExtFloodFill(mhDC, xStart, yStart, fillColour, fillType);
}

std::int32_t DC::MoveToEx(int x, int y, win::POINT& previous) { return win::MoveToEx(mhDC, x, y, &previous); }
std::int32_t DC::LineTo(int x, int y) { return win::LineTo(mhDC, x, y); }
std::int32_t DC::FillRect(const win::RECT& r, win::HBRUSH hBrush) { return win::FillRect(mhDC, &r, hBrush); }
std::int32_t DC::FillRegion(win::HRGN hRegion, win::HBRUSH hBrush) { return win::FillRgn(mhDC, hRegion, hBrush); }

std::int32_t DC::PatBlt(int left, int top, int width, int height, win::DWORD rop) {
  return win::PatBlt(mhDC, left, top, width, height, rop);
}

win::COLORREF DC::GetPixelColor(int x, int y) const { return win::GetPixel(mhDC, x, y); }

std::int32_t DC::SetPixelColor(int x, int y, win::COLORREF colour) { return win::SetPixelV(mhDC, x, y, colour); }

// The user-interface drawing helpers.

std::int32_t DC::DrawFocusRect(const win::RECT& r) { return win::DrawFocusRect(mhDC, &r); }
std::int32_t DC::DrawFrameControl(win::RECT& r, win::UINT frameType, win::UINT state) {
  return win::DrawFrameControl(mhDC, &r, frameType, state);
}
std::int32_t DC::DrawEdge(win::RECT& r, win::UINT edge, win::UINT flags) { return win::DrawEdge(mhDC, &r, edge, flags); }
std::int32_t DC::DrawState(win::HBRUSH hBrush, win::DRAWSTATEPROC outputFunc, win::LPARAM lData, win::WPARAM wData,
                           int x, int y, int cx, int cy, win::UINT flags) {
  return win::DrawStateA(mhDC, hBrush, outputFunc, lData, wData, x, y, cx, cy, flags);
}

std::int32_t DC::RealizePalette() { return static_cast<std::int32_t>(win::RealizePalette(mhDC)); }

// Copies from this wrapper's context to another.

std::int32_t DC::BitBlt(win::HDC hDCDest, int xDest, int yDest, int width, int height, int xSrc, int ySrc,
                        win::DWORD rop) {
  return win::BitBlt(hDCDest, xDest, yDest, width, height, mhDC, xSrc, ySrc, rop);
}

std::int32_t DC::StretchBlt(win::HDC hDCDest, int xDest, int yDest, int width, int height, int xSrc, int ySrc,
                            int srcWidth, int srcHeight, win::DWORD rop) {
  return win::StretchBlt(hDCDest, xDest, yDest, width, height, mhDC, xSrc, ySrc, srcWidth, srcHeight, rop);
}

// Text. The count -1 of DrawText stops at the first NUL.

std::int32_t DC::TextOut(int xStart, int yStart, const std::string& text) {
  if (iUnicodeSupported) {
    const std::u16string wide = Wide(text);
    return win::TextOutW(mhDC, xStart, yStart, wide.c_str(), static_cast<int>(wide.size()));
  }
  const std::string narrow = Narrow(text);
  return win::TextOutA(mhDC, xStart, yStart, narrow.c_str(), static_cast<int>(narrow.size()));
}

std::int32_t DC::DrawText(const std::string& text, win::RECT& r, win::UINT format) {
  if (iUnicodeSupported) return win::DrawTextW(mhDC, Wide(text).c_str(), -1, &r, format);
  return win::DrawTextA(mhDC, Narrow(text).c_str(), -1, &r, format);
}

std::int32_t DC::DrawTextEx(const std::string& text, win::RECT& r, win::UINT format, win::DRAWTEXTPARAMS& params) {
  if (iUnicodeSupported) return win::DrawTextExW(mhDC, Wide(text).c_str(), -1, &r, format, &params);
  return win::DrawTextExA(mhDC, Narrow(text).c_str(), -1, &r, format, &params);
}

win::SIZE DC::GetTextExtentPoint32(const std::string& text) const {
  win::SIZE size;
  if (text.empty()) return size;
  // The measured text always ends in one NUL; text measuring relies on it.
  if (iUnicodeSupported) {
    std::u16string wide = Wide(text);
    if (wide.back() != u'\0') wide.push_back(u'\0');
    win::GetTextExtentPoint32W(mhDC, wide.data(), static_cast<int>(wide.size()), &size);
  } else {
    std::string narrow = Narrow(text);
    if (narrow.back() != '\0') narrow.push_back('\0');
    win::GetTextExtentPoint32A(mhDC, narrow.data(), static_cast<int>(narrow.size()), &size);
  }
  return size;
}

}  // namespace zarvel
