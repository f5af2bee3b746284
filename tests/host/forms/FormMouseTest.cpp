// Mouse input through the platform: press, move and release notifications
// with their arguments, click synthesis, the capture a press takes, and
// design mode, where controls get no input.
#include <gtest/gtest.h>

#include "platform/user/InputSynthesis.h"
#include "platform/user/Windows.h"
#include "tests/support/FormFixture.h"

namespace {

using namespace win;
using zarvel::test::TwoControlsFixture;
using zarvel::test::RecordingControl;

class FormMouseTest : public TwoControlsFixture {
 protected:
  void MoveOver(const host::UserControl& c, int x, int y) {
    const POINT p = ScreenOf(c, x, y);
    MouseMoveTo(p.x, p.y);
  }
  static int Clicks(const RecordingControl& c) { return Count(c, "Click"); }
};

TEST_F(FormMouseTest, PressAndReleaseOverTheSameControlGiveOneClickAfterTheRelease) {
  MoveOver(*a_, 5, 6);
  KeyDown(VK_SHIFT);
  MouseDown(MouseButton::Left);
  MouseUp(MouseButton::Left);
  KeyUp(VK_SHIFT);
  Pump();
  std::vector<std::string> mouse;
  for (const auto& l : a_->Lines()) {
    if (l.rfind("Key", 0) != 0) mouse.push_back(l);
  }
  EXPECT_EQ(mouse, (std::vector<std::string>{"MouseDown 1 1 5 6", "MouseUp 1 1 5 6", "Click"}));
  EXPECT_EQ(GetCapture(), 0u);  // the press's capture ended with the release
  EXPECT_TRUE(b_->Lines().empty());
}

TEST_F(FormMouseTest, APressGivesTheFocusAndCapturesTheMouse) {
  b_->SetFocus();
  Pump();
  log_->clear();
  MoveOver(*a_, 1, 1);
  MouseDown(MouseButton::Left);
  Pump();
  EXPECT_EQ(FocusName(), "ctlA");
  EXPECT_EQ(GetCapture(), a_->hWnd());
  EXPECT_EQ(a_->Lines(), (std::vector<std::string>{"GotFocus", "MouseDown 1 0 1 1"}));
  // Held outside, the moves still come to the pressing control, in its coordinates.
  a_->logMoves = true;
  MoveOver(*b_, 2, 3);
  Pump();
  EXPECT_EQ(a_->Lines().back(), "MouseMove 1 0 92 3");
  EXPECT_TRUE(b_->Lines().size() == 1 && b_->Lines()[0] == "LostFocus");
  MouseUp(MouseButton::Left);
  Pump();
}

struct ClickCase {
  const char* what;
  bool releaseOverOther;
  bool leaveAndComeBack;
  MouseButton button;
  int clicks;
};

class ClickSynthesisTest : public FormMouseTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickSynthesisTest, OneClickOnlyForALeftPressAndReleaseOverOneControl) {
  const ClickCase& c = GetParam();
  MoveOver(*a_, 10, 10);
  MouseDown(c.button);
  Pump();  // the press takes the capture before the pointer moves on
  if (c.leaveAndComeBack) {
    MoveOver(*b_, 10, 10);
    MoveOver(*a_, 20, 20);
  }
  if (c.releaseOverOther) MoveOver(*b_, 10, 10);
  MouseUp(c.button);
  Pump();
  EXPECT_EQ(Clicks(*a_), c.clicks);
  EXPECT_EQ(Clicks(*b_), 0);
  EXPECT_EQ(GetCapture(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickSynthesisTest,
                         ::testing::Values(
                             // the plain click
                             ClickCase{"same", false, false, MouseButton::Left, 1},
                             // released over another control: no click for either
                             ClickCase{"other", true, false, MouseButton::Left, 0},
                             // a trip outside with the button held still ends over the control
                             ClickCase{"trip", false, true, MouseButton::Left, 1},
                             // the right and middle buttons never click
                             ClickCase{"right", false, false, MouseButton::Right, 0},
                             ClickCase{"middle", false, false, MouseButton::Middle, 0}),
                         [](const auto& info) { return info.param.what; });

TEST_F(FormMouseTest, ARightPressReportsButtonTwoAndAMoveTheHeldButtons) {
  a_->logMoves = true;
  MoveOver(*a_, 3, 4);
  MouseDown(MouseButton::Right);
  MouseDown(MouseButton::Left);
  MoveOver(*a_, 7, 8);
  MouseUp(MouseButton::Left);
  MouseUp(MouseButton::Right);
  Pump();
  EXPECT_EQ(a_->Lines(), (std::vector<std::string>{"MouseMove 0 0 3 4", "MouseDown 2 0 3 4",
                                                   "MouseDown 1 0 3 4", "MouseMove 3 0 7 8", "MouseUp 1 0 7 8",
                                                   "Click", "MouseUp 2 0 7 8"}));
}

TEST_F(FormMouseTest, InDesignModeControlsGetNoInputAndAPressSelects) {
  auto design = host::Form::Create("frmDesign", false, 200, 100);
  MoveWindow(design->hWnd(), 100, 400, 200, 100, TRUE);
  auto c = std::make_shared<RecordingControl>(log_, true);
  design->Add(c, "ctlDesign", 10, 10, 50, 20);
  EXPECT_FALSE(c->Ambient().UserMode());
  EXPECT_TRUE(a_->Ambient().UserMode());
  design->Show();
  Pump();
  log_->clear();
  ClickAt(*c, 5, 5);
  Press(VK_SPACE);
  EXPECT_TRUE(c->Lines().empty());
  EXPECT_EQ(design->SelectedControl(), c);

  design->SetUserMode(true);  // the program runs: the control hears of it and gets input
  EXPECT_EQ(c->Lines(), std::vector<std::string>{"Ambient UserMode"});
  log_->clear();
  ClickAt(*c, 5, 5);
  EXPECT_EQ(c->Lines().back(), "Click");
}

}  // namespace
