// The dropdown menu: opened by a click and chosen from with real input to
// the real popup, cancelled, empty of visible items, its entries' captions,
// check marks, greyed and bold entries, and where it opens for each style.
#include "items/DropDownItem.h"
#include "items/DropDownItems.h"
#include "platform/user/Clock.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/MenuWindow.h"
#include "platform/VirtualKeys.h"
#include "platform/user/Windows.h"
#include "tests/control/ZarvelFixture.h"
#include "tests/platform/user/ModalSteps.h"

namespace zarvel {
namespace {

using namespace win;

// Drives a dropdown button through its menu and compares the events it raises, and the menu's
// entries and position, with what is expected. The log records events in the order they arrive and
// can cancel the opening. Because an open menu runs its own modal loop, key presses and reading
// steps are queued in steps_ before the click or the ShowDropdown call that opens it; results are
// checked once that call has returned. HookCalls staying at 0 shows that no menu loop ran.
class DropdownLog : public ZarvelEvents {
 public:
  void Click() override { lines.push_back("Click"); }
  void Dropdown(bool& cancel) override {
    lines.push_back("Dropdown");
    cancel = cancelDropdown;
  }
  void DropdownItemClick(const std::shared_ptr<DropDownItem>& item) override {
    lines.push_back("DropdownItemClick " + item->Caption());
    chosen = item;
  }
  std::vector<std::string> lines;
  bool cancelDropdown = false;
  std::shared_ptr<DropDownItem> chosen;
};

// The defaulted comparison lets a whole menu be checked as one vector, including the number and
// order of its entries.
struct Entry {
  std::string text;
  bool grayed, checked, isDefault;
  bool operator==(const Entry&) const = default;
};

class ZarvelDropdownTest : public ZarvelFixture {
 protected:
  void SetUp() override {
    ZarvelFixture::SetUp();
    // After the fixture's set-up, which clears any modal-loop hook.
    steps_ = std::make_unique<test::ModalSteps>();
    z = AddZarvel("cmdMenu", 75, 23);
    z->SetStyle(zvStyleDropdown);
    z->SetEvents(events);
    form_->Show();
    Pump();
    // This is the control's own list, so items added or changed through it later appear in the
    // button's next menu.
    items = z->DropDownItems();
    items->Add("new", "New");
    items->Add("open", "Open");
    items->Add("save", "Save");
  }
  void ClickButton() {
    const POINT p = ScreenOf(*z, 20, 10);
    MouseMoveTo(p.x, p.y);
    MouseClick(MouseButton::Left);
    Pump();
  }
  // The open menu's entries, read while it is open.
  void ReadMenu() {
    steps_->Then([this](HWND popup) {
      const MenuWindow* menu = MenuWindow::FromHandle(popup);
      ASSERT_NE(menu, nullptr);
      for (const MenuItem& item : menu->Items()) {
        entries.push_back({item.text, item.IsGrayed(), item.IsChecked(), item.IsDefault()});
      }
      // The rectangle has to be taken here, since the popup's window is gone once the menu closes.
      GetWindowRect(popup, &placed);
      // Escape ends the modal loop without choosing anything, so that the call which opened the
      // menu can return.
      KeyDown(VK_ESCAPE);
      KeyUp(VK_ESCAPE);
    });
  }

  std::shared_ptr<Zarvel> z;
  std::shared_ptr<DropDownItems> items;
  std::shared_ptr<DropdownLog> events = std::make_shared<DropdownLog>();
  std::unique_ptr<test::ModalSteps> steps_;
  std::vector<Entry> entries;
  RECT placed{};
};

// The first Down selects New and the second Open, which is item 2 as the list counts from 1. The
// chosen pointer must be that same object. No Click is logged, and clicks are still held off after
// the menu has closed.
TEST_F(ZarvelDropdownTest, AClickOpensTheMenuAndTheChoiceIsTheItemAtThatPosition) {
  steps_->Keys({VK_DOWN, VK_DOWN, VK_RETURN});
  ClickButton();
  EXPECT_EQ(events->lines, (std::vector<std::string>{"Dropdown", "DropdownItemClick Open"}));
  EXPECT_EQ(events->chosen, items->Item(host::Variant(2)));
  EXPECT_TRUE(ZarvelTestAccess::DisallowClick(*z));
  EXPECT_FALSE(ZarvelTestAccess::MenuDown(*z));
}

TEST_F(ZarvelDropdownTest, ACancelledDropdownShowsNoMenuAndNoClick) {
  events->cancelDropdown = true;
  ClickButton();
  EXPECT_EQ(events->lines, (std::vector<std::string>{"Dropdown"}));
  EXPECT_EQ(steps_->HookCalls(), 0);
  // A cancelled opening does not start the wait that holds off further clicks.
  EXPECT_FALSE(ZarvelTestAccess::DisallowClick(*z));
}

// SetUp has already asked cmdMenu for its items, so a second button is needed to test one whose
// list was not requested.
TEST_F(ZarvelDropdownTest, WithoutItemsAskedForAClickDropsDownAndNothingElse) {
  auto plain = AddZarvel("cmdPlain", 75, 23);
  plain->SetStyle(zvStyleDropdown);
  plain->SetEvents(events);
  plain->ShowDropdown();
  EXPECT_EQ(steps_->HookCalls(), 0);
  EXPECT_FALSE(ZarvelTestAccess::DisallowClick(*plain));
}

// Three clicks give two Dropdown events: the second falls into the wait begun by the first and is
// dropped, and the third comes after the clock has moved on and the messages have been pumped.
TEST_F(ZarvelDropdownTest, NoVisibleItemMeansNoMenuButClicksStillWait) {
  for (int i = 1; i <= items->Count(); ++i) items->Item(host::Variant(i))->SetVisible(false);
  ClickButton();
  EXPECT_EQ(steps_->HookCalls(), 0);
  EXPECT_TRUE(ZarvelTestAccess::DisallowClick(*z));
  ClickButton();
  EXPECT_EQ(events->lines, (std::vector<std::string>{"Dropdown"}));
  Clock::Advance(100);
  Pump();
  ClickButton();
  EXPECT_EQ(events->lines, (std::vector<std::string>{"Dropdown", "Dropdown"}));
}

// New and Save are both made default, yet one entry ends up bold. The item added with a final
// false is left out of the menu altogether.
TEST_F(ZarvelDropdownTest, EntriesShowTheItemsAndTheLaterDefaultIsBold) {
  items->Item(host::Variant(1))->SetDefault(true);
  items->Item(host::Variant(2))->SetEnabled(false);
  items->Item(host::Variant(3))->SetChecked(true);
  items->Item(host::Variant(3))->SetDefault(true);
  items->Add("hidden", "Hidden", true, false);
  ReadMenu();
  z->ShowDropdown();
  EXPECT_EQ(entries, (std::vector<Entry>{{"New", false, false, false},
                                         {"Open", true, false, false},
                                         {"Save", false, true, true}}));
}

TEST_F(ZarvelDropdownTest, AGreyedEntryCannotBeChosen) {
  items->Item(host::Variant(1))->SetEnabled(false);
  items->Item(host::Variant(2))->SetEnabled(false);
  items->Item(host::Variant(3))->SetEnabled(false);
  // Return on a greyed entry leaves the menu open, so Escape is needed to close it.
  steps_->Keys({VK_DOWN, VK_RETURN, VK_ESCAPE});
  z->ShowDropdown();
  // An empty log also shows that ShowDropdown called from code raises no Dropdown event, unlike a
  // click.
  EXPECT_TRUE(events->lines.empty());
}

// On the 75 x 23 button, (0, 23) is directly below it and (75, 0) directly to its right.
struct PlaceCase {
  std::int32_t style;
  int dx, dy;  // the menu's top-left corner from the button's
};

class ZarvelDropdownPlaceTest : public ZarvelDropdownTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ZarvelDropdownPlaceTest, OpensBelowOrBesideTheButton) {
  z->SetStyle(GetParam().style);
  ReadMenu();
  z->ShowDropdown();  // a program may show it on any style
  const POINT corner = ScreenOf(*z, 0, 0);
  EXPECT_EQ(placed.left - corner.x, GetParam().dx);
  EXPECT_EQ(placed.top - corner.y, GetParam().dy);
}

INSTANTIATE_TEST_SUITE_P(Styles, ZarvelDropdownPlaceTest,
                         ::testing::Values(PlaceCase{zvStyleDropdown, 0, 23}, PlaceCase{zvStyleSplitDropdown, 0, 23},
                                           PlaceCase{zvStyleDropdownRight, 75, 0},
                                           PlaceCase{zvStyleStandard, 0, 23}));

}  // namespace
}  // namespace zarvel
