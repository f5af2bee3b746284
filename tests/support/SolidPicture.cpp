// Making a one-colour bitmap picture.
#include "tests/support/SolidPicture.h"

#include "platform/gdi/Gdi.h"

namespace zarvel::test {

std::shared_ptr<host::StdPicture> SolidPicture(int width, int height, std::uint32_t colour) {
  using namespace win;
  const HDC dc = CreateCompatibleDC(0);
  const HBITMAP bitmap = CreateBitmap(width, height, 1, 32, nullptr);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  const HBRUSH brush = CreateSolidBrush(colour);
  const RECT all{0, 0, width, height};
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  SelectObject(dc, old);
  DeleteDC(dc);
  return host::StdPicture::FromBitmap(bitmap);
}

}  // namespace zarvel::test
