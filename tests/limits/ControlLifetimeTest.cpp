// Making, painting and destroying controls by the ten thousand gives back
// every handle, timer and host object: in batches on forms that are then
// emptied one control at a time or unloaded whole, and one control made
// and destroyed over and over on the same form.
#include <gtest/gtest.h>

#include <iostream>

#include "host/forms/Form.h"
#include "host/forms/FormRenderer.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/Windows.h"
#include "tests/limits/LimitsFixture.h"
#include "tests/limits/LiveObjects.h"
#include "tests/limits/Measurement.h"

namespace zarvel::test {
namespace {

using host::FormRenderer;

constexpr int kControls = 10000;
constexpr int kBatch = 100;
constexpr int kColumns = 20;
constexpr int kCellWidth = 32, kCellHeight = 30;

class ControlLifetimeTest : public LimitsFixture {
 protected:
  // One control of every style and look made, painted, hovered, opened
  // and destroyed, so what is made once and kept on purpose (stock
  // objects, font faces, window classes, the host's control types) is in
  // the starting count.
  void WarmUp() {
    auto form = host::Form::Create("WarmUp", true, kColumns * kCellWidth, 4 * kCellHeight);
    for (int n = 0; n < static_cast<int>(kStyles.size()) * kLooks; ++n) {
      Dress(*AddZarvel("w" + std::to_string(n), n % kColumns * kCellWidth, n / kColumns * kCellHeight,
                       kCellWidth, kCellHeight, form.get()),
            n);
    }
    Exercise(*form);
    form->Unload();
  }

  // Paints the whole form, moves the pointer across a few controls and
  // opens the menu of a dropdown one (it closes by itself headless), as
  // a user would.
  static void Exercise(host::Form& form) {
    ASSERT_NE(FormRenderer::Render(form), nullptr);
    const auto& controls = form.Controls();
    for (std::size_t i = 0; i < controls.size(); i += controls.size() / 4 + 1) {
      win::POINT p{4, 4};
      win::ClientToScreen(controls[i]->hWnd(), &p);
      win::MouseMoveTo(p.x, p.y);
      FormRenderer::DispatchPending();
    }
    for (const auto& control : controls) {
      auto& z = static_cast<Zarvel&>(*control);
      if (z.Style() == zvStyleDropdown) {
        z.ShowDropdown();
        break;
      }
    }
    FormRenderer::DispatchPending();
  }
};

// The batches are loaded from one form's document, each control getting
// all its properties at once, as a program's forms are.
TEST_F(ControlLifetimeTest, TenThousandControlsOnFormsGiveBackAllTheyHeld) {
  WarmUp();
  host::FormDocument batch;
  {
    auto form = host::Form::Create("Batch", true, kColumns * kCellWidth, kBatch / kColumns * kCellHeight);
    for (int n = 0; n < kBatch; ++n) {
      Dress(*AddZarvel("z" + std::to_string(n), n % kColumns * kCellWidth, n / kColumns * kCellHeight, kCellWidth,
                       kCellHeight, form.get()),
            n);
    }
    batch = form->ToDocument();
    form->Unload();
  }
  const LiveObjects before = LiveObjects::Now();
  Measurement measure(std::to_string(kControls) + " controls in batches of " + std::to_string(kBatch));
  for (int round = 0; round < kControls / kBatch; ++round) {
    auto form = host::Form::FromDocument(batch);
    ASSERT_EQ(form->Controls().size(), static_cast<std::size_t>(kBatch));
    Exercise(*form);
    // Every other batch is taken apart control by control, the rest unloaded whole.
    if (round % 2 == 0) {
      for (int n = 0; n < kBatch; ++n) ASSERT_TRUE(form->Remove("z" + std::to_string(n)));
      EXPECT_TRUE(form->Controls().empty());
    }
    form->Unload();
    form.reset();
    FormRenderer::DispatchPending();
    ASSERT_EQ(LiveObjects::Now(), before) << "after batch " << round;
  }
  std::cout << "[ limits ] live objects before and after: " << before << std::endl;
  EXPECT_EQ(ErrorBoxes(), "");
}

TEST_F(ControlLifetimeTest, OneControlMadeAndDestroyedTenThousandTimesGivesBackAllItHeld) {
  WarmUp();
  form_->Show();
  FormRenderer::DispatchPending();
  const LiveObjects before = LiveObjects::Now();
  {
    Measurement measure("one control made, painted and destroyed " + std::to_string(kControls) + " times");
    for (int n = 0; n < kControls; ++n) {
      auto z = AddZarvel("cmdAgain", 10, 10, 75, 23);
      Dress(*z, n);
      ASSERT_NE(FormRenderer::Render(*z), nullptr) << n;
      ASSERT_TRUE(form_->Remove("cmdAgain"));
    }
  }
  FormRenderer::DispatchPending();
  EXPECT_EQ(LiveObjects::Now(), before);
  EXPECT_EQ(ErrorBoxes(), "");
}

}  // namespace
}  // namespace zarvel::test
