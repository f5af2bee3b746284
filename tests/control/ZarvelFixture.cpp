#include "tests/control/ZarvelFixture.h"

#include "host/forms/Form.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Windows.h"

namespace zarvel {

void ZarvelFixture::SetUp() {
  FormFixture::SetUp();
  Zarvel::Register();
}

std::shared_ptr<Zarvel> ZarvelFixture::AddZarvel(const std::string& name, int width, int height) {
  auto z = std::make_shared<Zarvel>();
  form_->Add(z, name, 10, 10, width, height);
  return z;
}

void ZarvelFixture::UseDesignMode() {
  form_ = host::Form::Create("Form1", false, 300, 200);
  win::MoveWindow(form_->hWnd(), 100, 100, 300, 200, win::TRUE);
}

std::shared_ptr<host::StdPicture> ZarvelFixture::SolidPicture(int width, int height, std::uint32_t colour) {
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

std::uint32_t ZarvelFixture::Pixel(Zarvel& z, int x, int y) {
  return win::GetPixel(ZarvelTestAccess::CanvasOf(z).hDC(), x, y);
}

}  // namespace zarvel
