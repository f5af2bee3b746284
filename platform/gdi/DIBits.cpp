// Device-independent bits: GetDIBits and SetDIBits.
//
// A device-independent image is described by its header: width, height
// (negative: rows top-down, else bottom-up), depth (1, 4, 8, 16 5-5-5, 24,
// 32), rows padded to 32 bits, and for the indexed depths a colour table of
// RGB entries (DIB_RGB_COLORS) or of 16-bit indices into the context's
// palette (DIB_PAL_COLORS); SetDIBits reads biClrUsed entries of it (all
// when 0), GetDIBits writes the whole table of the depth (ColorTables.h) and
// reports its size in biClrUsed and the image's in biSizeImage.
//
// Scan lines count from the bottom in either row order, and scan line s is
// bitmap row (bitmap height - 1 - s): an image taller or shorter than the
// bitmap lines up with it at the bottom. The bits buffer holds the scan
// lines from `start` on that the image has, in the image's row order: a
// bottom-up buffer begins with line `start`, a top-down one with the last
// line. Scan lines and columns beyond the bitmap are not copied.
//
// Nothing trusts biSizeImage: every size comes from the header's width,
// height and depth, which are checked against the bitmap limits first.
#include <climits>
#include <cstring>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/ColorTables.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/PixelPacking.h"

namespace win {

namespace {

constexpr int kDibAlign = 4;

struct DibLayout {
  int width = 0;
  int height = 0;  // rows in the image, always positive
  bool topDown = false;
  int bpp = 0;
  std::size_t stride = 0;
  int colorCount = 0;  // entries of the colour table read in (indexed depths only)
};

bool ReadHeader(const BITMAPINFOHEADER& h, DibLayout* out) {
  if (h.biSize != sizeof(BITMAPINFOHEADER) || h.biCompression != BI_RGB) return false;
  if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT_MIN) return false;
  const int height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  if (h.biWidth > Bitmap::kMaxSide || height > Bitmap::kMaxSide || !IsPackedDepth(h.biBitCount)) return false;
  out->width = h.biWidth;
  out->height = height;
  out->topDown = h.biHeight < 0;
  out->bpp = h.biBitCount;
  out->stride = static_cast<std::size_t>(PackedStride(h.biWidth, h.biBitCount, kDibAlign));
  out->colorCount = 0;
  if (h.biBitCount <= 8) {
    const DWORD full = DWORD{1} << h.biBitCount;
    out->colorCount = static_cast<int>(h.biClrUsed != 0 && h.biClrUsed < full ? h.biClrUsed : full);
  }
  return true;
}

// The scan lines [first, first + count) of the request that exist in the
// image, which are the rows of the bits buffer.
struct ScanRange {
  std::int64_t first = 0;
  std::int64_t count = 0;

  // The scan line in row k of the buffer.
  std::int64_t ScanAt(const DibLayout& dib, std::int64_t k) const {
    return dib.topDown ? first + count - 1 - k : first + k;
  }
};

ScanRange Clip(const DibLayout& dib, UINT start, UINT lines) {
  ScanRange r;
  r.first = start;
  const std::int64_t end = std::min<std::int64_t>(std::int64_t{start} + lines, dib.height);
  r.count = std::max<std::int64_t>(0, end - r.first);
  return r;
}

// The bitmap row of a scan line, or -1 past the bitmap's top.
int BitmapRow(const Bitmap& bm, std::int64_t scan) {
  return scan < bm.Height() ? bm.Height() - 1 - static_cast<int>(scan) : -1;
}

// What a full colour table of the depth holds: 2, 16 or 256 entries, or none.
int FullTableSize(int bpp) { return bpp <= 8 ? 1 << bpp : 0; }

Pixel PaletteColor(const Palette* pal, unsigned index) {
  if (!pal || index >= pal->entries.size()) return kBlackPixel;
  const PALETTEENTRY& e = pal->entries[index];
  return MakePixel(e.peRed, e.peGreen, e.peBlue);
}

const Palette* PaletteOf(const DeviceContext& dc) {
  return dc.Selected().palette;
}

// The colour table GetDIBits reports (and packs against): always the
// whole table of the depth, whatever biClrUsed asked.
std::vector<Pixel> OutputTable(const DibLayout& dib, const DeviceContext& dc, UINT usage) {
  std::vector<Pixel> table(static_cast<std::size_t>(FullTableSize(dib.bpp)), kBlackPixel);
  if (usage == DIB_PAL_COLORS) {
    auto pal = PaletteOf(dc);
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = PaletteColor(pal, static_cast<unsigned>(i));
  } else {
    const auto synthesized = DibColorTable(dib.bpp);
    std::copy(synthesized.begin(), synthesized.end(), table.begin());
  }
  return table;
}

void WriteTable(const std::vector<Pixel>& table, UINT usage, BITMAPINFO* info) {
  if (usage == DIB_PAL_COLORS) {
    // 16-bit palette indices in place of the RGB entries.
    auto* indices = reinterpret_cast<BYTE*>(info->bmiColors);
    for (std::size_t i = 0; i < table.size(); ++i) {
      const WORD w = static_cast<WORD>(i);
      std::memcpy(indices + 2 * i, &w, sizeof w);
    }
    return;
  }
  for (std::size_t i = 0; i < table.size(); ++i) {
    info->bmiColors[i] = RGBQUAD{PixelBlue(table[i]), PixelGreen(table[i]), PixelRed(table[i]), 0};
  }
}

std::vector<Pixel> InputTable(const DibLayout& dib, const BITMAPINFO& info, const DeviceContext& dc, UINT usage) {
  std::vector<Pixel> table(static_cast<std::size_t>(dib.colorCount), kBlackPixel);
  if (usage == DIB_PAL_COLORS) {
    auto pal = PaletteOf(dc);
    const auto* indices = reinterpret_cast<const BYTE*>(info.bmiColors);
    for (std::size_t i = 0; i < table.size(); ++i) {
      WORD w;
      std::memcpy(&w, indices + 2 * i, sizeof w);
      table[i] = PaletteColor(pal, w);
    }
    return table;
  }
  for (std::size_t i = 0; i < table.size(); ++i) {
    const RGBQUAD& q = info.bmiColors[i];
    table[i] = MakePixel(q.rgbRed, q.rgbGreen, q.rgbBlue);
  }
  return table;
}

// The header GetDIBits reports for a bitmap in its own depth.
void DescribeInto(const Bitmap& bm, BITMAPINFOHEADER* h) {
  *h = BITMAPINFOHEADER{};
  h->biWidth = bm.Width();
  h->biHeight = bm.Height();
  h->biPlanes = 1;
  h->biBitCount = static_cast<WORD>(bm.BitsPerPixel());
  h->biCompression = BI_RGB;
  h->biSizeImage = static_cast<DWORD>(PackedStride(bm.Width(), bm.BitsPerPixel(), kDibAlign) * bm.Height());
  h->biClrUsed = static_cast<DWORD>(FullTableSize(bm.BitsPerPixel()));
}

struct Validated {
  DeviceContext* dc;
  Bitmap* bm;
};

bool Validate(HDC dc, HBITMAP bm, UINT usage, const void* info, Validated* out) {
  out->dc = HandleTable::Instance().Lookup<DeviceContext>(dc);
  out->bm = HandleTable::Instance().Lookup<Bitmap>(bm);
  return out->dc && out->bm && info && (usage == DIB_RGB_COLORS || usage == DIB_PAL_COLORS);
}

}  // namespace

int GetDIBits(HDC dc, HBITMAP bm, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage) {
  Validated v;
  if (!Validate(dc, bm, usage, info, &v)) return 0;
  if (!bits && info->bmiHeader.biBitCount == 0) {
    // Asked only for the bitmap's own format: the header, no colour table.
    if (info->bmiHeader.biSize != sizeof(BITMAPINFOHEADER)) return 0;
    DescribeInto(*v.bm, &info->bmiHeader);
    return v.bm->Height();
  }
  DibLayout dib;
  if (!ReadHeader(info->bmiHeader, &dib)) return 0;
  const std::vector<Pixel> table = OutputTable(dib, *v.dc, usage);
  WriteTable(table, usage, info);
  info->bmiHeader.biSizeImage = static_cast<DWORD>(dib.stride * static_cast<std::size_t>(dib.height));
  info->bmiHeader.biClrUsed = static_cast<DWORD>(table.size());
  if (!bits) return dib.height;
  const ScanRange range = Clip(dib, start, lines);
  const int copyWidth = std::min(dib.width, v.bm->Width());
  std::vector<Pixel> row(static_cast<std::size_t>(dib.width), kBlackPixel);  // columns beyond the bitmap read black
  auto* out = static_cast<BYTE*>(bits);
  int copied = 0;
  for (std::int64_t k = 0; k < range.count; ++k) {
    const int y = BitmapRow(*v.bm, range.ScanAt(dib, k));
    if (y < 0) continue;
    const Pixel* src = v.bm->Row(y);
    std::copy(src, src + copyWidth, row.begin());
    BYTE* dst = out + static_cast<std::size_t>(k) * dib.stride;
    std::memset(dst, 0, dib.stride);
    PackRow(row.data(), dib.width, dib.bpp, table, dst);
    ++copied;
  }
  return copied;
}

int SetDIBits(HDC dc, HBITMAP bm, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
  Validated v;
  if (!Validate(dc, bm, usage, info, &v) || !bits) return 0;
  DibLayout dib;
  if (!ReadHeader(info->bmiHeader, &dib) || info->bmiHeader.biPlanes != 1) return 0;
  const std::vector<Pixel> table = InputTable(dib, *info, *v.dc, usage);
  const ScanRange range = Clip(dib, start, lines);
  const int copyWidth = std::min(dib.width, v.bm->Width());
  std::vector<Pixel> row(static_cast<std::size_t>(dib.width));
  const auto* in = static_cast<const BYTE*>(bits);
  int copied = 0;
  for (std::int64_t k = 0; k < range.count; ++k) {
    const int y = BitmapRow(*v.bm, range.ScanAt(dib, k));
    if (y < 0) continue;
    UnpackRow(in + static_cast<std::size_t>(k) * dib.stride, dib.width, dib.bpp, table, row.data());
    for (int x = 0; x < copyWidth; ++x) v.bm->Set(x, y, row[static_cast<std::size_t>(x)]);
    ++copied;
  }
  return copied;
}

}  // namespace win
