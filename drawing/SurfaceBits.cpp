// A true-colour bitmap's pixels, read and written in one piece.
#include "drawing/SurfaceBits.h"

namespace zarvel::drawing {

std::vector<win::BYTE> BitmapRows(win::HBITMAP bitmap, const win::BITMAP& header) {
  std::vector<win::BYTE> rows(static_cast<std::size_t>(header.bmWidthBytes) * static_cast<std::size_t>(header.bmHeight));
  if (win::GetBitmapBits(bitmap, static_cast<win::LONG>(rows.size()), rows.data()) !=
      static_cast<win::LONG>(rows.size()))
    rows.clear();
  return rows;
}

SurfaceBits::SurfaceBits(win::HBITMAP bitmap) : bitmap_(bitmap) {
  if (win::GetObject(bitmap, sizeof header_, &header_) == 0 || header_.bmBitsPixel != 32 ||
      header_.bmWidthBytes != header_.bmWidth * 4)
    return;
  rows_ = BitmapRows(bitmap, header_);
}

SurfaceBits::~SurfaceBits() {
  if (changed_) win::SetBitmapBits(bitmap_, static_cast<win::DWORD>(rows_.size()), rows_.data());
}

std::int32_t SurfaceBits::Get(std::int32_t x, std::int32_t y) const {
  if (!Inside(x, y)) return static_cast<std::int32_t>(win::CLR_INVALID);
  const win::BYTE* p = rows_.data() + Offset(x, y);
  return static_cast<std::int32_t>(win::RGB(p[2], p[1], p[0]));
}

void SurfaceBits::Set(std::int32_t x, std::int32_t y, std::int32_t color) {
  if (!Inside(x, y)) return;
  win::BYTE* p = rows_.data() + Offset(x, y);
  const auto c = static_cast<win::COLORREF>(color);
  p[0] = win::GetBValue(c);
  p[1] = win::GetGValue(c);
  p[2] = win::GetRValue(c);
  p[3] = 0;
  changed_ = true;
}

}  // namespace zarvel::drawing
