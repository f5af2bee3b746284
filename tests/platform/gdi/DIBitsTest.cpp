// Device-independent bits: round trips at every depth and row order, the
// header and colour-table queries, scan ranges and bad headers.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "platform/gdi/ColorTables.h"
#include "platform/gdi/Gdi.h"
#include "tests/support/PixelGrid.h"

namespace win {
namespace {

using zarvel::test::PixelGrid;

BITMAPINFO Header(int width, int height, int bpp) {
  BITMAPINFO info{};
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biBitCount = static_cast<WORD>(bpp);
  return info;
}

std::size_t Stride(int width, int bpp) { return static_cast<std::size_t>((width * bpp + 31) / 32 * 4); }

// A 5 x 3 picture in colours the depth keeps exactly.
std::vector<COLORREF> Picture(int bpp) {
  std::vector<COLORREF> colours;
  const auto table = DibColorTable(bpp);
  for (int i = 0; i < 15; ++i) {
    if (!table.empty()) {
      colours.push_back(ToColorRef(table[static_cast<std::size_t>(i * 7 + 3) % table.size()]));
    } else {
      const COLORREF c = RGB(i * 17, 255 - i * 13, (i * 40) % 256);
      colours.push_back(bpp == 16 ? ToColorRef(Quantize555(ToPixel(c))) : c);
    }
  }
  return colours;
}

class DIBitsRoundTrip : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(DIBitsRoundTrip, OutAndBackIn) {
  const auto [bpp, topDown] = GetParam();
  const std::vector<COLORREF> picture = Picture(bpp);
  PixelGrid from(5, 3);
  for (int i = 0; i < 15; ++i) SetPixel(from.dc(), i % 5, i / 5, picture[static_cast<std::size_t>(i)]);

  BITMAPINFO info = Header(5, topDown ? -3 : 3, bpp);
  std::vector<BYTE> bits(Stride(5, bpp) * 3 + 8, 0xEE);
  EXPECT_EQ(GetDIBits(from.dc(), from.bitmap(), 0, 3, bits.data(), &info, DIB_RGB_COLORS), 3);
  EXPECT_EQ(bits[Stride(5, bpp) * 3], 0xEE);  // nothing beyond the rows asked for

  if (bpp == 24) {  // the first row in the buffer is the top one only when top-down
    const COLORREF first = picture[topDown ? 0 : 10];
    EXPECT_EQ(bits[0], GetBValue(first));
    EXPECT_EQ(bits[2], GetRValue(first));
  }

  PixelGrid to(5, 3);
  EXPECT_EQ(SetDIBits(to.dc(), to.bitmap(), 0, 3, bits.data(), &info, DIB_RGB_COLORS), 3);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(to.At(i % 5, i / 5), picture[static_cast<std::size_t>(i)]) << "pixel " << i;
}

INSTANTIATE_TEST_SUITE_P(Depths, DIBitsRoundTrip,
                         ::testing::Combine(::testing::Values(1, 4, 8, 16, 24, 32), ::testing::Bool()));

TEST(GetDIBits, HeaderOnlyAndColourTables) {
  const HDC dc = CreateCompatibleDC(0);
  const HBITMAP bm = CreateBitmap(9, 4, 1, 8, nullptr);
  // biBitCount 0 with no bits: the bitmap's own format, and no colour table.
  BITMAPINFO info{};
  info.bmiColors[0] = RGBQUAD{1, 2, 3, 4};
  EXPECT_NE(GetDIBits(dc, bm, 0, 0, nullptr, &info, DIB_RGB_COLORS), 0);
  EXPECT_EQ(info.bmiHeader.biWidth, 9);
  EXPECT_EQ(info.bmiHeader.biHeight, 4);
  EXPECT_EQ(info.bmiHeader.biBitCount, 8);
  EXPECT_EQ(info.bmiHeader.biSizeImage, 12u * 4u);
  EXPECT_EQ(info.bmiHeader.biClrUsed, 256u);
  EXPECT_EQ(info.bmiColors[0].rgbRed, 3);

  // An indexed depth fills in its table.
  BITMAPINFO mono = Header(9, 4, 1);
  mono.bmiColors[1] = RGBQUAD{9, 9, 9, 9};
  EXPECT_NE(GetDIBits(dc, bm, 0, 4, nullptr, &mono, DIB_RGB_COLORS), 0);
  EXPECT_EQ(mono.bmiHeader.biSizeImage, 16u);
  EXPECT_EQ(mono.bmiColors[0].rgbRed, 0);
  EXPECT_EQ(mono.bmiColors[1].rgbRed, 255);
  EXPECT_EQ(mono.bmiColors[1].rgbBlue, 255);
  EXPECT_EQ(mono.bmiColors[1].rgbReserved, 0);

  EXPECT_EQ(mono.bmiHeader.biClrUsed, 2u);

  // The sixteen colours: dark grey, then light grey.
  BITMAPINFO sixteen = Header(9, 4, 4);
  EXPECT_NE(GetDIBits(dc, bm, 0, 4, nullptr, &sixteen, DIB_RGB_COLORS), 0);
  EXPECT_EQ(sixteen.bmiHeader.biClrUsed, 16u);
  EXPECT_EQ(sixteen.bmiColors[9].rgbRed, 255);  // bright red
  EXPECT_EQ(sixteen.bmiColors[7].rgbGreen, 128);
  EXPECT_EQ(sixteen.bmiColors[8].rgbGreen, 192);

  // 256 colours, whatever biClrUsed asked for: the static colours at both
  // ends, a 3-3-2 mix between.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
  } full{};
  full.header = Header(9, 4, 8).bmiHeader;
  full.header.biClrUsed = 3;
  auto* fullInfo = reinterpret_cast<BITMAPINFO*>(&full);
  EXPECT_NE(GetDIBits(dc, bm, 0, 4, nullptr, fullInfo, DIB_RGB_COLORS), 0);
  EXPECT_EQ(full.header.biClrUsed, 256u);
  EXPECT_EQ(full.header.biSizeImage, 12u * 4u);
  auto rgb = [&](int i) { return RGB(full.colours[i].rgbRed, full.colours[i].rgbGreen, full.colours[i].rgbBlue); };
  EXPECT_EQ(rgb(7), RGB(192, 192, 192));
  EXPECT_EQ(rgb(9), RGB(166, 202, 240));
  EXPECT_EQ(rgb(10), RGB(64, 32, 0));
  EXPECT_EQ(rgb(0xAB), RGB(0x60, 0xA0, 0x80));
  EXPECT_EQ(rgb(245), RGB(0xA0, 0xC0, 0xC0));
  EXPECT_EQ(rgb(246), RGB(255, 251, 240));
  EXPECT_EQ(rgb(255), RGB(255, 255, 255));

  // With bits as well, the sizes are filled in.
  PixelGrid grid(3, 2);
  BITMAPINFO deep = Header(3, 2, 24);
  deep.bmiHeader.biClrUsed = 7;
  std::vector<BYTE> bits(Stride(3, 24) * 2);
  EXPECT_EQ(GetDIBits(dc, grid.bitmap(), 0, 2, bits.data(), &deep, DIB_RGB_COLORS), 2);
  EXPECT_EQ(deep.bmiHeader.biSizeImage, Stride(3, 24) * 2);
  EXPECT_EQ(deep.bmiHeader.biClrUsed, 0u);
  DeleteObject(bm);
  DeleteDC(dc);
}

// Which bitmap row each row of the bits buffer holds: scan lines count from
// the bottom in either row order, scan line 0 is the bitmap's bottom row,
// and a top-down buffer begins with the last line it holds.
struct ScanCase {
  const char* what;
  int height;  // the image's, negative for top-down
  UINT start, lines;
  int copied;
  std::vector<int> rows;  // per buffer row, the bitmap row, or -1 for none
};

class DIBitsScanLines : public ::testing::TestWithParam<ScanCase> {};

TEST_P(DIBitsScanLines, MapToBitmapRowsFromTheBottom) {
  const ScanCase& c = GetParam();
  auto shade = [](int y) { return static_cast<BYTE>(10 * (y + 1)); };
  PixelGrid grid(1, 4);
  for (int y = 0; y < 4; ++y) SetPixel(grid.dc(), 0, y, RGB(shade(y), 0, 0));
  BITMAPINFO info = Header(1, c.height, 32);
  std::vector<BYTE> out(4 * c.rows.size(), 0xEE);
  EXPECT_EQ(GetDIBits(grid.dc(), grid.bitmap(), c.start, c.lines, out.data(), &info, DIB_RGB_COLORS), c.copied);
  for (std::size_t k = 0; k < c.rows.size(); ++k) {
    EXPECT_EQ(out[4 * k + 2], c.rows[k] < 0 ? 0xEE : shade(c.rows[k])) << "buffer row " << k;
  }

  // Written back, each buffer row lands on the same bitmap row.
  PixelGrid back(1, 4, RGB(0, 0, 0));
  std::vector<BYTE> in(4 * c.rows.size(), 0);
  for (std::size_t k = 0; k < c.rows.size(); ++k) in[4 * k + 2] = static_cast<BYTE>(100 + k);
  EXPECT_EQ(SetDIBits(back.dc(), back.bitmap(), c.start, c.lines, in.data(), &info, DIB_RGB_COLORS), c.copied);
  for (std::size_t k = 0; k < c.rows.size(); ++k) {
    if (c.rows[k] < 0) continue;
    EXPECT_EQ(back.At(0, c.rows[k]), RGB(100 + k, 0, 0)) << "buffer row " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, DIBitsScanLines,
    ::testing::Values(ScanCase{"BottomUpMiddle", 4, 1, 2, 2, {2, 1}},
                      ScanCase{"TopDownFromTheBottom", -4, 0, 2, 2, {2, 3}},
                      ScanCase{"TopDownMiddleToTop", -4, 1, 3, 3, {0, 1, 2}},
                      ScanCase{"TopDownPastTheImage", -4, 2, 10, 2, {0, 1}},
                      ScanCase{"BottomUpTaller", 6, 0, 6, 4, {3, 2, 1, 0, -1, -1}},
                      ScanCase{"TopDownTaller", -6, 0, 6, 4, {-1, -1, 0, 1, 2, 3}},
                      ScanCase{"BottomUpShorter", 2, 0, 2, 2, {3, 2}},
                      ScanCase{"TopDownShorter", -2, 0, 2, 2, {2, 3}}),
    [](const auto& info) { return std::string(info.param.what); });

// Scan line numbers count from the bottom of a bottom-up image; the buffer
// holds only the lines asked for; lines beyond the image are not counted.
TEST(DIBits, ScanRanges) {
  PixelGrid grid(2, 4, RGB(0, 0, 0));
  BITMAPINFO info = Header(2, 4, 32);
  const std::vector<BYTE> white(8, 0xFF);
  // Scan line 1 of a bottom-up image is the second row from the bottom.
  EXPECT_EQ(SetDIBits(grid.dc(), grid.bitmap(), 1, 1, white.data(), &info, DIB_RGB_COLORS), 1);
  EXPECT_TRUE(grid.Matches({"..", "..", "ww", ".."}, {{'w', RGB(255, 255, 255)}, {'.', RGB(0, 0, 0)}}));

  std::vector<BYTE> out(8 * 4, 0xEE);
  EXPECT_EQ(GetDIBits(grid.dc(), grid.bitmap(), 1, 10, out.data(), &info, DIB_RGB_COLORS), 3);
  EXPECT_EQ(out[0], 0xFF);  // the buffer starts at scan line 1
  EXPECT_EQ(out[8], 0x00);
  EXPECT_EQ(out[24], 0xEE);  // a fourth line was not there to copy
  EXPECT_EQ(GetDIBits(grid.dc(), grid.bitmap(), 4, 1, out.data(), &info, DIB_RGB_COLORS), 0);
  EXPECT_EQ(GetDIBits(grid.dc(), grid.bitmap(), UINT_MAX, UINT_MAX, out.data(), &info, DIB_RGB_COLORS), 0);

  // An image wider than the bitmap: the extra columns read black, and
  // writing them changes nothing beyond the bitmap.
  BITMAPINFO wide = Header(3, -4, 24);
  std::vector<BYTE> wideBits(12 * 4, 0x77);
  EXPECT_EQ(GetDIBits(grid.dc(), grid.bitmap(), 0, 4, wideBits.data(), &wide, DIB_RGB_COLORS), 4);
  EXPECT_EQ(wideBits[6], 0);
  EXPECT_EQ(wideBits[9], 0);  // row padding is zero
  std::fill(wideBits.begin(), wideBits.end(), 0x40);
  EXPECT_EQ(SetDIBits(grid.dc(), grid.bitmap(), 0, 4, wideBits.data(), &wide, DIB_RGB_COLORS), 4);
  EXPECT_EQ(grid.At(1, 3), RGB(0x40, 0x40, 0x40));
}

TEST(DIBits, BadArgumentsFail) {
  PixelGrid grid(4, 4);
  std::vector<BYTE> bits(4096, 0);
  struct Case {
    const char* what;
    void (*edit)(BITMAPINFOHEADER&);
  } cases[] = {
      {"header size", [](BITMAPINFOHEADER& h) { h.biSize = 12; }},
      {"zero width", [](BITMAPINFOHEADER& h) { h.biWidth = 0; }},
      {"negative width", [](BITMAPINFOHEADER& h) { h.biWidth = -4; }},
      {"zero height", [](BITMAPINFOHEADER& h) { h.biHeight = 0; }},
      {"most negative height", [](BITMAPINFOHEADER& h) { h.biHeight = INT_MIN; }},
      {"huge width", [](BITMAPINFOHEADER& h) { h.biWidth = INT_MAX; }},
      {"huge height", [](BITMAPINFOHEADER& h) { h.biHeight = -INT_MAX; }},
      {"depth", [](BITMAPINFOHEADER& h) { h.biBitCount = 2; }},
      {"compression", [](BITMAPINFOHEADER& h) { h.biCompression = BI_BITFIELDS; }},
  };
  for (const Case& c : cases) {
    BITMAPINFO info = Header(4, 4, 32);
    c.edit(info.bmiHeader);
    EXPECT_EQ(GetDIBits(grid.dc(), grid.bitmap(), 0, 4, bits.data(), &info, DIB_RGB_COLORS), 0) << c.what;
    EXPECT_EQ(SetDIBits(grid.dc(), grid.bitmap(), 0, 4, bits.data(), &info, DIB_RGB_COLORS), 0) << c.what;
  }
  BITMAPINFO info = Header(4, 4, 32);
  EXPECT_EQ(SetDIBits(grid.dc(), grid.bitmap(), 0, 4, nullptr, &info, DIB_RGB_COLORS), 0);
  EXPECT_EQ(GetDIBits(grid.dc(), grid.bitmap(), 0, 4, bits.data(), nullptr, DIB_RGB_COLORS), 0);
  EXPECT_EQ(GetDIBits(grid.dc(), grid.bitmap(), 0, 4, bits.data(), &info, 7), 0);
  EXPECT_EQ(GetDIBits(0, grid.bitmap(), 0, 4, bits.data(), &info, DIB_RGB_COLORS), 0);
  EXPECT_EQ(GetDIBits(grid.dc(), grid.dc(), 0, 4, bits.data(), &info, DIB_RGB_COLORS), 0);  // not a bitmap
  info.bmiHeader.biPlanes = 3;
  EXPECT_EQ(SetDIBits(grid.dc(), grid.bitmap(), 0, 4, bits.data(), &info, DIB_RGB_COLORS), 0);
  EXPECT_TRUE(grid.Matches({"....", "....", "....", "...."}));  // no failed call wrote anything
}

// Palette-index colour tables name entries of the context's palette.
TEST(DIBits, PaletteIndexTable) {
  PixelGrid grid(2, 1);
  BITMAPINFO info = Header(2, 1, 8);
  const WORD indices[2] = {3, 1};  // default palette: dark yellow, dark red
  std::memcpy(info.bmiColors, indices, sizeof indices);
  const BYTE bits[4] = {0, 1, 0, 0};
  EXPECT_EQ(SetDIBits(grid.dc(), grid.bitmap(), 0, 1, bits, &info, DIB_PAL_COLORS), 1);
  EXPECT_EQ(grid.At(0, 0), RGB(128, 128, 0));
  EXPECT_EQ(grid.At(1, 0), RGB(128, 0, 0));
}

}  // namespace
}  // namespace win
