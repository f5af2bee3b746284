// Picture objects for the picture tests and the picture sheet: bitmaps and
// icons drawn as ASCII grids, and the two sample images of the sheet.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/pictures/StdPicture.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Icons.h"
#include "tests/support/PixelGrid.h"

namespace zarvel::test {

// A bitmap picture that owns its bitmap, made from a grid.
inline std::shared_ptr<host::StdPicture> BitmapPicture(const std::vector<std::string>& rows, const Legend& legend,
                                                       int bitsPerPixel = 32, win::HPALETTE palette = 0) {
  return host::StdPicture::FromBitmap(MakeBitmap(rows, legend, bitsPerPixel), palette, true);
}

// An icon picture made from a grid: `transparent` marks the pixels whose
// mask bit is set (the ground shows through); every other character takes
// its colour from the legend.
inline std::shared_ptr<host::StdPicture> IconPicture(const std::vector<std::string>& rows, const Legend& legend,
                                                     char transparent = '-') {
  std::vector<std::string> mask = rows;
  for (std::string& row : mask) {
    for (char& c : row) c = c == transparent ? '1' : '0';
  }
  Legend colours = legend;
  colours[transparent] = win::RGB(0, 0, 0);  // under a set mask bit the image must be black
  win::ICONINFO info;
  info.hbmMask = MakeBitmap(mask, {}, 1);
  info.hbmColor = MakeBitmap(rows, colours, 32);
  const win::HICON icon = win::CreateIconIndirect(&info);
  win::DeleteObject(info.hbmMask);
  win::DeleteObject(info.hbmColor);
  return host::StdPicture::FromIcon(icon, true);
}

// The sheet's 16 x 16 bitmap: a red and yellow diamond with a dark blue
// rim and a white glint on a magenta (mask-colour) ground.
inline std::shared_ptr<host::StdPicture> SampleBitmap16() {
  return BitmapPicture({"mmmmmmmBBmmmmmmm",
                        "mmmmmmBrrBmmmmmm",
                        "mmmmmBrWWrBmmmmm",
                        "mmmmBrWWrrrBmmmm",
                        "mmmBrrWrrrrrBmmm",
                        "mmBrrrrryrrrrBmm",
                        "mBrrrrryyyrrrrBm",
                        "BrrrrryyyyyrrrrB",
                        "BrrrrryyyyyrrrrB",
                        "mBrrrrryyyrrrrBm",
                        "mmBrrrrryrrrrBmm",
                        "mmmBrrrrrrrrBmmm",
                        "mmmmBrrrrrrBmmmm",
                        "mmmmmBrrrrBmmmmm",
                        "mmmmmmBrrBmmmmmm",
                        "mmmmmmmBBmmmmmmm"},
                       {{'m', win::RGB(255, 0, 255)},
                        {'B', win::RGB(0, 0, 128)},
                        {'r', win::RGB(220, 30, 30)},
                        {'y', win::RGB(255, 220, 0)},
                        {'W', win::RGB(255, 255, 255)}});
}

// The sheet's 32 x 32 icon: a green disc with a dark rim and a white
// glint, its corners transparent through the mask.
inline std::shared_ptr<host::StdPicture> SampleIcon32() {
  std::vector<std::string> rows(32, std::string(32, '-'));
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int dx = 2 * x - 31, dy = 2 * y - 31;  // twice the distance from the centre
      const int d2 = dx * dx + dy * dy;
      if (d2 > 30 * 30) continue;
      const int gx = 2 * x - 21, gy = 2 * y - 21;
      rows[y][x] = d2 > 26 * 26 ? 'K' : (gx * gx + gy * gy < 6 * 6 ? 'W' : 'g');
    }
  }
  return IconPicture(rows, {{'K', win::RGB(0, 64, 0)}, {'g', win::RGB(40, 180, 60)}, {'W', win::RGB(255, 255, 255)}});
}

}  // namespace zarvel::test
