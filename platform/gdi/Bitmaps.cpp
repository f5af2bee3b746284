// Creating bitmaps and moving their device-dependent bits in and out.
//
// Device-dependent bits are rows top to bottom, each padded to 16 bits, in
// the packing of PixelPacking.h; the indexed depths index the depth's
// default colour table (ColorTables.h).
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/ColorTables.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectPool.h"
#include "platform/gdi/PixelPacking.h"
#include "platform/gdi/StockObjects.h"

namespace win {

namespace {

constexpr int kDeviceDependentAlign = 2;

std::int64_t TotalBytes(const Bitmap& bm) {
  return PackedStride(bm.Width(), bm.BitsPerPixel(), kDeviceDependentAlign) * bm.Height();
}

// True when the packed rows follow each other with no padding and pack
// pixel by pixel, so the whole bitmap packs as one long row: 32 bits a
// pixel, which needs no quantizing either.
bool WholeRows(const Bitmap& bm) { return bm.BitsPerPixel() == 32; }

// The whole bitmap in its device-dependent layout, into TotalBytes(bm) bytes.
void PackInto(const Bitmap& bm, BYTE* bytes) {
  if (WholeRows(bm)) {
    CopyTrueColour(bm.Row(0), bm.Width() * bm.Height(), bytes);
    return;
  }
  const auto stride = static_cast<std::size_t>(PackedStride(bm.Width(), bm.BitsPerPixel(), kDeviceDependentAlign));
  // The row padding; rows that fill their stride have none.
  if (stride * 8 > static_cast<std::size_t>(bm.Width()) * static_cast<std::size_t>(bm.BitsPerPixel()))
    std::memset(bytes, 0, stride * static_cast<std::size_t>(bm.Height()));
  const auto table = DefaultColorTable(bm.BitsPerPixel());
  for (int y = 0; y < bm.Height(); ++y) PackRow(bm.Row(y), bm.Width(), bm.BitsPerPixel(), table, bytes + y * stride);
}

std::vector<BYTE> Pack(const Bitmap& bm) {
  std::vector<BYTE> bytes(static_cast<std::size_t>(TotalBytes(bm)));
  PackInto(bm, bytes.data());
  return bytes;
}

void Unpack(Bitmap& bm, const BYTE* bytes) {
  if (WholeRows(bm)) {
    CopyTrueColour(bytes, bm.Width() * bm.Height(), bm.Row(0));
    return;
  }
  const auto stride = static_cast<std::size_t>(PackedStride(bm.Width(), bm.BitsPerPixel(), kDeviceDependentAlign));
  const auto table = DefaultColorTable(bm.BitsPerPixel());
  for (int y = 0; y < bm.Height(); ++y) {
    Pixel* row = bm.Row(y);
    UnpackRow(bytes + y * stride, bm.Width(), bm.BitsPerPixel(), table, row);
    // Unpacked true colour has no top byte: nothing more to keep.
    if (!bm.KeepsEveryColour()) {
      for (int x = 0; x < bm.Width(); ++x) row[x] = bm.Quantize(row[x]);
    }
  }
}

HBITMAP Add(std::shared_ptr<Bitmap> bm) { return HandleTable::Instance().Add(std::move(bm)); }

// A request for no pixels gets the stock bitmap of one monochrome pixel,
// the one a new memory context holds.
HBITMAP OneByOneMonochrome() { return StockObjects::DefaultBitmap(); }

// A depth between two the platform stores is rounded up to the next one;
// 0 when there is none.
constexpr auto kStoredDepths = [] {
  std::array<BYTE, 33> depths{};
  for (int bpp = 1; bpp <= 32; ++bpp) {
    for (int depth : {1, 4, 8, 16, 24, 32}) {
      if (bpp <= depth) {
        depths[static_cast<std::size_t>(bpp)] = static_cast<BYTE>(depth);
        break;
      }
    }
  }
  return depths;
}();

int StoredDepth(UINT bitsPerPixel) { return bitsPerPixel < kStoredDepths.size() ? kStoredDepths[bitsPerPixel] : 0; }

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  const int bpp = StoredDepth(bitsPerPixel);
  if (planes != 1 || bpp == 0 || width < 0 || height < 0) return 0;
  if (width == 0 || height == 0) return OneByOneMonochrome();
  if (!Bitmap::SizeAllowed(width, height, bpp)) return 0;
  auto bm = std::allocate_shared<Bitmap>(PoolAllocator<Bitmap>{}, width, height, bpp);
  if (bits) Unpack(*bm, static_cast<const BYTE*>(bits));
  return Add(std::move(bm));
}

HBITMAP CreateBitmapIndirect(const BITMAP* bm) {
  if (!bm || bm->bmType != 0) return 0;
  return CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC h, int width, int height) {
  DeviceContext* dc = HandleTable::Instance().Lookup<DeviceContext>(h);
  if (!dc || width < 0 || height < 0) return 0;
  if (width == 0 || height == 0) return OneByOneMonochrome();
  // A memory context is as deep as the bitmap it holds (a new one holds a
  // monochrome pixel); window and screen contexts are true colour.
  int bpp = 32;
  if (dc->IsMemory()) {
    auto surface = dc->Surface();
    bpp = surface ? surface->BitsPerPixel() : 1;
  }
  if (!Bitmap::SizeAllowed(width, height, bpp)) return 0;
  return Add(std::allocate_shared<Bitmap>(PoolAllocator<Bitmap>{}, width, height, bpp));
}

LONG GetBitmapBits(HBITMAP h, LONG size, void* bits) {
  Bitmap* bm = HandleTable::Instance().Lookup<Bitmap>(h);
  if (!bm || size < 0) return 0;
  const std::int64_t total = TotalBytes(*bm);
  if (!bits) return static_cast<LONG>(total);  // the size a full copy needs
  const std::int64_t count = std::min<std::int64_t>(size, total);
  if (count == 0) return 0;
  if (count == total) {
    PackInto(*bm, static_cast<BYTE*>(bits));
    return static_cast<LONG>(count);
  }
  const std::vector<BYTE> bytes = Pack(*bm);
  std::memcpy(bits, bytes.data(), static_cast<std::size_t>(count));
  return static_cast<LONG>(count);
}

LONG SetBitmapBits(HBITMAP h, DWORD size, const void* bits) {
  Bitmap* bm = HandleTable::Instance().Lookup<Bitmap>(h);
  if (!bm || !bits || size == 0) return 0;
  if (static_cast<std::int64_t>(size) >= TotalBytes(*bm)) {
    Unpack(*bm, static_cast<const BYTE*>(bits));
    return static_cast<LONG>(TotalBytes(*bm));
  }
  // A short buffer replaces only the bytes it holds: the rest keep the
  // bitmap's own bits.
  std::vector<BYTE> bytes = Pack(*bm);
  const std::size_t count = std::min<std::size_t>(size, bytes.size());
  std::memcpy(bytes.data(), bits, count);
  Unpack(*bm, bytes.data());
  return static_cast<LONG>(count);
}

BOOL GetBitmapDimensionEx(HBITMAP h, SIZE* out) {
  Bitmap* bm = HandleTable::Instance().Lookup<Bitmap>(h);
  if (!bm || !out) return FALSE;
  *out = bm->dimension;
  return TRUE;
}

BOOL SetBitmapDimensionEx(HBITMAP h, int width, int height, SIZE* old) {
  Bitmap* bm = HandleTable::Instance().Lookup<Bitmap>(h);
  if (!bm) return FALSE;
  if (old) *old = bm->dimension;
  bm->dimension = SIZE{width, height};
  return TRUE;
}

}  // namespace win
