// Popup menus: editing calls and their failure values, placement, tracking by
// mouse and keyboard (driven through the input synthesis from the modal
// loop's hook), the owner's notifications, and what an open menu looks like.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/display/Screenshot.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/system/LastError.h"
#include "platform/user/Clock.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/MenuTracker.h"
#include "platform/user/MenuWindow.h"
#include "platform/user/Menus.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/SystemColors.h"
#include "tests/platform/user/ModalSteps.h"
#include "tests/support/WindowTestSupport.h"

namespace {

using namespace win;
using zarvel::test::CountColour;
using zarvel::test::ModalSteps;
using zarvel::test::WindowFixture;

// One row for Build. A null text makes a separator, for which id and flags are ignored; flags has
// a default so that plain entries can be written as just a text and an id.
struct Entry {
  const char* text;  // null: a separator
  UINT id;
  UINT flags = 0;
};

// Appends the rows in order, so an entry's place in the list is its position in the menu. The
// append results are not checked here. The caller owns the returned menu and has to destroy it.
HMENU Build(std::initializer_list<Entry> entries) {
  const HMENU menu = CreatePopupMenu();
  for (const Entry& e : entries) {
    if (!e.text) AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    else AppendMenuA(menu, MF_STRING | e.flags, e.id, e.text);
  }
  return menu;
}

// ----------------------------------------------------------------------------
// Editing

TEST(MenuEditing, ItemsKeepOrderIdsAndState) {
  const HMENU menu = Build({{"&Open", 101}, {nullptr, 0}, {"&Close", 103, MF_GRAYED}});
  EXPECT_EQ(GetMenuItemCount(menu), 3);
  // With MF_BYCOMMAND the first number names the item to insert before and the later one is the
  // new item's id, so 102 lands between the separator and 103.
  EXPECT_TRUE(InsertMenuA(menu, 103, MF_BYCOMMAND | MF_CHECKED, 102, "&Save"));  // before "Close"
  EXPECT_TRUE(InsertMenuA(menu, 0, MF_BYPOSITION, 100, "&New"));
  EXPECT_TRUE(InsertMenuA(menu, 99, MF_BYPOSITION, 104, "E&xit"));  // past the end appends
  // The list began as 101, separator, 103. The insertions add 102 before 103, 100 at the front and
  // 104 at the end. The separator was appended with id 0 and reports it here.
  const UINT ids[] = {100, 101, 0, 102, 103, 104};
  ASSERT_EQ(GetMenuItemCount(menu), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(GetMenuItemID(menu, i), ids[i]) << i;

  EXPECT_EQ(GetMenuState(menu, 2, MF_BYPOSITION), MF_SEPARATOR);
  EXPECT_EQ(GetMenuState(menu, 102, MF_BYCOMMAND), MF_CHECKED);
  // Checking and enabling return the state before the call, so the first call reports the old
  // check mark. Only the repeated call proves that the mark was really cleared.
  EXPECT_EQ(CheckMenuItem(menu, 102, MF_UNCHECKED), MF_CHECKED);  // the previous state
  EXPECT_EQ(CheckMenuItem(menu, 102, MF_UNCHECKED), MF_UNCHECKED);
  EXPECT_EQ(EnableMenuItem(menu, 103, MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
  EXPECT_EQ(GetMenuState(menu, 103, MF_BYCOMMAND), 0u);

  // Position 1 is "&Open" with id 101. The replacement brings a new id as well, so the lookups
  // that follow must ask for 201.
  EXPECT_TRUE(ModifyMenuA(menu, 1, MF_BYPOSITION | MF_GRAYED, 201, "Re&open"));
  char text[32];
  // The returned length counts the ampersand but not the terminating NUL: "Re&open" gives 7.
  EXPECT_EQ(GetMenuStringA(menu, 201, text, sizeof text, MF_BYCOMMAND), 7);
  EXPECT_STREQ(text, "Re&open");
  EXPECT_EQ(GetMenuState(menu, 201, MF_BYCOMMAND), MF_GRAYED);

  // The last argument says how the item is named or reported: FALSE is by id, TRUE by position.
  // The order is now 100, 201, separator, 102, 103, 104, so id 102 and position 3 are the same
  // item, and position 4 below is id 103.
  EXPECT_TRUE(SetMenuDefaultItem(menu, 102, FALSE));
  EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), 102u);
  EXPECT_EQ(GetMenuDefaultItem(menu, TRUE, 0), 3u);
  EXPECT_TRUE(SetMenuDefaultItem(menu, 4, TRUE));  // moves, never two defaults
  EXPECT_EQ(GetMenuState(menu, 102, MF_BYCOMMAND) & MF_DEFAULT, 0u);
  // 0xFFFFFFFF as the item clears the default altogether, and the query then answers with the same
  // value for "none".
  EXPECT_TRUE(SetMenuDefaultItem(menu, 0xFFFFFFFF, FALSE));
  EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), 0xFFFFFFFFu);

  EXPECT_TRUE(DeleteMenu(menu, 2, MF_BYPOSITION));   // the separator
  EXPECT_TRUE(RemoveMenu(menu, 104, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuItemCount(menu), 4);
  // The id was removed two lines earlier, so this second attempt has to fail and set the error
  // code, with the count of 4 already checked.
  EXPECT_FALSE(RemoveMenu(menu, 104, MF_BYCOMMAND));
  EXPECT_EQ(GetLastError(), ERROR_MENU_ITEM_NOT_FOUND);
  EXPECT_TRUE(DestroyMenu(menu));
}

// Neither record sets cbSize, and the first read relies on a null dwTypeData, so this test depends
// on the record type's own initial values.
TEST(MenuEditing, ItemInfoWritesAndReadsTheMaskedMembers) {
  const HMENU menu = CreatePopupMenu();
  char caption[] = "&Properties";
  MENUITEMINFOA info;
  info.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_DATA;
  info.fType = MFT_RADIOCHECK;
  info.fState = MFS_CHECKED | MFS_DEFAULT;
  info.wID = 7;
  info.dwItemData = 0xBEEF;
  info.dwTypeData = caption;
  ASSERT_TRUE(InsertMenuItemA(menu, 0, TRUE, &info));

  MENUITEMINFOA out;
  out.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_DATA;
  // With no buffer the call still succeeds and puts the full text length in cch: "&Properties" is
  // 11 characters with its ampersand.
  EXPECT_TRUE(GetMenuItemInfoA(menu, 7, FALSE, &out));  // no buffer: the length
  EXPECT_EQ(out.cch, 11u);
  char small[5];
  out.dwTypeData = small;
  // cch goes in as the buffer's capacity and comes back as the characters copied. Five bytes hold
  // "&Pro" and the NUL, so it returns as 4.
  out.cch = sizeof small;
  EXPECT_TRUE(GetMenuItemInfoA(menu, 0, TRUE, &out));  // cut to the buffer, NUL-terminated
  EXPECT_STREQ(small, "&Pro");
  EXPECT_EQ(out.cch, 4u);
  EXPECT_EQ(out.fType, MFT_RADIOCHECK);
  EXPECT_EQ(out.fState, MFS_CHECKED | MFS_DEFAULT);
  EXPECT_EQ(out.wID, 7u);
  EXPECT_EQ(out.dwItemData, 0xBEEFu);

  // A copy of the record that was accepted above, so the size is the only thing wrong with it. The
  // count of 1 afterwards shows that neither failed insertion left an item behind.
  MENUITEMINFOA bad = info;
  bad.cbSize = 12;
  EXPECT_FALSE(InsertMenuItemA(menu, 0, TRUE, &bad));
  EXPECT_FALSE(InsertMenuItemA(menu, 0, TRUE, nullptr));
  EXPECT_EQ(GetMenuItemCount(menu), 1);
  DestroyMenu(menu);
}

TEST(MenuEditing, ItemInfoCallsTakeThePlatformsSizesAndTheRecordsOwn) {
  const HMENU menu = CreatePopupMenu();
  char caption[] = "Item";
  for (UINT size : {44u, 48u, static_cast<UINT>(sizeof(MENUITEMINFOA))}) {
    SCOPED_TRACE(size);
    MENUITEMINFOA info;
    info.cbSize = size;
    info.fMask = MIIM_STRING | MIIM_ID;
    info.wID = 5;
    info.dwTypeData = caption;
    ASSERT_TRUE(InsertMenuItemA(menu, 0, TRUE, &info));
    // The text pointer is still set, but the mask now names the id alone, so this call is asked to
    // change nothing else.
    info.fMask = MIIM_ID;
    info.wID = 6;
    EXPECT_TRUE(SetMenuItemInfoA(menu, 0, TRUE, &info));
    MENUITEMINFOA out;
    out.cbSize = size;
    out.fMask = MIIM_ID;
    EXPECT_TRUE(GetMenuItemInfoA(menu, 0, TRUE, &out));
    EXPECT_EQ(out.wID, 6u);
    // Empties the menu again, so that position 0 in the next round is the item inserted with that
    // round's size and not one left from this round.
    DeleteMenu(menu, 0, MF_BYPOSITION);
  }
  DestroyMenu(menu);
}

// Ownership of submenus: attaching one with MF_POPUP hands it to the parent. DeleteMenu and
// destroying the parent destroy it too, while RemoveMenu only detaches it and leaves the caller to
// destroy it.
TEST(MenuEditing, SubmenusDieWithDeleteOrTheirParentButNotWithRemove) {
  const HMENU parent = CreatePopupMenu();
  const HMENU kept = CreatePopupMenu(), deleted = CreatePopupMenu(), owned = CreatePopupMenu();
  AppendMenuA(owned, MF_STRING, 55, "Deep");
  EXPECT_TRUE(AppendMenuA(parent, MF_POPUP, kept, "Kept"));
  EXPECT_TRUE(AppendMenuA(parent, MF_POPUP, deleted, "Deleted"));
  EXPECT_TRUE(AppendMenuA(parent, MF_POPUP, owned, "Owned"));
  EXPECT_FALSE(AppendMenuA(parent, MF_POPUP, parent, "Self"));   // a menu is not its own submenu
  EXPECT_FALSE(AppendMenuA(parent, MF_POPUP, 0x7777, "Bogus"));
  // An entry that opens a submenu has no command id, so the query gives 0xFFFFFFFF, the same value
  // as a failure.
  EXPECT_EQ(GetMenuItemID(parent, 0), 0xFFFFFFFFu);
  EXPECT_EQ(GetSubMenu(parent, 2), owned);
  // For a submenu entry the state carries the submenu's item count in its second byte. "Owned"
  // holds the single entry "Deep", hence 1 shifted left by 8.
  EXPECT_EQ(GetMenuState(parent, 2, MF_BYPOSITION), (1u << 8) | MF_POPUP);
  EXPECT_EQ(CheckMenuItem(parent, 55, MF_CHECKED), MF_UNCHECKED);  // commands are found in submenus

  // Both failed appends added nothing, so the parent holds kept, deleted and owned. Removing
  // position 0 moves "Deleted" up into that position, which is why the next line uses 0 again.
  EXPECT_TRUE(RemoveMenu(parent, 0, MF_BYPOSITION));
  EXPECT_TRUE(DeleteMenu(parent, 0, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(kept));
  EXPECT_FALSE(IsMenu(deleted));
  EXPECT_TRUE(DestroyMenu(parent));
  EXPECT_FALSE(IsMenu(owned));
  EXPECT_FALSE(DestroyMenu(parent));
  // This menu was detached before the parent was destroyed, so it is still alive and must be
  // destroyed on its own.
  DestroyMenu(kept);
}

TEST(MenuEditing, InvalidHandlesFailWithThePlatformValues) {
  const HMENU destroyed = CreatePopupMenu();
  DestroyMenu(destroyed);
  const HMENU notAMenu = GetStockObject(0);  // a brush
  // Three ways for a handle to be wrong: null, a menu that no longer exists, and a live object of
  // another kind. Each has to give the same failure values.
  for (HMENU h : {HMENU{0}, destroyed, notAMenu}) {
    SCOPED_TRACE(h);
    // Cleared first, so that the error code read below can only come from the append and not from
    // an earlier call or round.
    SetLastError(0);
    EXPECT_FALSE(AppendMenuA(h, MF_STRING, 1, "x"));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_MENU_HANDLE);
    EXPECT_FALSE(InsertMenuA(h, 0, MF_BYPOSITION, 1, "x"));
    EXPECT_FALSE(ModifyMenuA(h, 0, MF_BYPOSITION, 1, "x"));
    EXPECT_FALSE(RemoveMenu(h, 0, MF_BYPOSITION));
    EXPECT_FALSE(DeleteMenu(h, 0, MF_BYPOSITION));
    EXPECT_FALSE(DestroyMenu(h));
    EXPECT_FALSE(IsMenu(h));
    // Failure is not signalled alike everywhere: the count and EnableMenuItem give -1, the check
    // and state queries 0xFFFFFFFF, and the others a plain FALSE.
    EXPECT_EQ(GetMenuItemCount(h), -1);
    EXPECT_EQ(CheckMenuItem(h, 0, MF_BYPOSITION | MF_CHECKED), 0xFFFFFFFFu);
    EXPECT_EQ(EnableMenuItem(h, 0, MF_BYPOSITION | MF_GRAYED), -1);
    EXPECT_FALSE(SetMenuDefaultItem(h, 0, TRUE));
    EXPECT_EQ(GetMenuState(h, 0, MF_BYPOSITION), 0xFFFFFFFFu);
    EXPECT_FALSE(TrackPopupMenu(h, TPM_RETURNCMD, 0, 0, 0, 0, nullptr));
  }
  EXPECT_TRUE(GetObjectType(notAMenu) != 0);  // the brush is untouched
}

// ----------------------------------------------------------------------------
// Placement

struct PlaceCase {
  // Describes the case in the failure message; it takes no part in the placement. The expected
  // rectangle is left, top, right, bottom on the screen.
  const char* what;
  POINT at;
  UINT flags;
  RECT expected;
};

class MenuPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MenuPlacement, KeepsTheMenuOnScreen) {
  const PlaceCase& c = GetParam();
  // Every case places a menu 100 wide and 50 high on a screen of 400 by 300, with no area to
  // avoid, so the point and the flags alone decide the result.
  EXPECT_EQ(MenuWindow::Place(SIZE{100, 50}, c.at, c.flags, nullptr, SIZE{400, 300}), c.expected) << c.what;
}

// Flipping comes before clamping. At x 350 the menu would end at 450, past 400, so it opens
// leftwards and spans 250 to 350. Right-aligned at x 30 it would begin at -70, so it is pushed to
// 0 to 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuPlacement,
    ::testing::Values(PlaceCase{"top-left corner at the point", {10, 20}, 0, {10, 20, 110, 70}},
                      PlaceCase{"right edge at the point", {150, 20}, TPM_RIGHTALIGN, {50, 20, 150, 70}},
                      PlaceCase{"bottom edge at the point", {10, 100}, TPM_BOTTOMALIGN, {10, 50, 110, 100}},
                      PlaceCase{"centred both ways", {200, 100}, TPM_CENTERALIGN | TPM_VCENTERALIGN, {150, 75, 250, 125}},
                      PlaceCase{"too far right: opens leftwards", {350, 20}, 0, {250, 20, 350, 70}},
                      PlaceCase{"too low: opens upwards", {10, 280}, 0, {10, 230, 110, 280}},
                      PlaceCase{"right-aligned past the left edge: clamped", {30, 0}, TPM_RIGHTALIGN, {0, 0, 100, 50}},
                      PlaceCase{"a point outside the screen: clamped", {-40, 900}, 0, {0, 250, 100, 300}}));

TEST(MenuPlacementExclude, AvoidsTheExcludedArea) {
  const RECT button{10, 10, 90, 40};
  // Placed plainly the menu would cover 10 to 110 by 20 to 70 and overlap the button. TPM_VERTICAL
  // keeps x and moves it down to the button's bottom at 40; without the flag y is kept and it
  // moves right to the button's edge at 90.
  EXPECT_EQ(MenuWindow::Place(SIZE{100, 50}, POINT{10, 20}, TPM_VERTICAL, &button, SIZE{400, 300}),
            (RECT{10, 40, 110, 90}));
  EXPECT_EQ(MenuWindow::Place(SIZE{100, 50}, POINT{10, 20}, 0, &button, SIZE{400, 300}), (RECT{90, 20, 190, 70}));
}

// ----------------------------------------------------------------------------
// Tracking

class MenuTracking : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // The owner is made anew for each test, so a test may disable or destroy it. The point where
    // Track opens menus, 120,120, lies inside it.
    owner_ = Top(100, 100, 300, 200);
    SetFocus(owner_);
  }

  // Screen centre of a row of the open popup.
  static POINT RowCentre(HWND popup, int index) {
    // Layout rows are relative to the popup's own corner, so the window's position is added to
    // reach screen coordinates. The popup must be open and the index within its rows; neither is
    // checked.
    RECT w;
    GetWindowRect(popup, &w);
    const RECT row = MenuWindow::FromHandle(popup)->Layout().Rows()[static_cast<std::size_t>(index)];
    return POINT{w.left + (row.left + row.right) / 2, w.top + (row.top + row.bottom) / 2};
  }
  // Track does not return until the menu closes, so everything meant to happen while it is open
  // has to be queued here beforehand.
  void Then(ModalSteps::Step step) { steps_.Then(std::move(step)); }
  void Keys(std::initializer_list<int> keys) { steps_.Keys(keys); }
  // The row's position is worked out inside the step, because the popup does not exist yet when
  // the click is queued.
  void ClickRow(int index) {
    Then([index](HWND p) {
      const POINT c = RowCentre(p, index);
      MouseMoveTo(c.x, c.y);
      MouseClick(MouseButton::Left);
    });
  }
  // With the default TPM_RETURNCMD the result is the chosen id, or 0 when nothing was chosen.
  // Without that flag it is only TRUE or FALSE.
  int Track(HMENU menu, UINT flags = TPM_RETURNCMD) { return TrackPopupMenu(menu, flags, 120, 120, 0, owner_, nullptr); }

  HWND owner_ = 0;
  // Holds the queued steps. Empty() tells a test whether all of them were used up, that is,
  // whether the menu stayed open long enough.
  ModalSteps steps_;
};

// The tests refer to these rows by position: 0 is Open, 1 the separator, 2 the grayed Save, 3 Save
// As and 4 Exit. Reordering them breaks the row numbers used below. The caller destroys the menu.
HMENU Sample() {
  return Build({{"&Open", 101}, {nullptr, 0}, {"&Save", 102, MF_GRAYED}, {"Save &As", 103}, {"E&xit", 104}});
}

TEST_F(MenuTracking, MouseChoosesTheEntryReleasedOn) {
  const HMENU menu = Sample();
  // Parks the pointer away from the place where the popup opens, so that it is not resting on a
  // row before the click.
  MouseMoveTo(5, 5);
  ClickRow(3);
  EXPECT_EQ(Track(menu), 103);
  EXPECT_FALSE(IsWindow(steps_.Popup()));  // the popup is gone once tracking returns
  EXPECT_EQ(GetCapture(), 0u);
  DestroyMenu(menu);
}

TEST_F(MenuTracking, GrayedEntriesAndSeparatorsCannotBeChosen) {
  const HMENU menu = Sample();
  ClickRow(2);  // grayed
  ClickRow(1);  // separator
  Then([](HWND p) { EXPECT_TRUE(IsWindowVisible(p)); });
  // "Save &As" answers to A, so the grayed entry is the only one with S. The menu has to stay open
  // for the Escape that follows.
  Keys({'S'});  // the grayed entry's access key
  Keys({VK_ESCAPE});
  EXPECT_EQ(Track(menu), 0);
  DestroyMenu(menu);
}

// One keyboard run: what names it in failure messages, keys are sent in order, and chosen is the
// id tracking must return, 0 for a dismissed menu.
struct KeyCase {
  const char* what;
  std::vector<int> keys;
  int chosen;
};

TEST_F(MenuTracking, KeyboardWalksChoosableEntries) {
  const KeyCase cases[] = {
      {"first Down highlights the first entry", {VK_DOWN, VK_RETURN}, 101},
      {"Down skips the separator and the grayed entry", {VK_DOWN, VK_DOWN, VK_RETURN}, 103},
      {"Up from nothing wraps to the last", {VK_UP, VK_RETURN}, 104},
      {"Down past the last wraps to the first", {VK_END, VK_DOWN, VK_RETURN}, 101},
      {"Enter with nothing highlighted chooses nothing", {VK_RETURN, VK_ESCAPE}, 0},
      {"an access key chooses at once", {'X'}, 104},
      {"Escape dismisses", {VK_DOWN, VK_ESCAPE}, 0},
      {"Alt dismisses", {VK_DOWN, VK_MENU}, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const HMENU menu = Sample();
    for (int vk : c.keys) Keys({vk});
    EXPECT_EQ(Track(menu), c.chosen);
    // Shows that no key closed the menu too early. For Enter with nothing highlighted the result 0
    // alone proves little; that the Escape was still used shows that Enter left the menu open.
    EXPECT_TRUE(steps_.Empty());
    // Drops whatever a failed case left over, so that its keys do not run in the next one.
    steps_.Clear();
    DestroyMenu(menu);
  }
}

TEST_F(MenuTracking, TheHighlightFollowsThePointerAndLeavesWithIt) {
  const HMENU menu = Sample();
  Then([](HWND p) {
    const POINT c = RowCentre(p, 3);
    MouseMoveTo(c.x, c.y);
  });
  // Each step checks the effect of the one before it: input made in a step is handled by the
  // menu's loop only after the step has returned.
  Then([](HWND p) {
    EXPECT_EQ(MenuWindow::FromHandle(p)->Hot(), 3);
    const POINT grayed = RowCentre(p, 2);
    MouseMoveTo(grayed.x, grayed.y);  // a grayed entry takes no highlight
  });
  Then([](HWND p) {
    EXPECT_EQ(MenuWindow::FromHandle(p)->Hot(), -1);
    KeyDown(VK_DOWN);
  });
  Then([](HWND p) {
    EXPECT_EQ(MenuWindow::FromHandle(p)->Hot(), 0);
    MouseMoveTo(380, 280);  // off the popup
  });
  Then([](HWND p) {
    EXPECT_EQ(MenuWindow::FromHandle(p)->Hot(), -1);
    KeyDown(VK_ESCAPE);
  });
  EXPECT_EQ(Track(menu), 0);
  EXPECT_TRUE(steps_.Empty());
  DestroyMenu(menu);
}

// "Open", "Recent" with a submenu of "First" and "Second", "Exit".
HMENU WithSubmenu() {
  const HMENU sub = Build({{"&First", 201}, {"&Second", 202}});
  const HMENU menu = Build({{"&Open", 101}});
  // The submenu's handle travels in the id argument. From here on the menu owns it, so callers
  // destroy the outer menu only.
  AppendMenuA(menu, MF_POPUP, sub, "&Recent");
  AppendMenuA(menu, MF_STRING, 104, "E&xit");
  return menu;
}

// Level 0 is the menu itself and level 1 the submenu opened from it. The result is 0 when no menu
// is tracking or no submenu is open.
HWND OpenSubmenu() { return MenuTracker::Current() ? MenuTracker::Current()->Popup(1) : 0; }

TEST_F(MenuTracking, ASubmenuOpensBesideItsEntryAndChoosesItsCommands) {
  const HMENU menu = WithSubmenu();
  ClearLog();
  Then([](HWND p) {
    const POINT c = RowCentre(p, 1);
    MouseMoveTo(c.x, c.y);  // resting on "Recent" opens it
  });
  Then([this, menu](HWND p) {
    const HWND sub = OpenSubmenu();
    // A failed ASSERT inside a step leaves that step only; tracking goes on with the next one.
    ASSERT_NE(sub, 0u);
    EXPECT_TRUE(IsWindowVisible(sub));
    RECT parent, child;
    GetWindowRect(p, &parent);
    GetWindowRect(sub, &child);
    EXPECT_EQ(child.left, parent.right);
    // Its first entry is level with the entry it opens from.
    const int parentRow = parent.top + MenuWindow::FromHandle(p)->Layout().Rows()[1].top;
    // The child window sits higher than the parent's row by the offset of its own first row, so
    // the rows line up and not the window edges.
    EXPECT_EQ(child.top + MenuWindow::FromHandle(sub)->Layout().Rows()[0].top, parentRow);
    const auto init = Logged(owner_, WM_INITMENUPOPUP);
    ASSERT_EQ(init.size(), 2u);  // the menu, then its submenu
    EXPECT_EQ(init[1].wParam, static_cast<WPARAM>(GetSubMenu(menu, 1)));
    // The low word of lParam is the position, in the parent menu, of the entry that opens the
    // submenu: "Recent" is at 1.
    EXPECT_EQ(LOWORD(static_cast<DWORD>(init[1].lParam)), 1);
    EXPECT_EQ(MenuWindow::FromHandle(p)->Hot(), 1);  // the parent entry stays highlighted
    const POINT c = RowCentre(p, 0);
    MouseMoveTo(c.x, c.y);  // another entry of the parent closes it
  });
  Then([](HWND p) {
    EXPECT_EQ(OpenSubmenu(), 0u);
    const POINT c = RowCentre(p, 1);
    MouseMoveTo(c.x, c.y);
  });
  Then([](HWND) {
    const HWND sub = OpenSubmenu();
    ASSERT_NE(sub, 0u);
    const POINT c = RowCentre(sub, 1);
    MouseMoveTo(c.x, c.y);
    MouseClick(MouseButton::Left);
  });
  EXPECT_EQ(Track(menu), 202);
  EXPECT_TRUE(steps_.Empty());
  DestroyMenu(menu);
}

TEST_F(MenuTracking, KeyboardOpensAndClosesSubmenus) {
  // Closing a submenu returns the highlight to "Recent", so the next Down reaches "Exit" and gives
  // 104. After R has opened the submenu, S is looked up inside it and chooses "Second", 202.
  const KeyCase cases[] = {
      {"Right opens with the first entry highlighted", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}, 202},
      {"Enter opens, Enter chooses", {VK_DOWN, VK_DOWN, VK_RETURN, VK_RETURN}, 201},
      {"an access key opens, the next chooses inside", {'R', 'S'}, 202},
      {"Left closes the submenu only", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT, VK_DOWN, VK_RETURN}, 104},
      {"Escape closes the submenu only", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_DOWN, VK_RETURN}, 104},
      {"Right on a plain entry does nothing", {VK_DOWN, VK_RIGHT, VK_RETURN}, 101},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const HMENU menu = WithSubmenu();
    for (int vk : c.keys) Keys({vk});
    EXPECT_EQ(Track(menu), c.chosen);
    EXPECT_TRUE(steps_.Empty());
    steps_.Clear();
    DestroyMenu(menu);
  }
}

TEST_F(MenuTracking, SharedAccessKeyStepsThroughItsEntries) {
  const HMENU menu = Build({{"&Copy", 1}, {"&Cut", 2}, {"&Paste", 3}});
  // C belongs to two entries, so it only moves the highlight: first to "Copy", then to "Cut".
  // Enter is needed to choose, unlike a key that belongs to a single entry.
  Keys({'C', 'C', VK_RETURN});
  EXPECT_EQ(Track(menu), 2);
  DestroyMenu(menu);
}

TEST_F(MenuTracking, PressOutsideDismissesAndIsNotPassedOn) {
  const HMENU menu = Sample();
  Then([](HWND) {
    MouseMoveTo(380, 280);  // over the owner, away from the popup
    MouseClick(MouseButton::Left);
  });
  ClearLog();
  EXPECT_EQ(Track(menu), 0);
  // Delivers what is still queued after tracking; without it the missing press and the arriving
  // release could not be told from messages not yet read.
  Pump();
  EXPECT_TRUE(Logged(owner_, WM_LBUTTONDOWN).empty());
  // Only the press is eaten: the release, left unread when the menu closed,
  // reaches the owner the menu held the capture for.
  EXPECT_EQ(Logged(owner_, WM_LBUTTONUP).size(), 1u);
  DestroyMenu(menu);
}

TEST_F(MenuTracking, ReleaseOfTheOpeningPressChoosesNothing) {
  const HMENU menu = Sample();
  // Opened at the pointer while the right button is held; released without moving.
  MouseMoveTo(120, 120);
  // The press is pumped through before the menu opens, so the menu sees only the release that
  // belongs to it.
  MouseDown(MouseButton::Right);
  Pump();
  Then([](HWND) { MouseUp(MouseButton::Right); });
  Then([](HWND p) { EXPECT_TRUE(IsWindowVisible(p)); });
  // With TPM_RIGHTBUTTON the right button chooses as well.
  Then([](HWND p) {
    const POINT c = RowCentre(p, 0);
    MouseMoveTo(c.x, c.y);
    MouseDown(MouseButton::Right);
    MouseUp(MouseButton::Right);
  });
  EXPECT_EQ(Track(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON), 101);
  DestroyMenu(menu);
}

TEST_F(MenuTracking, OwnerGetsWmCommandUnlessReturnCmdOrNoNotify) {
  struct Case {
    UINT flags;
    int result;
    bool command;
  };
  // Without TPM_RETURNCMD a choice returns TRUE and not the id, and this still holds when
  // TPM_NONOTIFY keeps the command from being sent.
  for (const Case& c : {Case{0, TRUE, true}, Case{TPM_RETURNCMD, 104, false}, Case{TPM_NONOTIFY, TRUE, false}}) {
    SCOPED_TRACE(c.flags);
    const HMENU menu = Sample();
    ClearLog();
    ClickRow(4);
    EXPECT_EQ(Track(menu, c.flags), c.result);
    const auto before = Logged(owner_, WM_COMMAND);
    EXPECT_TRUE(before.empty());  // posted: it arrives after tracking returns
    Pump();
    const auto commands = Logged(owner_, WM_COMMAND);
    ASSERT_EQ(commands.size(), c.command ? 1u : 0u);
    if (c.command) {
      EXPECT_EQ(commands[0].wParam, 104u);
    }
    // Returning the command suppresses WM_COMMAND only; the owner still gets these loop messages.
    // TPM_NONOTIFY silences all five.
    for (UINT note : {WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_ENTERIDLE, WM_EXITMENULOOP}) {
      EXPECT_EQ(Logged(owner_, note).empty(), (c.flags & TPM_NONOTIFY) != 0) << "message " << note;
    }
    DestroyMenu(menu);
  }
}

TEST_F(MenuTracking, TheOwnerPreparesTheMenuBeforeItShowsAndHearsWhenItWaits) {
  const HMENU menu = Sample();
  bool shownWhilePrepared = false;
  // Looks for a window of the menu class during both preparing messages. Finding one would mean
  // that the popup was created before the owner could change its entries.
  OnMessage(owner_, [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_INITMENU || msg == WM_INITMENUPOPUP)
      shownWhilePrepared = shownWhilePrepared || FindWindowA(MenuWindow::kClassName, nullptr) != 0;
    return std::nullopt;
  });
  ClearLog();
  std::size_t idles = 0;
  Then([&](HWND p) {
    EXPECT_EQ(Messages(owner_, {WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_ENTERIDLE}),
              (std::vector<UINT>{WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_ENTERIDLE}));
    const auto init = Logged(owner_, WM_INITMENU);
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].wParam, static_cast<WPARAM>(menu));
    const auto idle = Logged(owner_, WM_ENTERIDLE);
    ASSERT_FALSE(idle.empty());
    EXPECT_EQ(idle[0].wParam, MSGF_MENU);
    EXPECT_EQ(static_cast<HWND>(idle[0].lParam), p);  // the window showing the menu
    // Remembered so that the next step can ask for exactly one more idle message, whatever number
    // came before.
    idles = idle.size();
    KeyDown(VK_DOWN);
  });
  Then([&](HWND) {
    EXPECT_EQ(Logged(owner_, WM_ENTERIDLE).size(), idles + 1) << "idle again once the key was handled";
    KeyDown(VK_ESCAPE);
  });
  EXPECT_EQ(Track(menu), 0);
  EXPECT_TRUE(steps_.Empty());
  EXPECT_FALSE(shownWhilePrepared);
  DestroyMenu(menu);
}

TEST_F(MenuTracking, AnEmptyMenuFailsAndSelectsNothing) {
  for (bool emptiedByOwner : {false, true}) {
    SCOPED_TRACE(emptiedByOwner ? "emptied by the owner while it was prepared" : "empty from the start");
    const HMENU menu = emptiedByOwner ? Sample() : CreatePopupMenu();
    OnMessage(owner_, [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      // Deletes position 0 again and again, since the remaining entries move up each time. This
      // runs after tracking has begun but before a popup exists, so the emptiness has to be
      // checked again at that point.
      if (msg == WM_INITMENUPOPUP && emptiedByOwner)
        while (GetMenuItemCount(menu) > 0) DeleteMenu(menu, 0, MF_BYPOSITION);
      return std::nullopt;
    });
    ClearLog();
    EXPECT_EQ(Track(menu, 0), FALSE);
    EXPECT_EQ(steps_.HookCalls(), 0);  // nothing was shown
    EXPECT_TRUE(Logged(owner_, WM_MENUSELECT).empty());
    DestroyMenu(menu);
  }
}

TEST_F(MenuTracking, TheMenuHoldsTheCaptureForItsOwner) {
  HWND button = Child(owner_, 10, 10, 50, 20);
  HWND other = Top(400, 400, 20, 20, WS_POPUP);
  // Gives the capture to a child of the owner, so that opening the menu has to take it away. The
  // button must then hear of the loss exactly once, with the owner named as the new holder.
  SetCapture(button);  // pressed as the menu opens
  ClearLog();
  const HMENU menu = Sample();
  Then([&](HWND) {
    EXPECT_EQ(GetCapture(), owner_);
    // Refused attempts return 0 and not the current holder, and the window that never had the
    // capture gets no message about losing it.
    EXPECT_EQ(SetCapture(other), 0u);
    EXPECT_EQ(SetCapture(button), 0u);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), owner_) << "taken by nobody else while the menu tracks";
    KeyDown(VK_ESCAPE);
  });
  EXPECT_EQ(Track(menu), 0);
  EXPECT_TRUE(steps_.Empty());
  EXPECT_EQ(GetCapture(), 0u);
  const auto lost = Logged(button, WM_CAPTURECHANGED);
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_EQ(static_cast<HWND>(lost[0].lParam), owner_);
  EXPECT_TRUE(Logged(other, WM_CAPTURECHANGED).empty());
  DestroyMenu(menu);
}

TEST_F(MenuTracking, DisablingTheOwnerEndsItsMenu) {
  const HMENU menu = Sample();
  Then([this](HWND) { EnableWindow(owner_, FALSE); });  // WM_CANCELMODE's default ends the menu
  // This row would give 103 if the click still counted, so the result 0 shows that the cancelling
  // came first.
  ClickRow(3);                                          // too late to choose
  EXPECT_EQ(Track(menu), 0);
  EXPECT_EQ(GetCapture(), 0u);
  EnableWindow(owner_, TRUE);
  DestroyMenu(menu);
}

TEST_F(MenuTracking, FailsForBadOwnerEmptyMenuAndNesting) {
  const HMENU menu = Sample();
  SetLastError(0);
  EXPECT_FALSE(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, 0x4242, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  const HMENU empty = CreatePopupMenu();
  EXPECT_EQ(Track(empty), 0);
  EXPECT_EQ(steps_.HookCalls(), 0);  // nothing was shown
  // Only one menu may track at a time. The inner call fails at once and leaves the outer menu
  // open, so EndMenu is needed for the outer call to return.
  Then([this, menu](HWND) {
    EXPECT_FALSE(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner_, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_POPUP_ALREADY_ACTIVE);
    EndMenu();
  });
  EXPECT_EQ(Track(menu), 0);
  DestroyMenu(menu);
  DestroyMenu(empty);
}

TEST_F(MenuTracking, OwnerOrMenuDestroyedWhileOpenEndsTracking) {
  const HMENU menu = Sample();
  Then([menu](HWND) {
    DestroyMenu(menu);
    KeyDown(VK_DOWN);  // whatever comes next finds no menu
  });
  EXPECT_EQ(Track(menu), 0);
  EXPECT_FALSE(IsWindow(steps_.Popup()));

  const HMENU other = Sample();
  Then([this](HWND) {
    // The owner's handle is dead from here on, so this part has to stay last in the test. It uses
    // a menu of its own because the first was destroyed above.
    DestroyWindow(owner_);
    KeyDown(VK_RETURN);
  });
  EXPECT_EQ(Track(other), 0);
  EXPECT_FALSE(IsWindow(steps_.Popup()));
  EXPECT_TRUE(IsMenu(other));  // the menu outlives its owner
  DestroyMenu(other);
}

TEST_F(MenuTracking, TheProgramsOtherMessagesFlowWhileTheMenuIsOpen) {
  const HMENU menu = Sample();
  SetTimer(owner_, 7, 100, 0);
  ClearLog();
  // Moves the test clock past the 100 ms period once. The check waits for the next step, so that
  // the menu's loop can deliver the timer message in between.
  Then([](HWND) { Clock::Advance(150); });  // the timer falls due while the menu is open
  Then([this](HWND p) {
    EXPECT_EQ(Logged(owner_, WM_TIMER).size(), 1u);
    EXPECT_TRUE(IsWindowVisible(p));
    KillTimer(owner_, 7);
    KeyDown(VK_ESCAPE);
  });
  EXPECT_EQ(Track(menu), 0);
  EXPECT_TRUE(steps_.Empty());

  // A quit request ends the menu and is left for the program's own loop.
  Then([](HWND) { PostQuitMessage(3); });
  EXPECT_EQ(Track(menu), 0);
  MSG m;
  // GetMessageA returns 0 for a quit message alone, and wParam holds the exit code given to
  // PostQuitMessage.
  EXPECT_EQ(GetMessageA(&m, 0, 0, 0), 0);
  EXPECT_EQ(m.wParam, 3u);
  DestroyMenu(menu);
}

TEST_F(MenuTracking, WithoutInputTheMenuIsDismissed) {
  // Takes away the hook through which the queued steps run. Tracking then has to return by itself
  // and not wait for input that cannot come.
  SetModalLoopHook(nullptr);  // headless with nobody to answer
  const HMENU menu = Sample();
  EXPECT_EQ(Track(menu), 0);
  DestroyMenu(menu);
}

// ----------------------------------------------------------------------------
// Looks

int CountNot(HWND popup, const RECT& r, COLORREF background) {
  return Width(r) * Height(r) - CountColour(popup, r, background);
}

// Each pixel's distance from a colour: the largest and the mean of the
// channels' differences, summed over a rectangle by `measure`.
template <class Measure>
int SumOverPixels(HWND popup, const RECT& r, COLORREF colour, Measure measure) {
  auto surface = WindowSurface(popup);
  int sum = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const COLORREF c = ToColorRef(surface->Row(y)[x]);
      const int dr = std::abs(GetRValue(c) - GetRValue(colour)), dg = std::abs(GetGValue(c) - GetGValue(colour)),
                db = std::abs(GetBValue(c) - GetBValue(colour));
      // The measure gets the largest channel difference and the mean, divided as integers:
      // differences of 10, 0 and 1 give 10 and 3.
      sum += measure(std::max({dr, dg, db}), (dr + dg + db) / 3);
    }
  }
  return sum;
}

// Pixels within a few steps of a colour: the stems of antialiased text,
// which a stem not quite a pixel wide leaves short of the text colour.
int CountNear(HWND popup, const RECT& r, COLORREF colour) {
  // Counts a pixel when no channel is more than 24 away from the colour: 24 still counts, 25 does
  // not.
  return SumOverPixels(popup, r, colour, [](int largest, int) { return largest <= 24 ? 1 : 0; });
}

// How much ink a rectangle holds, as the pixels' distance from the
// background, so that a crisply drawn bold stem counts for its weight
// however few grey pixels fringe it.
int InkIn(HWND popup, const RECT& r, COLORREF background) {
  // Adds up the mean difference of each pixel, so a pixel that is 90, 60 and 30 away from the
  // background adds 60 and a background pixel adds nothing.
  return SumOverPixels(popup, r, background, [](int, int mean) { return mean; });
}

TEST_F(MenuTracking, LooksShowStateCheckDefaultAndHighlight) {
  // All captions read "Item", so a difference in ink comes from the style and not from the
  // letters. By row: 0 is highlighted, 1 checked in normal weight, 2 the default, 3 grayed, 4
  // underlined.
  const HMENU menu = Build({{"Item", 1}, {"Item", 2, MF_CHECKED}, {"Item", 3}, {"Item", 4, MF_GRAYED}, {"&Item", 5}});
  SetMenuDefaultItem(menu, 3, FALSE);
  Keys({VK_DOWN});  // highlights the first
  Then([](HWND p) {
    const MenuLayout& layout = MenuWindow::FromHandle(p)->Layout();
    const COLORREF menuColour = GetSysColor(COLOR_MENU);
    // The highlight fills the first row; its caption is in the highlight text colour.
    const RECT hot = layout.Rows()[0];
    EXPECT_GT(CountColour(p, hot, GetSysColor(COLOR_HIGHLIGHT)), Width(hot) * Height(hot) / 2);
    EXPECT_GT(CountNear(p, hot, GetSysColor(COLOR_HIGHLIGHTTEXT)), 0);
    // A check mark only in the checked row's gutter.
    EXPECT_EQ(CountNot(p, layout.GutterBox(2), menuColour), 0);
    EXPECT_GT(CountColour(p, layout.GutterBox(1), GetSysColor(COLOR_MENUTEXT)), 5);
    // The default entry is bold: more ink than the same caption in normal weight.
    const int normal = InkIn(p, layout.CaptionBox(1), menuColour);
    const int bold = InkIn(p, layout.CaptionBox(2), menuColour);
    // Asks for more than a fifth of extra ink: if the normal caption measured 500, the bold one
    // would have to exceed 600. This leaves room for small differences in drawing.
    EXPECT_GT(bold, normal + normal / 5);
    // Grayed text has no text-coloured pixel and some gray ones.
    EXPECT_EQ(CountColour(p, layout.CaptionBox(3), GetSysColor(COLOR_MENUTEXT)), 0);
    EXPECT_GT(CountColour(p, layout.CaptionBox(3), GetSysColor(COLOR_GRAYTEXT)), 0);
    // The access key is underlined: one more full-ink run below the caption of "&Item".
    EXPECT_GT(InkIn(p, layout.CaptionBox(4), menuColour), normal);
    KeyDown(VK_ESCAPE);
  });
  EXPECT_EQ(Track(menu), 0);
  DestroyMenu(menu);
}

TEST_F(MenuTracking, OpenMenuPicture) {
  const HMENU menu = Build({{"&Open\tCtrl+O", 1}, {"&Save\tCtrl+S", 2, MF_GRAYED}, {nullptr, 0},
                            {"Word &wrap", 3, MF_CHECKED}, {"&Properties", 4}, {"E&xit", 5}});
  SetMenuDefaultItem(menu, 4, FALSE);
  // Attached to the menu below, so the single DestroyMenu at the end covers both.
  const HMENU sub = CreatePopupMenu();
  AppendMenuA(sub, MF_STRING, 9, "Nested");
  AppendMenuA(menu, MF_POPUP, sub, "&More");
  const std::filesystem::path dir = std::filesystem::path(ZARVEL_TEST_OUTPUT_DIR) / "menus";
  std::filesystem::create_directories(dir);
  Keys({VK_DOWN});
  Then([&](HWND p) {
    // Only the writing of the picture is checked, not its contents; it is there to be looked at.
    EXPECT_TRUE(SaveWindowPng(p, (dir / "open-menu.png").string()));
    KeyDown(VK_ESCAPE);
  });
  EXPECT_EQ(Track(menu), 0);
  DestroyMenu(menu);
}

// ----------------------------------------------------------------------------
// Layout helpers

TEST(MenuLayoutKeys, AccessKeyIsTheCharacterAfterALoneAmpersand) {
  // The result is in upper case whatever the caption uses, and 0 means that there is no access
  // key.
  EXPECT_EQ(MenuLayout::AccessKey("&Open"), 'O');
  EXPECT_EQ(MenuLayout::AccessKey("Save &as"), 'A');
  // The doubled ampersand is skipped as a pair, so the D after it is no key and the search goes on
  // to the t of "tools".
  EXPECT_EQ(MenuLayout::AccessKey("R&&D &tools"), 'T');  // "&&" is a literal ampersand
  EXPECT_EQ(MenuLayout::AccessKey("Trailing&"), 0);
  EXPECT_EQ(MenuLayout::AccessKey("Open\t&X"), 0);  // the shortcut text has none
  EXPECT_EQ(MenuLayout::AccessKey(""), 0);
}

TEST(MenuLayoutKeys, NextFindsNothingWhenNoEntryIsChoosable) {
  std::vector<MenuItem> items(2);
  items[0].type = MFT_SEPARATOR;
  items[1].state = MFS_GRAYED;
  // Starting from -1 means that nothing is highlighted. The search wraps around, so it also has to
  // stop once it has passed every entry, and it must cope with an empty list in either direction.
  EXPECT_EQ(MenuLayout::Next(items, -1, +1), -1);
  EXPECT_EQ(MenuLayout::Next({}, -1, -1), -1);
}

}  // namespace
