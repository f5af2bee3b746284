// Creating bitmaps, their depths, and their device-dependent bits.
#include <gtest/gtest.h>
#include <algorithm>

#include <climits>
#include <random>
#include <utility>
#include <vector>

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

namespace win {
namespace {

BITMAP Describe(HBITMAP bm) {
  BITMAP info{};
  EXPECT_EQ(GetObject(bm, sizeof info, &info), static_cast<int>(sizeof info));
  return info;
}

TEST(CreateCompatibleBitmap, DepthFollowsTheContext) {
  const HDC screen = CreateSurfaceDC(ScreenSurface(), POINT{}, RECT{0, 0, 100, 100}, 0);
  const HDC fresh = CreateCompatibleDC(0);  // still holds its 1x1 monochrome bitmap
  const HDC deep = CreateCompatibleDC(0);
  const HBITMAP colour = CreateBitmap(4, 4, 1, 32, nullptr);
  const HGDIOBJ old = SelectObject(deep, colour);
  struct Case {
    HDC dc;
    int bpp;
  } cases[] = {{screen, 32}, {fresh, 1}, {deep, 32}};
  for (const Case& c : cases) {
    const HBITMAP bm = CreateCompatibleBitmap(c.dc, 7, 5);
    ASSERT_NE(bm, 0u);
    const BITMAP info = Describe(bm);
    EXPECT_EQ(info.bmBitsPixel, c.bpp);
    EXPECT_EQ(info.bmWidth, 7);
    EXPECT_EQ(info.bmHeight, 5);
    EXPECT_TRUE(DeleteObject(bm));
  }
  SelectObject(deep, old);
  DeleteObject(colour);
  DeleteDC(deep);
  DeleteDC(fresh);
  DeleteSurfaceDC(screen);
}

TEST(CreateCompatibleBitmap, SizeRules) {
  const HDC screen = CreateSurfaceDC(ScreenSurface(), POINT{}, RECT{0, 0, 100, 100}, 0);
  // Zero width or height gives one monochrome pixel.
  for (auto [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{0, 0}}) {
    const HBITMAP bm = CreateCompatibleBitmap(screen, w, h);
    ASSERT_NE(bm, 0u);
    const BITMAP info = Describe(bm);
    EXPECT_EQ(info.bmWidth, 1);
    EXPECT_EQ(info.bmHeight, 1);
    EXPECT_EQ(info.bmBitsPixel, 1);
    DeleteObject(bm);
  }
  // Negative and beyond-limit sizes fail; so does a handle that is not a context.
  EXPECT_EQ(CreateCompatibleBitmap(screen, -1, 5), 0u);
  EXPECT_EQ(CreateCompatibleBitmap(screen, 5, -1), 0u);
  EXPECT_EQ(CreateCompatibleBitmap(screen, Bitmap::kMaxSide + 1, 1), 0u);
  EXPECT_EQ(CreateCompatibleBitmap(screen, 30000, 30000), 0u);  // more memory than a bitmap may take
  EXPECT_EQ(CreateCompatibleBitmap(screen, INT_MAX, INT_MAX), 0u);
  const HBRUSH brush = CreateSolidBrush(0);
  EXPECT_EQ(CreateCompatibleBitmap(brush, 5, 5), 0u);
  EXPECT_EQ(CreateCompatibleBitmap(0, 5, 5), 0u);
  DeleteObject(brush);
  DeleteSurfaceDC(screen);
}

TEST(CreateBitmap, ArgumentChecks) {
  EXPECT_EQ(CreateBitmap(4, 4, 2, 8, nullptr), 0u);  // planes must be 1
  for (UINT bpp : {0u, 33u, 64u}) EXPECT_EQ(CreateBitmap(4, 4, 1, bpp, nullptr), 0u) << bpp;
  // A depth between two stored ones is rounded up to the next.
  const std::pair<UINT, WORD> depths[] = {{2, 4},   {3, 4},   {5, 8},   {7, 8}, {9, 16},
                                          {15, 16}, {17, 24}, {25, 32}, {31, 32}};
  for (auto [asked, stored] : depths) {
    const HBITMAP bm = CreateBitmap(4, 4, 1, asked, nullptr);
    ASSERT_NE(bm, 0u) << asked;
    EXPECT_EQ(Describe(bm).bmBitsPixel, stored) << asked;
    DeleteObject(bm);
  }
  EXPECT_EQ(CreateBitmap(-4, 4, 1, 8, nullptr), 0u);
  EXPECT_EQ(CreateBitmap(4, INT_MIN, 1, 8, nullptr), 0u);
  EXPECT_EQ(CreateBitmapIndirect(nullptr), 0u);

  // No pixels: the stock monochrome pixel a new memory context holds.
  const HDC fresh = CreateCompatibleDC(0);
  for (auto [w, h] : {std::pair{0, 3}, std::pair{0, 0}, std::pair{5, 0}}) {
    const HBITMAP empty = CreateBitmap(w, h, 1, 32, nullptr);
    EXPECT_EQ(empty, GetCurrentObject(fresh, OBJ_BITMAP));
    EXPECT_EQ(Describe(empty).bmBitsPixel, 1);
    EXPECT_TRUE(DeleteObject(empty));  // deleting a stock object does nothing
  }
  EXPECT_EQ(Describe(GetCurrentObject(fresh, OBJ_BITMAP)).bmWidth, 1);
  DeleteDC(fresh);
}

// Bits handed in come back unchanged at every depth; rows are padded to 16 bits.
TEST(CreateBitmap, BitsRoundTripAtEveryDepth) {
  struct Case {
    int bpp;
    int widthBytes;            // for 3 pixels
    std::vector<BYTE> bytes;   // two rows
  } cases[] = {
      {1, 2, {0xA0, 0x00, 0x40, 0x00}},                       // 1 0 1 / 0 1 0
      {4, 2, {0x1F, 0x70, 0x9C, 0x30}},                       // indices of the sixteen colours
      {8, 4, {0, 7, 246, 0, 40, 200, 8, 0}},                  // halftone entries that occur once
      {16, 6, {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0x21, 0x04, 0xFF, 0x7F, 0x00, 0x00}},
      {24, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 0}},
      {32, 12, {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 20, 30, 0, 40, 50, 60, 0, 70, 80, 90, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bpp);
    BITMAP desc{};
    desc.bmWidth = 3;
    desc.bmHeight = 2;
    desc.bmWidthBytes = c.widthBytes;
    desc.bmBitsPixel = static_cast<WORD>(c.bpp);
    desc.bmBits = const_cast<BYTE*>(c.bytes.data());
    const HBITMAP bm = CreateBitmapIndirect(&desc);
    ASSERT_NE(bm, 0u);
    EXPECT_EQ(Describe(bm).bmWidthBytes, c.widthBytes);
    EXPECT_EQ(GetBitmapBits(bm, 0, nullptr), static_cast<LONG>(c.bytes.size()));
    std::vector<BYTE> out(c.bytes.size() + 4, 0xEE);
    EXPECT_EQ(GetBitmapBits(bm, static_cast<LONG>(out.size()), out.data()), static_cast<LONG>(c.bytes.size()));
    EXPECT_EQ(std::vector<BYTE>(out.begin(), out.begin() + static_cast<long>(c.bytes.size())), c.bytes);
    EXPECT_EQ(out[c.bytes.size()], 0xEE);  // nothing written past the bitmap
    DeleteObject(bm);
  }
}

// What the bits mean: the leftmost pixel in the high bits, 1 = white,
// 5-5-5 words, blue first in 24 and 32 bpp.
TEST(CreateBitmap, BitsMeanColours) {
  struct Case {
    int bpp;
    std::vector<BYTE> bytes;  // one row of two pixels
    COLORREF first, second;
  } cases[] = {
      {1, {0x80, 0x00}, RGB(255, 255, 255), RGB(0, 0, 0)},
      {4, {0x9C, 0x00}, RGB(255, 0, 0), RGB(0, 0, 255)},
      {16, {0x00, 0x7C, 0x1F, 0x00}, RGB(255, 0, 0), RGB(0, 0, 255)},
      {24, {0x30, 0x20, 0x10, 0x01, 0x02, 0x03, 0, 0}, RGB(0x10, 0x20, 0x30), RGB(3, 2, 1)},
      {32, {0x30, 0x20, 0x10, 0x00, 0x01, 0x02, 0x03, 0x00}, RGB(0x10, 0x20, 0x30), RGB(3, 2, 1)},
  };
  // Read as a 32-bpp image: a memory context takes no bitmap of 4, 16 or 24 bpp.
  const HDC dc = CreateCompatibleDC(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bpp);
    const HBITMAP bm = CreateBitmap(2, 1, 1, static_cast<UINT>(c.bpp), c.bytes.data());
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 2;
    info.bmiHeader.biHeight = 1;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    RGBQUAD read[2]{};
    ASSERT_EQ(GetDIBits(dc, bm, 0, 1, read, &info, DIB_RGB_COLORS), 1);
    EXPECT_EQ(RGB(read[0].rgbRed, read[0].rgbGreen, read[0].rgbBlue), c.first);
    EXPECT_EQ(RGB(read[1].rgbRed, read[1].rgbGreen, read[1].rgbBlue), c.second);
    DeleteObject(bm);
  }
  DeleteDC(dc);
}

// Whole buffers are packed and unpacked in place; a short one goes through
// a copy of the bitmap's own bits. Random bytes written whole, and written
// as all but the last byte over a bitmap holding that byte already, must
// read back the same, at every depth and odd widths (row padding).
TEST(BitmapBits, WholeBuffersMatchTheShortBufferPath) {
  std::mt19937 rng(11);
  for (int n = 0; n < 60; ++n) {
    const int depths[] = {1, 4, 8, 16, 24, 32};
    const int bpp = depths[n % 6], w = 1 + static_cast<int>(rng() % 9), h = 1 + static_cast<int>(rng() % 4);
    const HBITMAP whole = CreateBitmap(w, h, 1, static_cast<UINT>(bpp), nullptr);
    const LONG total = GetBitmapBits(whole, 0, nullptr);
    std::vector<BYTE> bytes(static_cast<std::size_t>(total));
    for (BYTE& b : bytes) b = static_cast<BYTE>(rng());
    const HBITMAP pieces = CreateBitmap(w, h, 1, static_cast<UINT>(bpp), bytes.data());
    bytes.front() ^= 0x5A;  // the short write must bring this byte
    EXPECT_EQ(SetBitmapBits(whole, static_cast<DWORD>(total + 3), bytes.data()), total);
    EXPECT_EQ(SetBitmapBits(pieces, static_cast<DWORD>(total - 1), bytes.data()), total - 1);
    std::vector<BYTE> a(bytes.size()), b(bytes.size());
    EXPECT_EQ(GetBitmapBits(whole, total, a.data()), total);
    EXPECT_EQ(GetBitmapBits(pieces, total - 1, b.data()), total - 1);
    b.back() = a.back();  // the short read leaves the last byte
    EXPECT_EQ(a, b) << "case " << n << ": " << w << " x " << h << " at " << bpp;
    DeleteObject(whole);
    DeleteObject(pieces);
  }
}

// True colour bits of random sizes, on both sides of the 8- and 32-word
// steps the whole-bitmap copy takes and from buffers at any address,
// against the pixel-by-pixel path: each pixel reads back through GetPixel
// as its bytes say, and the bits read back are the bytes written with the
// unused byte 0.
TEST(BitmapBits, TrueColourRunsMatchPixelByPixel) {
  std::mt19937 rng(31);
  const HDC dc = CreateCompatibleDC(0);
  for (int n = 0; n < 40; ++n) {
    const int w = 1 + static_cast<int>(rng() % 23), h = 1 + static_cast<int>(rng() % 7);
    const HBITMAP bm = CreateBitmap(w, h, 1, 32, nullptr);
    const auto total = static_cast<LONG>(w * h * 4);
    const std::size_t at = rng() % 4;  // where in the buffers the bits start
    std::vector<BYTE> buffer(static_cast<std::size_t>(total) + 4);
    for (BYTE& b : buffer) b = static_cast<BYTE>(rng());
    const BYTE* bytes = buffer.data() + at;
    ASSERT_EQ(SetBitmapBits(bm, static_cast<DWORD>(total), bytes), total);
    const HGDIOBJ old = SelectObject(dc, bm);
    std::vector<BYTE> back(buffer.size(), 0xEE);
    ASSERT_EQ(GetBitmapBits(bm, total, back.data() + at), total);
    for (int i = 0; i < w * h; ++i) {
      const BYTE* p = bytes + static_cast<std::size_t>(i) * 4;
      EXPECT_EQ(GetPixel(dc, i % w, i / w), RGB(p[2], p[1], p[0])) << "case " << n << ", pixel " << i;
      const BYTE expected[4] = {p[0], p[1], p[2], 0};
      EXPECT_TRUE(std::equal(expected, expected + 4, &back[at + static_cast<std::size_t>(i) * 4]))
          << "case " << n << ", pixel " << i;
    }
    EXPECT_EQ(back[at + static_cast<std::size_t>(total)], 0xEE) << "case " << n << ": written past the end";
    SelectObject(dc, old);
    DeleteObject(bm);
  }
  DeleteDC(dc);
}

// True colour bits go in and out as whole bitmaps: the unused fourth byte
// of each pixel is dropped going in and reads back as 0, on every row.
TEST(BitmapBits, TrueColourDropsTheUnusedByteOnEveryRow) {
  const std::vector<BYTE> bytes = {1, 2, 3, 0xFF, 4, 5, 6, 0x80, 7, 8, 9, 0x01, 10, 11, 12, 0x7F, 13, 14, 15, 0xAA, 16, 17, 18, 0x55};
  const HBITMAP bm = CreateBitmap(2, 3, 1, 32, nullptr);
  ASSERT_EQ(SetBitmapBits(bm, static_cast<DWORD>(bytes.size()), bytes.data()), static_cast<LONG>(bytes.size()));
  std::vector<BYTE> out(bytes.size(), 0xEE);
  ASSERT_EQ(GetBitmapBits(bm, static_cast<LONG>(out.size()), out.data()), static_cast<LONG>(bytes.size()));
  std::vector<BYTE> expected = bytes;
  for (std::size_t i = 3; i < expected.size(); i += 4) expected[i] = 0;
  EXPECT_EQ(out, expected);
  DeleteObject(bm);
}

// Small bitmaps made and freed over and over reuse their pixel stores; a
// new one still starts black, whatever the freed one held.
TEST(CreateBitmap, ANewBitmapStartsBlackWhenItReusesAFreedStore) {
  const std::vector<BYTE> white(16 * 16 * 4, 0xFF);
  for (int round = 0; round < 3; ++round) {
    const HBITMAP drawn = CreateBitmap(16, 16, 1, 32, white.data());
    DeleteObject(drawn);
    const HBITMAP fresh = CreateBitmap(16, 16, 1, 32, nullptr);
    std::vector<BYTE> out(white.size(), 0xEE);
    ASSERT_EQ(GetBitmapBits(fresh, static_cast<LONG>(out.size()), out.data()), static_cast<LONG>(out.size()));
    EXPECT_EQ(out, std::vector<BYTE>(white.size(), 0)) << "round " << round;
    DeleteObject(fresh);
  }
}

TEST(BitmapBits, PartialBuffersAndBadHandles) {
  const std::vector<BYTE> bytes = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0};
  const HBITMAP bm = CreateBitmap(2, 2, 1, 32, bytes.data());
  // A short read copies only what fits.
  std::vector<BYTE> out(6, 0xEE);
  EXPECT_EQ(GetBitmapBits(bm, 5, out.data()), 5);
  EXPECT_EQ(out, (std::vector<BYTE>{1, 2, 3, 0, 4, 0xEE}));
  // A short write replaces only the bytes it holds.
  const std::vector<BYTE> first = {0xAA, 0xBB, 0xCC, 0x00};
  EXPECT_EQ(SetBitmapBits(bm, 4, first.data()), 4);
  std::vector<BYTE> all(16);
  EXPECT_EQ(GetBitmapBits(bm, 16, all.data()), 16);
  EXPECT_EQ(all[0], 0xAA);
  EXPECT_EQ(all[4], 4);
  EXPECT_EQ(SetBitmapBits(bm, 4, nullptr), 0);
  EXPECT_EQ(GetBitmapBits(bm, -1, all.data()), 0);

  const HBRUSH brush = CreateSolidBrush(0);
  EXPECT_EQ(GetBitmapBits(brush, 16, all.data()), 0);
  EXPECT_EQ(SetBitmapBits(brush, 16, all.data()), 0);
  EXPECT_EQ(GetBitmapBits(0x7FFFFFFF, 16, all.data()), 0);
  DeleteObject(brush);

  SIZE size{9, 9};
  EXPECT_TRUE(GetBitmapDimensionEx(bm, &size));
  EXPECT_EQ(size, (SIZE{0, 0}));
  EXPECT_TRUE(SetBitmapDimensionEx(bm, 100, 50, nullptr));
  SIZE old{};
  EXPECT_TRUE(SetBitmapDimensionEx(bm, 7, 8, &old));
  EXPECT_EQ(old, (SIZE{100, 50}));
  EXPECT_FALSE(GetBitmapDimensionEx(bm, nullptr));
  EXPECT_FALSE(GetBitmapDimensionEx(0, &size));
  DeleteObject(bm);
}

}  // namespace
}  // namespace win
