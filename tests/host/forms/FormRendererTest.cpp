// Rendering a form or one control headless: what the image holds, that a
// hidden form is shown and settled first, and what cannot be rendered.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/controls/Label.h"
#include "host/controls/Shape.h"
#include "host/forms/Form.h"
#include "host/forms/FormRenderer.h"
#include "platform/user/Clock.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/WindowInspection.h"
#include "platform/user/Windows.h"
#include "tests/support/TestFiles.h"

namespace {

using namespace win;
using host::FormRenderer;
using host::controls::Shape;

// Each test gets a fresh hidden form holding one solid blue Shape without a border, renders the
// form or the box through FormRenderer, and checks the image's size and single pixels. At turns an
// image pixel into a COLORREF so that it compares directly with RGB values. In the failure test
// the order matters: the PNG files are written while both can still be rendered, and only then is
// the box hidden and the form unloaded.
constexpr COLORREF kFace = RGB(212, 208, 200);  // the form's back colour

class FormRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetUserState();
    Clock::SetManual(true);
    SetModalLoopHook(nullptr);
    form_ = host::Form::Create("frmRender", true, 120, 80);
    box_ = std::dynamic_pointer_cast<Shape>(form_->Add("Shape", "shpBox", 10, 20, 30, 15));
    box_->SetFillStyle(Shape::kFillSolid);
    box_->SetFillColor(RGB(0, 0, 255));
    // Without a border the fill reaches the outermost pixels, which the corner checks below rely
    // on.
    box_->SetBorderStyle(0);
  }
  void TearDown() override {
    // The fixture lets go of the box and the form before the user state is reset, so it holds
    // neither across the reset.
    box_.reset();
    form_.reset();
    ResetUserState();
  }

  static COLORREF At(const Bitmap& image, int x, int y) { return ToColorRef(image.At(x, y)); }

  std::shared_ptr<host::Form> form_;
  std::shared_ptr<Shape> box_;
};

TEST_F(FormRendererTest, AHiddenFormIsShownPaintedAndReadBackAtItsClientSize) {
  // Were the form visible already, the check after rendering would prove nothing about who showed
  // it.
  ASSERT_FALSE(IsWindowVisible(form_->hWnd()));
  const auto image = FormRenderer::Render(*form_);
  ASSERT_TRUE(image);
  EXPECT_TRUE(IsWindowVisible(form_->hWnd()));
  EXPECT_EQ(image->Width(), form_->ScaleWidth());
  EXPECT_EQ(image->Height(), form_->ScaleHeight());
  EXPECT_EQ(At(*image, 0, 0), kFace);
  EXPECT_EQ(At(*image, 10, 20), RGB(0, 0, 255));  // the control, in place
  // The last pixel of the box: 10 + 30 - 1 = 39 and 20 + 15 - 1 = 34. One step right, x 40 is form
  // again.
  EXPECT_EQ(At(*image, 39, 34), RGB(0, 0, 255));
  EXPECT_EQ(At(*image, 40, 34), kFace);
  // A change made after showing is painted before the next read.
  box_->SetFillColor(RGB(0, 128, 0));
  EXPECT_EQ(At(*FormRenderer::Render(*form_), 10, 20), RGB(0, 128, 0));
}

TEST_F(FormRendererTest, OneControlRendersAsItsOwnClientArea) {
  const auto image = FormRenderer::Render(*box_);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width(), 30);
  EXPECT_EQ(image->Height(), 15);
  EXPECT_EQ(At(*image, 0, 0), RGB(0, 0, 255));
  // Coordinates now count from the box's own corner, so the form's pixel 39, 34 is 29, 14 here.
  EXPECT_EQ(At(*image, 29, 14), RGB(0, 0, 255));
}

TEST_F(FormRendererTest, WritesThePngAndFailsWhereThereIsNothingToRenderOrNoWayToWrite) {
  const std::filesystem::path folder = zarvel::test::FreshFolder("renderer");
  EXPECT_TRUE(FormRenderer::RenderPng(*form_, (folder / "form.png").string()));
  EXPECT_TRUE(FormRenderer::RenderPng(*box_, (folder / "box.png").string()));
  EXPECT_GT(std::filesystem::file_size(folder / "form.png"), 0u);
  EXPECT_FALSE(FormRenderer::RenderPng(*form_, (folder / "no-such-folder" / "form.png").string()));

  box_->SetVisible(false);
  EXPECT_FALSE(FormRenderer::Render(*box_));
  host::controls::Label loose;  // never sited on a form
  EXPECT_FALSE(FormRenderer::Render(loose));
  form_->Unload();
  EXPECT_FALSE(FormRenderer::Render(*form_));
  EXPECT_FALSE(FormRenderer::RenderPng(*form_, (folder / "unloaded.png").string()));
  // A refused render must not leave even an empty file behind.
  EXPECT_FALSE(std::filesystem::exists(folder / "unloaded.png"));
  EXPECT_FALSE(FormRenderer::SavePng(nullptr, (folder / "null.png").string()));
}

}  // namespace
