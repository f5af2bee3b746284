// PNG export of bitmaps and context areas (libpng). The image is encoded in
// memory and put in place through the whole-file replacement, so a failed
// or killed write leaves whatever file was there before and nothing beside
// it.
#include <png.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Coordinates.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

namespace win {

namespace {

void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<png_byte>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// Encodes the surface-coordinate area `r` (clipped, not empty) of a bitmap
// as 8-bit RGB onto `out`; false when libpng gives up.
bool EncodePng(const Bitmap& bitmap, const RECT& r, std::vector<png_byte>& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_byte> row(static_cast<std::size_t>(Width(r)) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendToVector, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(Width(r)), static_cast<png_uint_32>(Height(r)), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = r.top; y < r.bottom; ++y) {
    const Pixel* src = bitmap.Row(y);
    for (int x = r.left; x < r.right; ++x) {
      const std::size_t i = static_cast<std::size_t>(x - r.left) * 3;
      row[i] = PixelRed(src[x]);
      row[i + 1] = PixelGreen(src[x]);
      row[i + 2] = PixelBlue(src[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Writes the area to `path`; true only when the whole image reached the
// disk and took the path's place.
bool WritePng(const Bitmap& bitmap, const RECT& area, const std::string& path) {
  const RECT r = Intersection(area, bitmap.Bounds());
  if (Empty(r)) return false;
  std::vector<png_byte> bytes;
  if (!EncodePng(bitmap, r, bytes)) return false;
  return ReplaceWholeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())).ok;
}

}  // namespace

bool SaveBitmapPng(HBITMAP h, const std::string& path) {
  Bitmap* bitmap = HandleTable::Instance().Lookup<Bitmap>(h);
  if (!bitmap) return false;
  return WritePng(*bitmap, bitmap->Bounds(), path);
}

bool SaveDCAreaPng(HDC h, const RECT& area, const std::string& path) {
  DeviceContext* dc = HandleTable::Instance().Lookup<DeviceContext>(h);
  if (!dc) return false;
  auto surface = dc->Surface();
  if (!surface) return false;
  // Into surface coordinates, held within the coordinate range.
  const POINT offset = dc->LogicalToSurface();
  return WritePng(*surface, MovedRect(area, offset.x, offset.y), path);
}

}  // namespace win
