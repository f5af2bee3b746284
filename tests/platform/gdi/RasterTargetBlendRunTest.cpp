// A blended run gives, pixel for pixel, what Blend gives one pixel at a
// time: seeded cases over surfaces of two depths, clip regions of a few
// rectangles, viewport origins, and runs that leave the surface.
// ZARVEL_CASE=<n> replays one case.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/HandleTable.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/RasterTarget.h"

namespace win {
namespace {

std::vector<int> Cases(int count) {
  if (const char* one = std::getenv("ZARVEL_CASE")) return {std::atoi(one)};
  std::vector<int> all(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) all[static_cast<std::size_t>(i)] = i;
  return all;
}

// A memory context on a surface filled from `fill`, clipped to `clip`
// (none when empty) and moved by `origin`.
struct Surface {
  Surface(int width, int height, int bpp, unsigned fill, const std::vector<RECT>& clip, POINT origin)
      : dc(CreateCompatibleDC(0)), bitmap(CreateBitmap(width, height, 1, bpp, nullptr)), old(SelectObject(dc, bitmap)) {
    pixels = HandleTable::Instance().Get<Bitmap>(bitmap);
    std::mt19937 rng(fill);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels->Set(x, y, static_cast<Pixel>(rng()) & kPixelMask);
    }
    if (!clip.empty()) {
      const HRGN region = CreateRectRgn(0, 0, 0, 0);
      for (const RECT& r : clip) {
        const HRGN part = CreateRectRgnIndirect(&r);
        CombineRgn(region, region, part, RGN_OR);
        DeleteObject(part);
      }
      SelectClipRgn(dc, region);
      DeleteObject(region);
    }
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  }
  ~Surface() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  RasterTarget Target() const { return RasterTarget(*HandleTable::Instance().Lookup<DeviceContext>(dc)); }

  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
  std::shared_ptr<Bitmap> pixels;
};

TEST(RasterTargetBlendRun, MatchesBlendPixelByPixel) {
  for (int n : Cases(200)) {
    SCOPED_TRACE(testing::Message() << "case " << n);
    std::mt19937 rng(static_cast<unsigned>(n));
    std::uniform_int_distribution<int> side(1, 24), coord(-6, 30);
    const int width = side(rng), height = side(rng), bpp = rng() % 3 == 0 ? 16 : 32;
    std::vector<RECT> clip(static_cast<std::size_t>(rng() % 4));
    for (RECT& r : clip) r = Normalized(RECT{coord(rng), coord(rng), coord(rng), coord(rng)});
    const POINT origin{std::uniform_int_distribution<int>(-5, 5)(rng), std::uniform_int_distribution<int>(-5, 5)(rng)};
    const unsigned fill = rng();
    Surface expected(width, height, bpp, fill, clip, origin), actual(width, height, bpp, fill, clip, origin);

    const int y = coord(rng), x0 = coord(rng), count = side(rng);
    std::vector<Pixel> colours(static_cast<std::size_t>(count));
    std::vector<std::uint8_t> alphas(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      colours[static_cast<std::size_t>(i)] = static_cast<Pixel>(rng()) & kPixelMask;
      const unsigned pick = rng() % 4;  // none, full, or partial coverage
      alphas[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(pick == 0 ? 0 : pick == 1 ? 255 : rng() % 256);
    }
    RasterTarget one = expected.Target();
    for (int i = 0; i < count; ++i) one.Blend(x0 + i, y, colours[static_cast<std::size_t>(i)], alphas[static_cast<std::size_t>(i)]);
    actual.Target().BlendRun(y, x0, count, colours.data(), alphas.data());
    for (int py = 0; py < height; ++py) {
      for (int px = 0; px < width; ++px) {
        ASSERT_EQ(actual.pixels->At(px, py), expected.pixels->At(px, py)) << px << "," << py;
      }
    }
  }
}

}  // namespace
}  // namespace win
