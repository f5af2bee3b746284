// Window creation and destruction, the tree, geometry, and failure values.
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "platform/user/MessageParams.h"
#include "tests/support/WindowTestSupport.h"

namespace {

using namespace win;
using zarvel::test::WindowFixture;

// Adds a cross-window view of teardown to the window fixture. The tests create windows, usually
// clear the log so that setup messages drop out, act, and then compare what was logged. A filter
// on one window can't show how the messages of different windows interleave, so destruction order
// is checked on handle and message pairs.
class WindowsTest : public WindowFixture {
 protected:
  // The WM_DESTROY and WM_NCDESTROY logged, in order, with their windows.
  std::vector<std::pair<HWND, UINT>> DestroyMessages() const {
    // Log order is kept and repeats are not merged, so a window that got WM_DESTROY twice would
    // fail an exact comparison.
    std::vector<std::pair<HWND, UINT>> order;
    for (const auto& m : log_) {
      if (m.msg == WM_DESTROY || m.msg == WM_NCDESTROY) order.emplace_back(m.hwnd, m.msg);
    }
    return order;
  }
};

TEST_F(WindowsTest, CreationSendsNcCreateCreateSizeMoveThenShows) {
  // Filled by copying the structure while WM_CREATE is being handled, so its fields can be checked
  // after the creation call has returned.
  CREATESTRUCTA seen;
  HWND top = Top(10, 20, 30, 40);
  ClearLog();
  HWND probe = 0;
  WNDCLASSA wc;
  wc.lpszClassName = "ZarvelCreateProbe";
  // Everything goes on to DefWindowProcA, WM_CREATE included, because the procedure's own result
  // decides whether creation goes ahead: 0 from WM_NCCREATE or -1 from WM_CREATE would refuse the
  // window.
  wc.lpfnWndProc = RegisterWindowProcedure([&](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
    if (msg == WM_CREATE) {
      if (auto* cs = MessageParams::Resolve<CREATESTRUCTA>(l)) seen = *cs;
      probe = h;
    }
    return DefWindowProcA(h, msg, w, l);
  });
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND child = CreateWindowExA(0, "ZarvelCreateProbe", "caption", WS_CHILD | WS_VISIBLE, 1, 2, 3, 4, top, 7, 0, 99);
  ASSERT_NE(child, 0u);
  EXPECT_EQ(probe, child);
  EXPECT_EQ(seen.lpszName, "caption");
  EXPECT_EQ(seen.lpszClass, "ZarvelCreateProbe");
  EXPECT_EQ(seen.hwndParent, top);
  EXPECT_EQ(seen.lpCreateParams, 99);
  // Position and size are folded into one rectangle: x 1 plus width 3 gives right 4, and y 2 plus
  // height 4 gives bottom 6.
  EXPECT_EQ((RECT{seen.x, seen.y, seen.x + seen.cx, seen.y + seen.cy}), (RECT{1, 2, 4, 6}));
  // For a WS_CHILD window the menu argument of the creation call, here 7, is the child's
  // identifier.
  EXPECT_EQ(GetWindowLongA(child, GWL_ID), 7);

  HWND second = Child(top, 0, 0, 5, 5);
  EXPECT_EQ(Messages(second, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}),
            (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}));
  char text[16];
  // The returned length leaves out the terminator: "caption" counts 7 although it fills 8 bytes.
  // The class name below gets 6 bytes, so 5 characters and the terminator fit.
  EXPECT_EQ(GetWindowTextA(child, text, sizeof text), 7);
  EXPECT_STREQ(text, "caption");
  EXPECT_EQ(GetClassNameA(child, text, 6), 5);  // cut to the buffer
  EXPECT_STREQ(text, "Zarve");
  // The procedure refers to this test's locals, so its registration must not outlive them.
  UnregisterWindowProcedure(wc.lpfnWndProc);
}

TEST_F(WindowsTest, RefusedCreationLeavesNoWindow) {
  HWND top = Top(0, 0, 10, 10);
  // The two creation messages refuse with different values: -1 from WM_CREATE and 0 from
  // WM_NCCREATE. Each pass tries one of them.
  for (LRESULT refusal : {LRESULT{-1}, LRESULT{0}}) {
    const UINT refusedMessage = refusal == -1 ? WM_CREATE : WM_NCCREATE;
    HWND made = 0;
    WNDCLASSA wc;
    // Each pass registers a class name of its own, since the class from the first pass is still
    // registered during the second.
    wc.lpszClassName = refusal == -1 ? "ZarvelRefuseCreate" : "ZarvelRefuseNcCreate";
    std::vector<UINT> got;
    wc.lpfnWndProc = RegisterWindowProcedure([&](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
      // The handle has to be caught here, because the refused CreateWindowExA returns 0 and gives
      // the test nothing to pass to IsWindow.
      made = h;
      got.push_back(msg);
      // Only the chosen message is refused. In the -1 pass WM_NCCREATE must succeed by default, or
      // creation would never get as far as WM_CREATE.
      if (msg == refusedMessage) return refusal;
      return DefWindowProcA(h, msg, w, l);
    });
    ASSERT_NE(RegisterClassA(&wc), 0);
    EXPECT_EQ(CreateWindowExA(0, wc.lpszClassName.c_str(), "", WS_CHILD, 0, 0, 1, 1, top, 0, 0, 0), 0u);
    EXPECT_FALSE(IsWindow(made));
    EXPECT_EQ(got.back(), WM_NCDESTROY);  // the last message, even for a refused window
    UnregisterWindowProcedure(wc.lpfnWndProc);
  }
}

TEST_F(WindowsTest, DestroyGoesDownTheTreeAndEndsEachWindowWithNcDestroy) {
  HWND parent = Top(0, 0, 50, 50);
  HWND first = Child(parent, 0, 0, 10, 10);
  HWND grandchild = Child(first, 0, 0, 5, 5);
  HWND second = Child(parent, 20, 0, 10, 10);
  // A property set before destruction shows whether window data can still be read in the very last
  // message.
  SetPropA(first, "kept", 42);
  BOOL validDuringNcDestroy = FALSE;
  HANDLE propDuringNcDestroy = 0;
  // Returning nullopt leaves the message to its usual handling, so this hook observes the teardown
  // without changing it.
  OnMessage(first, [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_NCDESTROY) {
      validDuringNcDestroy = IsWindow(first);
      propDuringNcDestroy = GetPropA(first, "kept");
    }
    return std::nullopt;
  });
  ClearLog();
  ASSERT_TRUE(DestroyWindow(parent));

  const auto order = DestroyMessages();
  // WM_DESTROY reaches the whole tree, parents first, before any WM_NCDESTROY,
  // which comes children first.
  const std::vector<std::pair<HWND, UINT>> expected{
      {parent, WM_DESTROY},       {first, WM_DESTROY},  {grandchild, WM_DESTROY}, {second, WM_DESTROY},
      {grandchild, WM_NCDESTROY}, {first, WM_NCDESTROY}, {second, WM_NCDESTROY},  {parent, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  for (HWND h : {parent, first, grandchild, second}) {
    EXPECT_EQ(Messages(h).back(), WM_NCDESTROY) << "nothing after the last message";
    EXPECT_FALSE(IsWindow(h));
  }
  // Handle and properties must last through WM_NCDESTROY, so a procedure can still fetch and
  // release its per-window data there. Only afterwards does the handle become invalid.
  EXPECT_TRUE(validDuringNcDestroy);
  EXPECT_EQ(propDuringNcDestroy, 42u);
  EXPECT_FALSE(DestroyWindow(parent));
}

TEST_F(WindowsTest, OwnedWindowsGoFirstWithTheirOwnerWhichIsAlwaysTopLevel) {
  HWND owner = Top(0, 0, 100, 100);
  HWND child = Child(owner, 0, 0, 10, 10);
  HWND popup = CreateWindowExA(0, kPlainClass, "owned", WS_POPUP, 0, 0, 10, 10, child, 0, 0, 0);
  HWND ownedByPopup = CreateWindowExA(0, kPlainClass, "owned twice", WS_POPUP, 0, 0, 10, 10, popup, 0, 0, 0);
  HWND unrelated = Top(200, 0, 10, 10);
  // A child given as the owner stands for its top-level window.
  EXPECT_EQ(GetParent(popup), owner);
  EXPECT_EQ(static_cast<HWND>(GetWindowLongA(popup, GWL_HWNDPARENT)), owner);
  // The popup survives this because it belongs to the top-level window, not to the child named at
  // creation. Doing it before ClearLog also keeps the child out of the expected order below.
  ASSERT_TRUE(DestroyWindow(child));
  EXPECT_TRUE(IsWindow(popup));

  ClearLog();
  ASSERT_TRUE(DestroyWindow(owner));
  const auto order = DestroyMessages();
  // Unlike children, an owned window finishes both messages before its owner gets WM_DESTROY. The
  // rule repeats along the chain: ownedByPopup ends first, then popup, then owner.
  const std::vector<std::pair<HWND, UINT>> expected{
      {ownedByPopup, WM_DESTROY}, {ownedByPopup, WM_NCDESTROY}, {popup, WM_DESTROY},
      {popup, WM_NCDESTROY},      {owner, WM_DESTROY},          {owner, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(IsWindow(unrelated));
}

TEST_F(WindowsTest, AProcedureOfZeroIsNotInstalled) {
  HWND top = Top(0, 0, 10, 10);
  const LONG_PTR own = GetWindowLongPtrA(top, GWLP_WNDPROC);
  // A successful change would also return the previous procedure, so this result alone proves
  // nothing. The read that follows shows that the 0 was not stored.
  EXPECT_EQ(SetWindowLongPtrA(top, GWLP_WNDPROC, 0), own);
  EXPECT_EQ(GetWindowLongPtrA(top, GWLP_WNDPROC), own);
  ClearLog();
  SendMessageA(top, WM_USER, 0, 0);
  EXPECT_EQ(Messages(top), std::vector<UINT>{WM_USER}) << "its own procedure still answers";
}

TEST_F(WindowsTest, DestroyInsideWmDestroyIsIgnoredAndCloseDestroysByDefault) {
  HWND top = Top(0, 0, 10, 10);
  OnMessage(top, [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_DESTROY) {
      // The nested call reports success but must not start a second teardown. The exact
      // two-message list at the end of the test would show any repeat.
      EXPECT_TRUE(DestroyWindow(top));
    }
    return std::nullopt;
  });
  // The hook gives no answer to WM_CLOSE, so default handling runs and destroys the window.
  SendMessageA(top, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(top));
  EXPECT_EQ(Messages(top, {WM_DESTROY, WM_NCDESTROY}), (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(WindowsTest, InvalidHandlesGetTheFailureValues) {
  HWND gone = Top(0, 0, 10, 10);
  DestroyWindow(gone);
  const HRGN notAWindow = CreateRectRgn(0, 0, 1, 1);
  // Four kinds of bad handle: null, one whose window was destroyed, a live GDI region that is no
  // window, and an arbitrary number. The region is deleted only after the loop so that it stays
  // live throughout.
  for (HWND h : {HWND{0}, gone, notAWindow, HWND{0xDEADBEEF}}) {
    SCOPED_TRACE(h);
    // The outputs start with recognisable values, so the later comparisons prove that a failing
    // call leaves the caller's rectangle, point and process id untouched.
    RECT r{1, 2, 3, 4};
    POINT p{5, 6};
    char text[4] = "abc";
    PAINTSTRUCT ps;
    TRACKMOUSEEVENT tme;
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = h;
    DWORD pid = 77;
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_EQ(GetParent(h), 0u);
    EXPECT_EQ(SetWindowLongA(h, GWL_USERDATA, 5), 0);
    EXPECT_EQ(GetWindowLongA(h, GWL_WNDPROC), 0);
    EXPECT_EQ(GetClassLongA(h, GCL_WNDPROC), 0u);
    EXPECT_FALSE(GetClientRect(h, &r));
    EXPECT_FALSE(GetWindowRect(h, &r));
    EXPECT_EQ(r, (RECT{1, 2, 3, 4}));
    EXPECT_FALSE(ScreenToClient(h, &p));
    EXPECT_FALSE(ClientToScreen(h, &p));
    EXPECT_EQ(p, (POINT{5, 6}));
    EXPECT_FALSE(ShowWindow(h, SW_SHOW));
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_FALSE(EnableWindow(h, FALSE));
    EXPECT_FALSE(MoveWindow(h, 0, 0, 1, 1, TRUE));
    EXPECT_FALSE(SetWindowTextA(h, "x"));
    EXPECT_EQ(GetWindowTextA(h, text, sizeof text), 0);
    EXPECT_EQ(GetClassNameA(h, text, sizeof text), 0);
    EXPECT_EQ(SendMessageA(h, WM_USER, 1, 2), 0);
    EXPECT_EQ(GetWindowThreadProcessId(h, &pid), 0u);
    EXPECT_EQ(pid, 77u);
    EXPECT_FALSE(SetPropA(h, "p", 1));
    EXPECT_EQ(GetPropA(h, "p"), 0u);
    EXPECT_EQ(RemovePropA(h, "p"), 0u);
    // The callback would return TRUE, so -1 shows that no property was enumerated.
    EXPECT_EQ(EnumPropsA(h, [](HWND, const char*, HANDLE) { return TRUE; }), -1);
    EXPECT_EQ(BeginPaint(h, &ps), 0u);
    EXPECT_FALSE(ValidateRect(h, nullptr));
    EXPECT_FALSE(UpdateWindow(h));
    EXPECT_EQ(SetCapture(h), 0u);
    EXPECT_FALSE(TrackMouseEvent(&tme));
    if (h != 0) {  // 0 names the thread or the screen for these
      EXPECT_EQ(SetTimer(h, 1, 10, 0), 0u);
      EXPECT_FALSE(KillTimer(h, 1));
      EXPECT_FALSE(PostMessageA(h, WM_USER, 0, 0));
      EXPECT_FALSE(InvalidateRect(h, nullptr, TRUE));
      EXPECT_EQ(GetDC(h), 0u);
      EXPECT_EQ(SetFocus(h), 0u);
      EXPECT_EQ(CreateWindowExA(0, kPlainClass, "", WS_CHILD, 0, 0, 1, 1, h, 0, 0, 0), 0u);
    }
  }
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, 0), 0u);
  EXPECT_EQ(CreateWindowExA(0, nullptr, "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, 0), 0u);
  DeleteObject(notAWindow);
}

TEST_F(WindowsTest, MovingReportsPositionAndSizeAndMapsCoordinates) {
  HWND top = Top(100, 50, 200, 100);
  HWND child = Child(top, 10, 20, 30, 40);
  ClearLog();
  ASSERT_TRUE(MoveWindow(child, 15, 25, 35, 45, TRUE));
  const auto moves = Logged(child, WM_MOVE);
  const auto sizes = Logged(child, WM_SIZE);
  ASSERT_EQ(moves.size(), 1u);
  ASSERT_EQ(sizes.size(), 1u);
  // WM_MOVE packs the new position relative to the parent's client area, x in the low word and y
  // in the high one. WM_SIZE packs width and height the same way.
  EXPECT_EQ(moves[0].lParam, MAKELPARAM(15, 25));
  EXPECT_EQ(sizes[0].lParam, MAKELPARAM(35, 45));
  EXPECT_EQ(Logged(child, WM_WINDOWPOSCHANGED).size(), 1u);

  ClearLog();
  // SWP_NOSIZE makes the call ignore both 99s, so the child goes to (0, 0) and stays 35 by 45.
  SetWindowPos(child, 0, 0, 0, 99, 99, SWP_NOSIZE | SWP_NOZORDER);  // a move only
  EXPECT_EQ(Messages(child, {WM_MOVE, WM_SIZE}), (std::vector<UINT>{WM_MOVE}));

  RECT r;
  GetWindowRect(child, &r);
  // In screen coordinates the child now starts at its parent's corner (100, 50), so right is 100 +
  // 35 = 135 and bottom is 50 + 45 = 95.
  EXPECT_EQ(r, (RECT{100, 50, 135, 95}));
  GetClientRect(child, &r);
  EXPECT_EQ(r, (RECT{0, 0, 35, 45}));
  POINT p{1, 2};
  ClientToScreen(child, &p);
  EXPECT_EQ(p, (POINT{101, 52}));
  // Parent and child share an origin after the move, so converting back through the parent returns
  // the starting point.
  ScreenToClient(top, &p);
  EXPECT_EQ(p, (POINT{1, 2}));
  POINT pts[2] = {{0, 0}, {5, 5}};
  MapWindowPoints(child, 0, pts, 2);
  EXPECT_EQ(pts[1], (POINT{105, 55}));
}

TEST_F(WindowsTest, PointLookupsSkipHiddenAndDisabledChildrenOnlyWhenTheyShould) {
  HWND top = Top(100, 100, 100, 100);
  HWND hidden = Child(top, 0, 0, 50, 50, WS_CHILD);
  HWND disabled = Child(top, 50, 0, 50, 50, WS_CHILD | WS_VISIBLE | WS_DISABLED);
  HWND plain = Child(top, 0, 50, 50, 50);
  // WindowFromPoint takes screen coordinates. With the parent at (100, 100), the point (110, 110)
  // is (10, 10) inside it, which falls on the hidden child.
  EXPECT_EQ(WindowFromPoint(POINT{110, 110}), top);  // hidden child skipped
  EXPECT_EQ(WindowFromPoint(POINT{160, 110}), top);  // disabled child skipped
  EXPECT_EQ(WindowFromPoint(POINT{110, 160}), plain);
  EXPECT_EQ(WindowFromPoint(POINT{10, 10}), 0u);
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{10, 10}), hidden);  // nothing is skipped here
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{60, 10}), disabled);
  // ChildWindowFromPoint takes the parent's client coordinates. A point inside the parent but on
  // no child gives the parent itself, and a point outside it gives 0.
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{60, 60}), top);
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{-1, 0}), 0u);
  EnableWindow(top, FALSE);
  // The same point found the enabled child before. Disabling the top-level window hides its whole
  // tree from this lookup.
  EXPECT_EQ(WindowFromPoint(POINT{110, 160}), 0u);
}

TEST_F(WindowsTest, VisibilityEnablingAndReparenting) {
  HWND a = Top(0, 0, 50, 50, WS_POPUP);
  HWND b = Top(0, 0, 50, 50);
  HWND child = Child(a, 0, 0, 10, 10);
  EXPECT_FALSE(IsWindowVisible(child));  // its parent is hidden
  // ShowWindow returns whether the window was visible before the call, not whether it succeeded,
  // so FALSE is right for the first show.
  EXPECT_FALSE(ShowWindow(a, SW_SHOW));
  EXPECT_TRUE(IsWindowVisible(child));
  EXPECT_TRUE(ShowWindow(a, SW_SHOW));  // was visible already

  ClearLog();
  EXPECT_FALSE(EnableWindow(child, FALSE));  // was enabled
  EXPECT_TRUE(EnableWindow(child, FALSE));   // was disabled: no second message
  EXPECT_TRUE(EnableWindow(child, TRUE));
  // Three calls give two messages, since only a real change of state is announced: wParam 0 for
  // disabling, then 1 for enabling.
  const auto enables = Logged(child, WM_ENABLE);
  ASSERT_EQ(enables.size(), 2u);
  EXPECT_EQ(enables[0].wParam, 0u);
  EXPECT_EQ(enables[1].wParam, 1u);

  EXPECT_EQ(SetParent(child, b), a);
  EXPECT_EQ(GetParent(child), b);
  EXPECT_TRUE(IsChild(b, child));
  EXPECT_FALSE(IsChild(a, child));
  EXPECT_EQ(SetParent(b, child), 0u);  // a window cannot go under its own child
  EXPECT_EQ(GetParent(a), 0u);
  EXPECT_EQ(GetAncestor(child, GA_ROOT), b);
}

TEST_F(WindowsTest, AWindowOfAnotherProcessIsNotOurs) {
  HWND top = Top(0, 0, 10, 10);
  DWORD pid = 0;
  EXPECT_EQ(GetWindowThreadProcessId(top, &pid), GetCurrentThreadId());
  EXPECT_EQ(pid, GetCurrentProcessId());
  ASSERT_TRUE(MarkWindowForeign(top, GetCurrentProcessId() + 1));
  GetWindowThreadProcessId(top, &pid);
  EXPECT_EQ(pid, GetCurrentProcessId() + 1);
  // A properly registered procedure is used so that the refusal can only come from the window's
  // foreign process, not from an unusable value such as 0.
  const WNDPROC other = RegisterWindowProcedure([](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
  EXPECT_EQ(SetWindowLongA(top, GWL_WNDPROC, static_cast<LONG>(other)), 0);
  EXPECT_NE(GetWindowLongA(top, GWL_WNDPROC), static_cast<LONG>(other));
  EXPECT_FALSE(DestroyWindow(top));
  EXPECT_TRUE(IsWindow(top));
  UnregisterWindowProcedure(other);
}

}  // namespace
