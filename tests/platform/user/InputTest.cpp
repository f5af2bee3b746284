// Mouse and keyboard input as the device delivers it: targets, double
// clicks, capture, disabled windows, focus.
#include <gtest/gtest.h>

#include "platform/system/LastError.h"
#include "platform/user/InputSynthesis.h"
#include "tests/support/WindowTestSupport.h"

namespace {

using namespace win;
using zarvel::test::WindowFixture;

// Each test sets up windows, clears the log, feeds in mouse or key events, calls Pump to have them
// delivered, and then reads back what each window logged. Clearing the log first keeps messages
// from creating, showing or enabling windows out of the exact counts and lists that are compared.
class InputTest : public WindowFixture {
 protected:
  // Filter for Messages. It leaves out mouse moves, so an expected list names only left and right
  // button messages; middle button messages are not in it and are looked up with Logged.
  const std::set<UINT> kButtons{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                                WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
};

TEST_F(InputTest, MouseMessagesGoToTheTopmostWindowInClientCoordinates) {
  HWND below = Top(100, 100, 100, 100);
  HWND above = Top(150, 150, 100, 100);
  HWND child = Child(above, 10, 10, 20, 20);
  Pump();
  ClearLog();
  // The child's client origin is at 150 + 10 = 160 on both axes, so the pointer at (165, 168) must
  // arrive as (5, 8).
  MouseMoveTo(165, 168);
  KeyDown(VK_SHIFT);
  MouseDown(MouseButton::Right);
  Pump();
  const auto down = Logged(child, WM_RBUTTONDOWN);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].lParam, MAKELPARAM(5, 8));
  // The button being pressed is already part of its own press message's state.
  EXPECT_EQ(down[0].wParam, MK_RBUTTON | MK_SHIFT);
  EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0x8000);
  MouseUp(MouseButton::Right);
  KeyUp(VK_SHIFT);
  KeyDown(VK_CONTROL);
  MouseClick(MouseButton::Middle);
  KeyUp(VK_CONTROL);
  Pump();
  const auto middle = Logged(child, WM_MBUTTONDOWN);
  ASSERT_EQ(middle.size(), 1u);
  EXPECT_EQ(middle[0].wParam, MK_MBUTTON | MK_CONTROL);
  ASSERT_EQ(Logged(child, WM_MBUTTONUP).size(), 1u);
  EXPECT_EQ(Logged(child, WM_MBUTTONUP)[0].wParam, MK_CONTROL);  // released: only the key is held
  // This point is inside the lower window (100 to 200) but left of the upper one, which starts at
  // 150. The upper window's list must stay empty for the whole test, since its child took the
  // earlier clicks.
  MouseMoveTo(120, 120);
  MouseClick(MouseButton::Left);
  Pump();
  EXPECT_EQ(Messages(below, kButtons), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_EQ(Messages(above, kButtons), std::vector<UINT>{});
  // Only the upper bound of x is checked, so the test does not depend on the screen's width.
  MouseMoveTo(5000, -20);  // the pointer stays on the screen
  POINT p;
  GetCursorPos(&p);
  EXPECT_EQ(p.y, 0);
  EXPECT_LT(p.x, 5000);
}

// One pair of presses: how the second differs from the first, and whether it must count as a
// double click.
struct DoubleClickCase {
  const char* what;
  DWORD gap;  // ms between the presses
  // Offset of the second press from the first, in pixels. All cases stay inside the 100x100
  // window, so a change of window never decides the result.
  int dx, dy;
  bool classWantsThem;
  bool doubleClick;
};

class DoubleClickTest : public InputTest, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, SecondPress) {
  const DoubleClickCase& c = GetParam();
  HWND top = Top(0, 0, 100, 100, WS_POPUP | WS_VISIBLE, c.classWantsThem ? kDoubleClickClass : kPlainClass);
  MouseMoveTo(50, 50);
  MouseClick(MouseButton::Left);
  // Moving the clock instead of waiting makes the gap exact, which the 500 and 501 ms cases need.
  Clock::Advance(c.gap);
  MouseMoveTo(50 + c.dx, 50 + c.dy);
  MouseClick(MouseButton::Left);
  Pump();
  // The double-click message replaces the second press and does not follow it; the release comes
  // either way.
  const UINT second = c.doubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
  EXPECT_EQ(Messages(top, kButtons), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, second, WM_LBUTTONUP}));
}

// The text in "what" becomes part of the test's name, so gtest needs it to be unique and without
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Timing, DoubleClickTest,
                         ::testing::Values(
                             // quick and still: the plain double click
                             DoubleClickCase{"quick", 100, 0, 0, true, true},
                             // exactly the double-click time still counts
                             DoubleClickCase{"atLimit", 500, 0, 0, true, true},
                             DoubleClickCase{"late", 501, 0, 0, true, false},
                             // half the 4x4 double-click rectangle either way
                             DoubleClickCase{"nearCorner", 100, 2, -2, true, true},
                             DoubleClickCase{"tooFarRight", 100, 3, 0, true, false},
                             DoubleClickCase{"tooFarUp", 100, 0, -3, true, false},
                             // only classes with CS_DBLCLKS get them
                             DoubleClickCase{"plainClass", 100, 0, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(InputTest, AThirdQuickPressStartsOverAndOtherWindowsOrButtonsBreakTheRun) {
  HWND a = Top(0, 0, 100, 100, WS_POPUP | WS_VISIBLE, kDoubleClickClass);
  HWND b = Top(200, 0, 100, 100, WS_POPUP | WS_VISIBLE, kDoubleClickClass);
  MouseMoveTo(50, 50);
  // The clock is not advanced, so time never ends the run here. The second press completes a
  // double click and uses up the first, which makes the third a plain press again.
  for (int i = 0; i < 3; ++i) MouseClick(MouseButton::Left);
  MouseClick(MouseButton::Right);  // another button: a plain press
  Pump();
  EXPECT_EQ(Messages(a, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK}),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN, WM_RBUTTONDOWN}));
  MouseClick(MouseButton::Left);
  MouseMoveTo(201, 50);  // near in time, but another window
  MouseClick(MouseButton::Left);
  Pump();
  EXPECT_EQ(Messages(b, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), (std::vector<UINT>{WM_LBUTTONDOWN}));
}

TEST_F(InputTest, CaptureTakesEveryMouseMessageUntilReleased) {
  HWND owner = Top(100, 100, 50, 50);
  HWND other = Top(300, 300, 50, 50);
  Pump();
  EXPECT_EQ(SetCapture(owner), 0u);
  EXPECT_EQ(GetCapture(), owner);
  ClearLog();
  MouseMoveTo(310, 320);  // over the other window
  MouseClick(MouseButton::Left);
  Pump();
  EXPECT_EQ(Messages(other, {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}), std::vector<UINT>{});
  const auto moves = Logged(owner, WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  // Coordinates are relative to the capturing window, not the one under the pointer: 310 - 100 =
  // 210 and 320 - 100 = 220.
  EXPECT_EQ(moves[0].lParam, MAKELPARAM(210, 220));
  MouseMoveTo(90, 95);  // left of and above the window: negative client coordinates
  Pump();
  // 90 - 100 = -10 needs the signed macros; LOWORD would read the same bits as 65526.
  EXPECT_EQ(GET_X_LPARAM(Logged(owner, WM_MOUSEMOVE).back().lParam), -10);
  EXPECT_EQ(GET_Y_LPARAM(Logged(owner, WM_MOUSEMOVE).back().lParam), -5);
  EXPECT_EQ(GetCapture(), owner) << "a button release does not end the capture";

  ClearLog();
  EXPECT_EQ(SetCapture(other), owner);
  // Read without a Pump in between: the old owner must have been told before SetCapture returned.
  // The message's lParam names the new owner.
  const auto changed = Logged(owner, WM_CAPTURECHANGED);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(static_cast<HWND>(changed[0].lParam), other);
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(Logged(other, WM_CAPTURECHANGED).size(), 1u);
  EXPECT_EQ(GetCapture(), 0u);
  SetCapture(other);
  DestroyWindow(other);
  EXPECT_EQ(GetCapture(), 0u);
}

TEST_F(InputTest, DisabledWindowsGetNoInput) {
  HWND top = Top(0, 0, 100, 100);
  HWND child = Child(top, 0, 0, 50, 50);
  SetFocus(child);
  Pump();
  EnableWindow(child, FALSE);
  EXPECT_EQ(GetFocus(), 0u) << "a disabled window gives up the focus";
  ClearLog();
  MouseMoveTo(10, 10);
  MouseClick(MouseButton::Left);
  Pump();
  EXPECT_EQ(Messages(child, kButtons), std::vector<UINT>{});
  EXPECT_EQ(Messages(top, kButtons), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}))
      << "the parent gets what a disabled child would have";

  // Keys do not reach a disabled window, nor a window under a disabled parent.
  EnableWindow(child, TRUE);
  SetFocus(child);
  EnableWindow(top, FALSE);
  // The child is enabled and was given the focus, so only its parent's state can hold input back.
  // Clearing here drops the messages of that setup, since the checks below allow no message of any
  // kind.
  ClearLog();
  MouseClick(MouseButton::Left);
  KeyDown('A');
  KeyUp('A');
  Pump();
  EXPECT_EQ(Messages(child).size(), 0u);
  EXPECT_EQ(Messages(top).size(), 0u);
}

TEST_F(InputTest, FocusMovesWithKillAndSetFocusAndKeysFollowIt) {
  HWND top = Top(0, 0, 100, 100);
  HWND a = Child(top, 0, 0, 10, 10);
  HWND b = Child(top, 20, 0, 10, 10);
  SetFocus(a);
  Pump();
  ClearLog();
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), b);
  const auto kill = Logged(a, WM_KILLFOCUS);
  const auto set = Logged(b, WM_SETFOCUS);
  ASSERT_EQ(kill.size(), 1u);
  ASSERT_EQ(set.size(), 1u);
  // Each message names the other window: the one gaining the focus in WM_KILLFOCUS, the one losing
  // it in WM_SETFOCUS.
  EXPECT_EQ(kill[0].wParam, b);
  EXPECT_EQ(set[0].wParam, a);
  EXPECT_EQ(SetFocus(b), b);  // no change, no messages
  EXPECT_EQ(Logged(b, WM_SETFOCUS).size(), 1u);

  ClearLog();
  KeyDown(VK_SPACE);
  KeyUp(VK_SPACE);
  Pump();
  EXPECT_EQ(Messages(b, {WM_KEYDOWN, WM_CHAR, WM_KEYUP}), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
  const auto up = Logged(b, WM_KEYUP);
  // Bits 30 and 31 are both set on a release, which leaves binary 11, or 3. The unsigned cast
  // keeps the sign bit from being copied down by the shift.
  EXPECT_EQ(static_cast<DWORD>(up[0].lParam) >> 30, 3u) << "previous state and transition bits";

  KeyDown(VK_CAPITAL);
  KeyUp(VK_CAPITAL);
  Pump();
  // The low bit is the toggle and the high bit means held, so a released Caps Lock that is on
  // reads as exactly 1.
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 1) << "toggled, not held";
  EXPECT_EQ(GetAsyncKeyState(VK_CAPITAL), 0);

  DestroyWindow(b);
  EXPECT_EQ(GetFocus(), top) << "the focus of a destroyed child goes to its parent";
}

TEST_F(InputTest, ADisabledWindowCannotTakeTheFocus) {
  HWND top = Top(0, 0, 100, 100);
  HWND panel = Child(top, 0, 0, 50, 50);
  HWND inPanel = Child(panel, 0, 0, 10, 10);
  HWND field = Child(top, 60, 0, 10, 10);
  struct Case {
    const char* what;
    HWND disabled, target;
  };
  for (const Case& c : {Case{"disabled itself", field, field}, Case{"under a disabled parent", panel, inPanel}}) {
    SCOPED_TRACE(c.what);
    SetFocus(top);
    EnableWindow(c.disabled, FALSE);
    ClearLog();
    // Cleared so that an error code left by an earlier call cannot satisfy the check.
    SetLastError(0);
    EXPECT_EQ(SetFocus(c.target), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(GetFocus(), top);
    EXPECT_EQ(Messages(top, {WM_KILLFOCUS}), std::vector<UINT>{});
    EnableWindow(c.disabled, TRUE);
    // The same call succeeds once the window is enabled, which shows that the disabled state alone
    // caused the refusal.
    EXPECT_EQ(SetFocus(c.target), top);
  }
}

TEST_F(InputTest, HidingTheFocusHandsItToTheParentOfWhatHid) {
  // Indexes into the windows array below, so both must keep the same order.
  enum Which { kTop, kPanel, kButton, kSibling };
  struct Case {
    const char* what;
    Which hide;
    bool bySetWindowPos;
    Which focusedAfter;
  };
  // The focus goes to the parent of the window that was hidden, not of the one that had the focus.
  // Hiding the panel therefore gives it to the top window, as the button's own parent is no longer
  // visible.
  const Case cases[] = {
      {"the focused window", kButton, false, kPanel},
      {"an ancestor of the focused window", kPanel, false, kTop},
      {"the focused window, by SetWindowPos", kButton, true, kPanel},
      {"a window beside it", kSibling, false, kButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HWND top = Top(0, 0, 100, 100);
    HWND panel = Child(top, 0, 0, 50, 50);
    const HWND windows[] = {top, panel, Child(panel, 0, 0, 10, 10), Child(top, 60, 0, 10, 10)};
    SetFocus(windows[kButton]);
    if (c.bySetWindowPos) {
      // The flags make the zero position, size and order ignored, so the call does nothing but
      // hide.
      SetWindowPos(windows[c.hide], 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW);
    } else {
      ShowWindow(windows[c.hide], SW_HIDE);
    }
    EXPECT_EQ(GetFocus(), windows[c.focusedAfter]);
    DestroyWindow(top);
  }
}

TEST_F(InputTest, TheActiveWindowGoingOrHidingReactivatesTheOneActiveBefore) {
  HWND form = Top(0, 0, 100, 100);
  HWND field = Child(form, 0, 0, 10, 10);
  SetFocus(field);
  HWND popup = Top(20, 20, 50, 50);  // shown, so active, with the focus
  ASSERT_EQ(GetActiveWindow(), popup);
  ClearLog();
  DestroyWindow(popup);
  EXPECT_EQ(GetActiveWindow(), form);
  const auto activated = Logged(form, WM_ACTIVATE);
  ASSERT_EQ(activated.size(), 1u);
  EXPECT_EQ(LOWORD(activated[0].wParam), WA_ACTIVE);
  EXPECT_EQ(static_cast<HWND>(activated[0].lParam), popup);
  EXPECT_EQ(GetFocus(), form) << "the form's activation gives it the focus";

  // Windows that went, hid or are disabled since are passed over.
  HWND disabled = Top(0, 0, 10, 10);
  HWND hidden = Top(0, 0, 10, 10);
  HWND last = Top(0, 0, 10, 10);
  EnableWindow(disabled, FALSE);
  // Activating this one puts it ahead of "last", so the order from most recent is hidden, last,
  // disabled, form. Hiding it brings back "last"; destroying "last" then has to skip the hidden
  // and the disabled window to reach the form.
  SetActiveWindow(hidden);
  ShowWindow(hidden, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), last) << "hiding reactivates as well";
  DestroyWindow(last);
  EXPECT_EQ(GetActiveWindow(), form);
  DestroyWindow(form);
  EXPECT_EQ(GetActiveWindow(), 0u) << "nothing left to activate";
  EXPECT_EQ(GetFocus(), 0u);
}

TEST_F(InputTest, CaptureChangesAreToldOnceAndCancelModeGivesItUp) {
  HWND a = Top(0, 0, 50, 50);
  SetCapture(a);
  ClearLog();
  EXPECT_EQ(SetCapture(a), a);
  const auto again = Logged(a, WM_CAPTURECHANGED);
  ASSERT_EQ(again.size(), 1u) << "taking it again is a change, told once";
  EXPECT_EQ(static_cast<HWND>(again[0].lParam), a);
  EXPECT_EQ(GetCapture(), a);

  // Disabling sends WM_CANCELMODE, whose default handling releases the capture.
  HWND afterDefault = a;
  OnMessage(a, [&](UINT msg, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
    if (msg != WM_CANCELMODE) return std::nullopt;
    // Running the default handling here lets the capture be read right after it, before
    // EnableWindow goes on, so the release is tied to this message and not to a later step.
    const LRESULT r = DefWindowProcA(a, msg, w, l);
    afterDefault = GetCapture();
    return r;
  });
  ClearLog();
  EnableWindow(a, FALSE);
  EXPECT_EQ(afterDefault, 0u);
  EXPECT_EQ(Messages(a, {WM_CANCELMODE, WM_CAPTURECHANGED, WM_ENABLE}),
            (std::vector<UINT>{WM_CANCELMODE, WM_CAPTURECHANGED, WM_ENABLE}));
  EnableWindow(a, TRUE);
  SetCapture(a);
  // Sent on its own to an enabled window, the message still ends the capture.
  SendMessageA(a, WM_CANCELMODE, 0, 0);
  EXPECT_EQ(GetCapture(), 0u);
}

}  // namespace
