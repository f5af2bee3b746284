// Controls of no size, of one pixel and of ten thousand pixels square, in
// every style and look: each is made, painted on its shown form, resized
// to an ordinary size and back, and painted again, with no error box.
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
};

class ControlSizeLimitsTest : public LimitsFixture, public ::testing::WithParamInterface<SizeCase> {
 protected:
  // What the control shows of itself on the fixture's 300 x 200 form from
  // (10, 10): its whole area, clipped to the form.
  static void ExpectShown(Zarvel& z, int width, int height) {
    const auto image = FormRenderer::Render(z);
    if (width == 0 || height == 0) {
      EXPECT_EQ(image, nullptr);  // nothing to show
      return;
    }
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), std::min(width, 290));
    EXPECT_EQ(image->Height(), std::min(height, 190));
  }
};

TEST_P(ControlSizeLimitsTest, EveryStyleAndLookPaintsAndResizes) {
  const SizeCase size = GetParam();
  form_->Show();
  Measurement measure(std::string(size.name) + " control in " + std::to_string(kStyles.size() * kLooks) +
                      " styles and looks");
  for (std::int32_t style : kStyles) {
    for (int look = 0; look < kLooks; ++look) {
      SCOPED_TRACE(std::to_string(style) + " " + LookName(look));
      auto z = AddZarvel("cmdEdge", 10, 10, size.width, size.height);
      z->SetStyle(style);
      ApplyLook(*z, look);
      z->SetCaption("&Edge");
      z->SetPicture(SolidPicture(16, 16, 0x00FF00));
      ExpectShown(*z, size.width, size.height);
      z->Move(10, 10, 75, 23);
      ExpectShown(*z, 75, 23);
      z->Move(10, 10, size.width, size.height);
      ExpectShown(*z, size.width, size.height);
      ASSERT_TRUE(form_->Remove("cmdEdge"));
    }
  }
  EXPECT_EQ(ErrorBoxes(), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ControlSizeLimitsTest,
                         ::testing::Values(SizeCase{"ZeroByZero", 0, 0},      // no area to paint at all
                                           SizeCase{"OneByOne", 1, 1},        // smaller than any border
                                           SizeCase{"WideOnly", 10000, 1},    // one row of a huge face
                                           SizeCase{"Huge", 10000, 10000}),   // 400 MB of face, clipped by the form
                         [](const auto& info) { return std::string(info.param.name); });

// A form as large as the control shows all of it: the border reaches the
// far corner, ten thousand pixels away.
TEST_F(ControlSizeLimitsTest, AHugeControlOnAHugeFormIsPaintedToItsFarCorner) {
  constexpr int kSide = 10000;
  form_->Resize(kSide, kSide);
  Measurement measure("10000 x 10000 control on a 10000 x 10000 form");
  auto z = AddZarvel("cmdHuge", 0, 0, kSide, kSide);
  z->SetCaption("&Huge");
  const auto image = FormRenderer::Render(*z);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->Width(), kSide);
  ASSERT_EQ(image->Height(), kSide);
  const auto at = [&](int x, int y) { return image->At(x, y); };
  const auto face = at(kSide / 2, kSide / 4);
  // The classic border's outermost pixels differ from the face at both far edges.
  EXPECT_NE(at(kSide - 1, kSide / 2), face);
  EXPECT_NE(at(kSide / 2, kSide - 1), face);
  EXPECT_EQ(ErrorBoxes(), "");
}

}  // namespace
}  // namespace zarvel::test
