// The logo and the link pointer.
//
// Implementation notes: the pointer is a monochrome cursor, its mask twice
// as high as the cursor: the AND half on top (1 keeps the screen), the XOR
// half below (1 turns the pixel over, so AND 0 with XOR 1 is white). Rows of
// a monochrome bitmap are padded to 16 bits; 32 pixels fill four bytes.
#include "about/AboutPictures.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/user/Icons.h"
#include "platform/user/Windows.h"

namespace zarvel {

using namespace win;

namespace {

// The pointer: '#' black outline, 'o' white inside, anything else clear.
constexpr std::array<std::string_view, 21> kHand = {
    "     ##",
    "    #oo#",
    "    #oo#",
    "    #oo#",
    "    #oo#",
    "    #oo###",
    "    #oo#oo###",
    "    #oo#oo#oo##",
    " ## #oo#oo#oo#o#",
    "#oo##oooooooo#o#",
    "#ooo#ooooooooooo#",
    " #oo#ooooooooooo#",
    "  #oooooooooooooo#",
    "  #oooooooooooooo#",
    "   #ooooooooooooo#",
    "   #oooooooooooo#",
    "    #ooooooooooo#",
    "    #ooooooooooo#",
    "     #ooooooooo#",
    "     #ooooooooo#",
    "     ###########",
};
constexpr DWORD kHotX = 5, kHotY = 0;

constexpr int kRowBytes = AboutPictures::kPointerSize / 8;

void SetBit(std::vector<uint8_t>& bits, int x, int y, bool on) {
  uint8_t& byte = bits[static_cast<std::size_t>(y * kRowBytes + x / 8)];
  const uint8_t mask = static_cast<uint8_t>(0x80 >> (x % 8));
  byte = on ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
}

void Fill(HDC dc, COLORREF colour, const POINT* points, int count) {
  const HBRUSH brush = CreateSolidBrush(colour);
  const HGDIOBJ oldBrush = SelectObject(dc, brush);
  const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  Polygon(dc, points, count);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
}

void DrawLogo(HDC dc) {
  const int s = AboutPictures::kLogoSize;
  const POINT panel[] = {{0, 0}, {s, 0}, {s, s}, {0, s}};
  Fill(dc, AboutPictures::kPanelColour, panel, 4);
  // The button: a darker shadow below and right of a white face.
  const HPEN edge = CreatePen(PS_SOLID, 1, RGB(24, 56, 120));
  const HGDIOBJ oldPen = SelectObject(dc, edge);
  const HBRUSH shadow = CreateSolidBrush(RGB(24, 56, 120));
  const HBRUSH face = CreateSolidBrush(RGB(255, 255, 255));
  const HGDIOBJ oldBrush = SelectObject(dc, shadow);
  RoundRect(dc, 5, 5, 44, 44, 10, 10);
  SelectObject(dc, face);
  RoundRect(dc, 3, 3, 42, 42, 10, 10);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(face);
  DeleteObject(shadow);
  DeleteObject(edge);
  const POINT z[] = {{12, 11}, {33, 11}, {33, 16}, {20, 29}, {33, 29},
                     {33, 34}, {12, 34}, {12, 29}, {25, 16}, {12, 16}};
  Fill(dc, AboutPictures::kPanelColour, z, 10);
}

}  // namespace

std::shared_ptr<host::StdPicture> AboutPictures::Logo() {
  const HDC screen = GetDC(0);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, kLogoSize, kLogoSize);
  const HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(0, screen);
  if (bitmap == 0 || dc == 0) {
    if (bitmap != 0) DeleteObject(bitmap);
    if (dc != 0) DeleteDC(dc);
    return nullptr;
  }
  const HGDIOBJ old = SelectObject(dc, bitmap);
  DrawLogo(dc);
  SelectObject(dc, old);
  DeleteDC(dc);
  return host::StdPicture::FromBitmap(bitmap);
}

std::shared_ptr<host::StdPicture> AboutPictures::LinkPointer() {
  const int s = kPointerSize;
  // The AND half starts all ones (clear), the XOR half all zeros.
  std::vector<uint8_t> bits(static_cast<std::size_t>(kRowBytes * s * 2), 0);
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) SetBit(bits, x, y, true);
  for (std::size_t y = 0; y < kHand.size(); ++y) {
    for (std::size_t x = 0; x < kHand[y].size(); ++x) {
      const char c = kHand[y][x];
      if (c != '#' && c != 'o') continue;
      SetBit(bits, static_cast<int>(x), static_cast<int>(y), false);
      SetBit(bits, static_cast<int>(x), static_cast<int>(y) + s, c == 'o');
    }
  }
  ICONINFO info;
  info.fIcon = FALSE;
  info.xHotspot = kHotX;
  info.yHotspot = kHotY;
  info.hbmMask = CreateBitmap(s, s * 2, 1, 1, bits.data());
  const HICON cursor = info.hbmMask != 0 ? CreateIconIndirect(&info) : 0;
  if (info.hbmMask != 0) DeleteObject(info.hbmMask);
  return cursor != 0 ? host::StdPicture::FromIcon(cursor) : nullptr;
}

}  // namespace zarvel
