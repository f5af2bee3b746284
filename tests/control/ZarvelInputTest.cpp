// The button's behaviour as event sequences, driven by real input to a
// real form: presses inside and outside, host clicks, the right button,
// the space and context-menu keys with handlers that change the key,
// access keys, focus, the tracker's hover and leave on the platform clock,
// and the click suppression after the menu.
#include "platform/user/Clock.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/Messages.h"
#include "platform/VirtualKeys.h"
#include "platform/user/Windows.h"
#include "tests/control/ZarvelFixture.h"

namespace zarvel {
namespace {

using namespace win;

// Every event as a line; a key handler may clear a key.
class InputLog : public ZarvelEvents {
 public:
  void Click() override { lines.push_back("Click"); }
  void ContextClick() override { lines.push_back("ContextClick"); }
  void MouseDown(std::int16_t& b, std::int16_t& s, float& x, float& y) override { Mouse("MouseDown", b, s, x, y); }
  void MouseUp(std::int16_t& b, std::int16_t& s, float& x, float& y) override { Mouse("MouseUp", b, s, x, y); }
  // k is a reference, so setting it to 0 hands the cleared key back to the control. The key is
  // logged first, which is why a cleared key still shows as "KeyDown 32".
  void KeyDown(std::int16_t& k, std::int16_t&) override {
    lines.push_back("KeyDown " + std::to_string(k));
    if (k == clearKeyDown) k = 0;
  }
  void KeyUp(std::int16_t& k, std::int16_t&) override {
    lines.push_back("KeyUp " + std::to_string(k));
    if (k == clearKeyUp) k = 0;
  }
  void MouseEnter() override { lines.push_back("MouseEnter"); }
  void MouseExit() override { lines.push_back("MouseExit"); }
  void Dropdown(bool& cancel) override {
    lines.push_back("Dropdown");
    cancel = cancelDropdown;
  }
  std::vector<std::string> lines;
  std::int16_t clearKeyDown = -1, clearKeyUp = -1;
  bool cancelDropdown = true;  // these tests open no menu

 private:
  void Mouse(const char* what, std::int16_t b, std::int16_t, float x, float y) {
    // Coordinates are cut to whole numbers to keep lines comparable, as in "MouseUp 1 -5,10"; the
    // shift state is left out.
    lines.push_back(std::string(what) + " " + std::to_string(b) + " " + std::to_string(static_cast<int>(x)) + "," +
                    std::to_string(static_cast<int>(y)));
  }
};

class ZarvelInputTest : public ZarvelFixture {
 protected:
  // The button covers x 10 to 84 on the form and the other control starts at 150, so the pointer
  // can leave one without touching the other. Focus starts on the other control, so a test can see
  // the button gain it.
  void SetUp() override {
    ZarvelFixture::SetUp();
    other = AddRecorder("ctlOther", 150, 10, 60, 23, true);
    z = AddZarvel("cmdGo", 75, 23);
    z->SetEvents(events);
    form_->Show();
    other->SetFocus();
    Pump();
    log_->clear();
  }
  // x and y are relative to the button and may lie outside it, as with (-5, 10). Pumping delivers
  // the move before the test goes on.
  void MoveTo(int x, int y) {
    const POINT p = ScreenOf(*z, x, y);
    MouseMoveTo(p.x, p.y);
    Pump();
  }
  // Counts the refreshes since the previous call. The first call also takes in those from set-up,
  // so tests call it once and drop the result before the step they measure.
  std::uint32_t Repaints() {
    const std::uint32_t now = ZarvelTestAccess::Refreshes(*z);
    const std::uint32_t since = now - seen_;
    seen_ = now;
    return since;
  }
  // Hands over the lines and leaves the log empty, so each call returns only what came since the
  // last one.
  std::vector<std::string> TakeEvents() { return std::exchange(events->lines, {}); }

  std::shared_ptr<Zarvel> z;
  std::shared_ptr<test::RecordingControl> other;
  std::shared_ptr<InputLog> events = std::make_shared<InputLog>();

 private:
  std::uint32_t seen_ = 0;
};

TEST_F(ZarvelInputTest, ALeftPressAndReleaseInsideClickOnce) {
  MoveTo(20, 10);
  EXPECT_TRUE(ZarvelTestAccess::Hot(*z));
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MouseEnter"}));
  Repaints();
  MouseDown(MouseButton::Left);
  Pump();
  EXPECT_TRUE(ZarvelTestAccess::Held(*z));
  EXPECT_TRUE(ZarvelTestAccess::InFocus(*z));
  // With the capture, the button keeps getting mouse messages when the pointer is dragged off it,
  // as in the next test.
  EXPECT_EQ(GetCapture(), z->hWnd());
  EXPECT_GE(Repaints(), 1u);
  MouseUp(MouseButton::Left);
  Pump();
  EXPECT_FALSE(ZarvelTestAccess::Held(*z));
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MouseDown 1 20,10", "MouseUp 1 20,10", "Click"}));
}

// At 75 by 23, (74, 22) is the last pixel inside, so a move there changes nothing and repaints
// nothing. x 90 and x -5 lie past the right and left edges.
TEST_F(ZarvelInputTest, AHeldButtonDraggedOutsideLooksNormalAndTheReleaseThereClearsIt) {
  MoveTo(20, 10);
  MouseDown(MouseButton::Left);
  Pump();
  Repaints();
  MoveTo(74, 22);
  EXPECT_FALSE(ZarvelTestAccess::Outside(*z));
  EXPECT_EQ(Repaints(), 0u);
  MoveTo(90, 10);
  EXPECT_TRUE(ZarvelTestAccess::Outside(*z));
  EXPECT_GE(Repaints(), 1u);
  MoveTo(30, 10);
  EXPECT_FALSE(ZarvelTestAccess::Outside(*z));
  MoveTo(-5, 10);
  MouseUp(MouseButton::Left);
  Pump();
  EXPECT_FALSE(ZarvelTestAccess::Held(*z));
  const auto lines = TakeEvents();
  EXPECT_EQ(lines.back(), "MouseUp 1 -5,10");  // no click
}

// The right release raises no click itself. The last button stays 2, so the space key raises
// ContextClick in place of Click, after which it is back to 1.
TEST_F(ZarvelInputTest, ARightClickShowsNoPressAndLeavesItsButtonForTheNextKeyClick) {
  MoveTo(20, 10);
  TakeEvents();
  MouseDown(MouseButton::Right);
  Pump();
  EXPECT_FALSE(ZarvelTestAccess::Held(*z));
  MouseUp(MouseButton::Right);
  Pump();
  EXPECT_EQ(ZarvelTestAccess::LastButton(*z), 2);
  Press(VK_SPACE);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MouseDown 2 20,10", "MouseUp 2 20,10", "KeyDown 32", "KeyUp 32",
                                                    "ContextClick"}));
  EXPECT_EQ(ZarvelTestAccess::LastButton(*z), 1);
}

// Clearing the key in KeyDown stops only the pressed look: the release still clicks. Clearing it
// in KeyUp stops the click, so three presses give two clicks.
TEST_F(ZarvelInputTest, SpaceShowsThePressUnlessAHandlerClearsTheKey) {
  z->SetFocus();
  Pump();
  TakeEvents();
  KeyDown(VK_SPACE);
  Pump();
  EXPECT_TRUE(ZarvelTestAccess::Held(*z));
  KeyUp(VK_SPACE);
  Pump();
  EXPECT_FALSE(ZarvelTestAccess::Held(*z));
  events->clearKeyDown = VK_SPACE;
  KeyDown(VK_SPACE);
  Pump();
  EXPECT_FALSE(ZarvelTestAccess::Held(*z));
  KeyUp(VK_SPACE);  // still clicks
  Pump();
  events->clearKeyUp = VK_SPACE;
  Press(VK_SPACE);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"KeyDown 32", "KeyUp 32", "Click", "KeyDown 32", "KeyUp 32",
                                                    "Click", "KeyDown 32", "KeyUp 32"}));
}

// Key 93 raises ContextClick straight after its KeyDown. Alt+G is sent with the focus on the other
// control, and only the last line is checked for it, so other events in between don't matter.
TEST_F(ZarvelInputTest, TheContextMenuKeyAndAccessKeysClick) {
  z->SetCaption("&Go");
  z->SetFocus();
  Pump();
  TakeEvents();
  Press(VK_APPS);
  other->SetFocus();
  Pump();
  PressWith(VK_MENU, 'G');
  const auto lines = TakeEvents();
  EXPECT_EQ(lines.front(), "KeyDown 93");
  EXPECT_EQ(lines[1], "ContextClick");
  EXPECT_EQ(lines.back(), "Click");
  EXPECT_FALSE(ZarvelTestAccess::Held(*z));
}

TEST_F(ZarvelInputTest, FocusRepaintsAndLosingItLetsGo) {
  Repaints();
  z->SetFocus();
  Pump();
  EXPECT_TRUE(ZarvelTestAccess::InFocus(*z));
  EXPECT_GE(Repaints(), 1u);
  KeyDown(VK_SPACE);
  Pump();
  EXPECT_TRUE(ZarvelTestAccess::Held(*z));
  other->SetFocus();
  Pump();
  EXPECT_FALSE(ZarvelTestAccess::InFocus(*z));
  EXPECT_FALSE(ZarvelTestAccess::Held(*z));
  // Space was still down when the focus left; releasing it here keeps the key from staying down
  // after the test.
  KeyUp(VK_SPACE);
  Pump();
}

// The second move comes after the hover and adds no MouseEnter, so the button still counts the
// pointer as inside. The leave then clears the underline too and sets the outside flag, though no
// mouse button is held.
TEST_F(ZarvelInputTest, TheTrackersLeaveEndsTheHotStateAndHoverKeepsTracking) {
  z->SetHotEffects(true);
  MoveTo(20, 10);
  EXPECT_TRUE(ZarvelTestAccess::Hot(*z));
  EXPECT_TRUE(ZarvelTestAccess::CanvasOf(*z).FontUnderline());
  Clock::Advance(500);  // a hover, after which tracking goes on
  Pump();
  MoveTo(25, 12);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MouseEnter"}));
  const POINT away = ScreenOf(*other, 5, 5);
  MouseMoveTo(away.x, away.y);
  Pump();
  EXPECT_FALSE(ZarvelTestAccess::Hot(*z));
  EXPECT_TRUE(ZarvelTestAccess::Outside(*z));
  EXPECT_FALSE(ZarvelTestAccess::CanvasOf(*z).FontUnderline());
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MouseExit"}));
  MoveTo(20, 10);  // in again: a new entry
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MouseEnter"}));
}

// x 20 is on the main part and x 70 on the drop part. The release decides the first case: the
// press sets Held, yet the result is Dropdown. The handler cancels, so no menu opens before the
// second press.
TEST_F(ZarvelInputTest, ASplitButtonPressedOnItsMainPartAndReleasedOnItsDropPartDropsDown) {
  z->SetStyle(zvStyleSplitDropdown);
  MoveTo(20, 10);
  MouseDown(MouseButton::Left);
  Pump();
  EXPECT_TRUE(ZarvelTestAccess::Held(*z));
  MoveTo(70, 10);
  MouseUp(MouseButton::Left);
  Pump();
  auto lines = TakeEvents();
  EXPECT_EQ(lines.back(), "Dropdown");
  // Pressed on the drop part itself: the drop part is held.
  MouseDown(MouseButton::Left);
  Pump();
  EXPECT_TRUE(ZarvelTestAccess::DropHeld(*z));
  EXPECT_FALSE(ZarvelTestAccess::Held(*z));
  MouseUp(MouseButton::Left);
  Pump();
  EXPECT_EQ(TakeEvents().back(), "Dropdown");
}

TEST_F(ZarvelInputTest, EnteringOverTheDropPartMarksItHot) {
  z->SetStyle(zvStyleSplitDropdown);
  MoveTo(70, 10);
  EXPECT_TRUE(ZarvelTestAccess::DropHot(*z));
}

TEST_F(ZarvelInputTest, PressesAndClicksWaitAHundredMillisecondsAfterTheMenu) {
  ZarvelTestAccess::DropHeld(*z) = false;
  z->DropDownItems();  // a menu with nothing visible: none is shown, clicks still wait
  z->SetStyle(zvStyleDropdown);
  events->cancelDropdown = false;
  z->ShowDropdown();
  EXPECT_TRUE(ZarvelTestAccess::DisallowClick(*z));
  MoveTo(20, 10);
  TakeEvents();
  MouseDown(MouseButton::Left);
  MouseUp(MouseButton::Left);
  Pump();
  // Mouse events are still reported during the wait; only the pressed look and the drop-down are
  // held back.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MouseDown 1 20,10", "MouseUp 1 20,10"}));
  EXPECT_FALSE(ZarvelTestAccess::Held(*z));
  Clock::Advance(100);
  Pump();
  EXPECT_FALSE(ZarvelTestAccess::DisallowClick(*z));
  MouseDown(MouseButton::Left);
  MouseUp(MouseButton::Left);
  Pump();
  EXPECT_EQ(TakeEvents().back(), "Dropdown");
}

TEST_F(ZarvelInputTest, AfterAColourChangeTheLookStillFollowsUseVisualStyles) {
  z->SetUseVisualStyles(false);
  SendMessageA(z->hWnd(), WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_FALSE(ZarvelTestAccess::ThemeOf(*z).AllowThemes());
  EXPECT_FALSE(z->UseVisualStyles());
  z->SetUseVisualStyles(true);
  SendMessageA(z->hWnd(), WM_SYSCOLORCHANGE, 0, 0);
  // Compared with what the theme object reports as supported, so the test also holds where themes
  // are unavailable.
  EXPECT_EQ(ZarvelTestAccess::ThemeOf(*z).AllowThemes(), ZarvelTestAccess::ThemeOf(*z).ThemesAreSupported());
}

}  // namespace
}  // namespace zarvel
