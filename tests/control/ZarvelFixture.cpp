/*
 * Registers the control before each test, places it on the fixture's form, and gives tests solid
 * pictures and pixels read from its canvas.
 */
#include "tests/control/ZarvelFixture.h"

#include "host/forms/Form.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Windows.h"
#include "tests/support/SolidPicture.h"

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

// Replaces the form outright, so call it before AddZarvel; a control added earlier belongs to the
// previous form.
void ZarvelFixture::UseDesignMode() {
  form_ = host::Form::Create("Form1", false, 300, 200);
  win::MoveWindow(form_->hWnd(), 100, 100, 300, 200, win::TRUE);
}

std::shared_ptr<host::StdPicture> ZarvelFixture::SolidPicture(int width, int height, std::uint32_t colour) {
  return test::SolidPicture(width, height, colour);
}

std::uint32_t ZarvelFixture::Pixel(Zarvel& z, int x, int y) {
  return win::GetPixel(ZarvelTestAccess::CanvasOf(z).hDC(), x, y);
}

}  // namespace zarvel
