// PixelGrid: a tiny drawing surface for pixel tests, and the comparison of
// that surface against an ASCII picture.
//
//   zarvel::test::PixelGrid grid(6, 4);          // 32 bpp, filled with kSentinel
//   win::FillRect(grid.dc(), &r, brush);
//   EXPECT_TRUE(grid.Matches({"......",
//                             ".##...",
//                             ".##...",
//                             "......"}, {{'#', RGB(255, 0, 0)}}));
//
// Legend: '.' is the sentinel colour (what the surface held before drawing)
// unless the legend maps it to something else; every other character must
// be in the legend. On a mismatch the result holds both grids, the actual
// one written with the same legend ('?' for a colour the legend lacks, with
// a list of those colours), and the actual and expected images are written
// as PNG files named after the running test into ZARVEL_TEST_OUTPUT_DIR (the
// environment variable at run time, else the build's definition).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace zarvel::test {

using Legend = std::map<char, win::COLORREF>;

class PixelGrid {
 public:
  static constexpr win::COLORREF kSentinel = win::RGB(0x12, 0x34, 0x56);

  // A memory context with a width x height bitmap of the given depth
  // selected into it, every pixel set to `fill`.
  PixelGrid(int width, int height, win::COLORREF fill = kSentinel, int bitsPerPixel = 32);
  ~PixelGrid();
  PixelGrid(const PixelGrid&) = delete;
  PixelGrid& operator=(const PixelGrid&) = delete;

  win::HDC dc() const { return dc_; }
  win::HBITMAP bitmap() const { return bitmap_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // The stored colour of a pixel (surface coordinates), CLR_INVALID outside.
  win::COLORREF At(int x, int y) const;
  // Every pixel's stored colour, row by row: for comparing whole surfaces.
  std::vector<win::COLORREF> Pixels() const;
  void Fill(win::COLORREF colour);
  // Sets pixels from a picture with a legend (setting up a scene to read).
  void Paint(const std::vector<std::string>& rows, const Legend& legend);

  // The surface as rows of legend characters ('?' for other colours).
  std::vector<std::string> Dump(const Legend& legend) const;

  // Success when every pixel has the colour its character names.
  ::testing::AssertionResult Matches(const std::vector<std::string>& rows, const Legend& legend = {}) const;

 private:
  int width_;
  int height_;
  win::HDC dc_ = 0;
  win::HBITMAP bitmap_ = 0;
  win::HGDIOBJ previous_ = 0;
};

// A bitmap made from a picture, for pattern brushes and blit sources: '#'
// and other legend characters take their colours; with one bit per pixel,
// '1' is a set (white) bit and '0' a clear (black) one. The caller deletes it.
win::HBITMAP MakeBitmap(const std::vector<std::string>& rows, const Legend& legend, int bitsPerPixel = 32);

// Where failing pixel tests write their images (created on first use).
std::string TestOutputDir();

}  // namespace zarvel::test
