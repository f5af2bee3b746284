// Controls of no size, of one pixel and of ten thousand pixels square, in
// every style and look: each is made at its size, painted on its shown
// form, resized to an ordinary size and painted again, with no error box;
// and one grown from an ordinary size to a huge one.
#include <gtest/gtest.h>

#include "host/forms/Form.h"
#include "host/forms/FormRenderer.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Windows.h"
#include "tests/limits/LimitsFixture.h"
#include "tests/limits/Measurement.h"
#include "tests/support/SolidPicture.h"

namespace zarvel::test {
namespace {

using host::FormRenderer;

struct SizeCase {
  const char* name;
  int width, height;
  // Every style in every look, or each look but the visual-styles one
  // once, with the styles in turn: a huge face takes a second or so to
  // paint, and the visual-styles one, which works out an edge distance for
  // every pixel, several seconds each time.
  bool everyPair = true;
};

class ControlSizeLimitsTest : public LimitsFixture, public ::testing::WithParamInterface<SizeCase> {
 protected:
  // A form holding one control of the style and look, made at the size
  // from a form document: it gets its properties at once and paints once,
  // as a loaded form's controls do.
  std::shared_ptr<host::Form> FormWith(std::int32_t style, int look, int width, int height) {
    auto z = AddZarvel("cmdEdge", 10, 10, 75, 23);
    z->SetStyle(style);
    ApplyLook(*z, look);
    z->SetCaption("&Edge");
    z->SetPicture(SolidPicture(16, 16, 0x00FF00));
    host::FormDocument document = form_->ToDocument();
    form_->Remove("cmdEdge");
    document.controls.at(0).bounds = {10, 10, width, height};
    return host::Form::FromDocument(document);
  }
  // What the control shows of itself: its whole area from (10, 10),
  // clipped to the form's client area.
  static void ExpectShown(const host::Form& form, int width, int height) {
    const auto image = FormRenderer::Render(*form.Controls().at(0));
    if (width == 0 || height == 0) {
      EXPECT_EQ(image, nullptr);  // nothing to show
      return;
    }
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), std::min(width, form.ScaleWidth() - 10));
    EXPECT_EQ(image->Height(), std::min(height, form.ScaleHeight() - 10));
  }
};

TEST_P(ControlSizeLimitsTest, EveryStyleAndLookIsMadePaintedAndResized) {
  const SizeCase size = GetParam();
  Measurement measure(std::string(size.name) + " control in " + (size.everyPair ? "every style and look" : "each look but visual styles"));
  for (std::int32_t style : kStyles) {
    for (int look = 0; look < kLooks; ++look) {
      if (!size.everyPair && (look == kVisualStylesLook || style != kStyles[static_cast<std::size_t>(look) % kStyles.size()]))
        continue;
      SCOPED_TRACE(std::to_string(style) + " " + LookName(look));
      auto form = FormWith(style, look, size.width, size.height);
      ExpectShown(*form, size.width, size.height);
      form->Controls().at(0)->Move(10, 10, 75, 23);
      ExpectShown(*form, 75, 23);
      form->Unload();
    }
  }
  EXPECT_EQ(ErrorBoxes(), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ControlSizeLimitsTest,
                         ::testing::Values(SizeCase{"ZeroByZero", 0, 0},      // no area to paint at all
                                           SizeCase{"OneByOne", 1, 1},        // smaller than any border
                                           SizeCase{"WideOnly", 10000, 1},    // one row of a huge face
                                           SizeCase{"Huge", 10000, 10000, false}),  // 400 MB of face, clipped by the form
                         [](const auto& info) { return std::string(info.param.name); });

// A control grown to ten thousand pixels square on a form as large shows
// all of it: the border reaches the far corner.
TEST_F(ControlSizeLimitsTest, AControlGrownHugeOnAHugeFormIsPaintedToItsFarCorner) {
  constexpr int kSide = 10000;
  form_->Resize(kSide, kSide);
  auto z = AddZarvel("cmdHuge", 0, 0, 75, 23);
  ApplyLook(*z, 1);  // the classic look with its standard border
  z->SetCaption("&Huge");
  Measurement measure("75 x 23 control grown to 10000 x 10000 on a form as large");
  z->Move(0, 0, kSide, kSide);
  const auto image = FormRenderer::Render(*z);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->Width(), kSide);
  ASSERT_EQ(image->Height(), kSide);
  const auto at = [&](int x, int y) { return image->At(x, y); };
  const auto face = at(kSide / 2, kSide / 4);
  // The border's outermost pixels differ from the face at both far edges.
  EXPECT_NE(at(kSide - 1, kSide / 2), face);
  EXPECT_NE(at(kSide / 2, kSide - 1), face);
  EXPECT_EQ(ErrorBoxes(), "");
}

}  // namespace
}  // namespace zarvel::test
