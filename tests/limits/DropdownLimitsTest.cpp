// A dropdown button with a hundred thousand items: adding them, finding
// them by key, opening the menu through the host's popup and choosing the
// last entry it shows, removing from the middle, and clearing.
#include <gtest/gtest.h>

#include "control/ZarvelEvents.h"
#include "host/forms/FormRenderer.h"
#include "items/DropDownItem.h"
#include "items/DropDownItems.h"
#include "platform/VirtualKeys.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/MenuWindow.h"
#include "platform/user/ModalLoop.h"
#include "tests/limits/LimitsFixture.h"
#include "tests/limits/Measurement.h"

namespace zarvel::test {
namespace {

using host::Variant;

constexpr int kItems = 100000;
// A menu shows entries 1 to 32767: what a menu position can hold.
constexpr int kMenuEntries = 32767;

class ChoiceLog : public ZarvelEvents {
 public:
  void DropdownItemClick(const std::shared_ptr<DropDownItem>& item) override { chosen = item; }
  std::shared_ptr<DropDownItem> chosen;
};

class DropdownLimitsTest : public LimitsFixture {
 protected:
  void SetUp() override {
    LimitsFixture::SetUp();
    z = AddZarvel("cmdMany", 10, 10, 75, 23);
    z->SetStyle(zvStyleDropdown);
    z->SetEvents(events);
    form_->Show();
    Pump();
    items = z->DropDownItems();
    Measurement measure(std::to_string(kItems) + " dropdown items: add");
    for (int i = 1; i <= kItems; ++i) items->Add("k" + std::to_string(i), "Item " + std::to_string(i));
  }

  std::shared_ptr<Zarvel> z;
  std::shared_ptr<DropDownItems> items;
  std::shared_ptr<ChoiceLog> events = std::make_shared<ChoiceLog>();
};

TEST_F(DropdownLimitsTest, ItemsAreFoundByKeyAndTheMenuShowsAllAPositionCanName) {
  {
    Measurement measure(std::to_string(kItems) + " dropdown items: find each by key");
    for (int i = 1; i <= kItems; ++i) ASSERT_EQ(items->Item(Variant("K" + std::to_string(i)))->Index(), i);
  }
  std::size_t shown = 0;
  win::SetModalLoopHook([&](win::HWND popup) {
    if (const win::MenuWindow* menu = win::MenuWindow::FromHandle(popup); menu && shown == 0) {
      shown = menu->Items().size();
      win::KeyDown(win::VK_END);  // the last entry
      win::KeyUp(win::VK_END);
      win::KeyDown(win::VK_RETURN);
      win::KeyUp(win::VK_RETURN);
    }
  });
  {
    Measurement measure(std::to_string(kItems) + " dropdown items: open the menu and choose the last entry");
    z->ShowDropdown();
    Pump();
  }
  win::SetModalLoopHook(nullptr);
  EXPECT_EQ(shown, static_cast<std::size_t>(kMenuEntries));  // entry 0 is hidden while items show
  ASSERT_NE(events->chosen, nullptr);
  EXPECT_EQ(events->chosen->Caption(), "Item " + std::to_string(kMenuEntries));
  EXPECT_EQ(ErrorBoxes(), "");
}

TEST_F(DropdownLimitsTest, RemovingFromTheMiddleKeepsPositionsAndKeysInStep) {
  constexpr int kRemovals = 500;
  {
    Measurement measure(std::to_string(kRemovals) + " removals from the middle of " + std::to_string(kItems));
    for (int n = 0; n < kRemovals; ++n) items->Remove(Variant(items->Count() / 2));
  }
  ASSERT_EQ(items->Count(), kItems - kRemovals);
  // The items behind the gap moved up by the number removed, and their keys followed.
  const int last = items->Count();
  EXPECT_EQ(items->Item(Variant(last))->Key(), "k" + std::to_string(kItems));
  EXPECT_EQ(items->Item(Variant("k" + std::to_string(kItems)))->Index(), last);
  EXPECT_EQ(items->Item(Variant(1))->Key(), "k1");
  {
    Measurement measure("clear " + std::to_string(last) + " items");
    items->Clear();
  }
  EXPECT_EQ(items->Count(), 0);
  EXPECT_FALSE(items->Exists(Variant("k1")));
  z->ShowDropdown();  // nothing visible: no menu
  EXPECT_EQ(events->chosen, nullptr);
  EXPECT_EQ(ErrorBoxes(), "");
}

}  // namespace
}  // namespace zarvel::test
