// The item collection as event sequences: adding with keys and positions,
// the vetoes, lookups by position and key, removing, moving and clearing.
#include <gtest/gtest.h>

#include "items/ItemErrors.h"
#include "platform/user/MessageBox.h"
#include "tests/items/ItemsFixture.h"

namespace zarvel::test {
namespace {

using host::Variant;

using DropDownItemsTest = ItemsFixture;

// Calls the collection and compares the order that results, the event lines in the fixture's log,
// and the error numbers. Adding and removing raise an event beforehand, which can cancel them, and
// another afterwards, while moving and clearing raise a single one. Two suites with parameters run
// the same steps over tables of lookups and moves. AddLetters gives each item a small letter as
// key and the capital as caption, and leaves the log empty; Order() joins the captions by
// position.
TEST_F(DropDownItemsTest, KeysAreTrimmedFiledInLowerCaseAndFoundInAnyCase) {
  const auto open = items->Add("  Open  ", "Open");
  EXPECT_EQ(open->Key(), "Open");
  EXPECT_EQ(items->Item(Variant("OPEN")), open);
  EXPECT_EQ(items->ItemIndex(Variant("open")), 1);
  EXPECT_EQ(ErrorOf([&] { items->Add("open"); }), items::kKeyNotUnique);
  EXPECT_EQ(ErrorOf([&] { items->Add("1st"); }), items::kInvalidKey);
  items->Add("", "no key");
  items->Add("", "no key either");
  EXPECT_EQ(items->Count(), 3);
  // The two refused keys left no line, so a key is checked before BeforeAdd is raised.
  EXPECT_EQ(log->lines, (std::vector<std::string>{"BeforeAdd Open", "OnAdd Open", "BeforeAdd no key", "OnAdd no key",
                                                  "BeforeAdd no key either", "OnAdd no key either"}));
}

TEST_F(DropDownItemsTest, ErrorsCarryTheirMessageAndSource) {
  try {
    items->Add("9");
    FAIL();
  } catch (const host::RuntimeError& e) {
    EXPECT_EQ(e.Description(), "Invalid Key");
    EXPECT_EQ(e.Source(), "ZarvelCtl.DropDownItems");
  }
  EXPECT_EQ(items->Count(), 0);
}

TEST_F(DropDownItemsTest, AddPlacesBeforeOrAfterAndAppendsForANameNoItemHas) {
  AddLetters("abc");
  items->Add("d", "D", true, true, false, false, Variant(""), Variant("a"));
  EXPECT_EQ(Order(), "DABC");
  // Position 2 is counted in DABC, so E lands behind A.
  items->Add("e", "E", true, true, false, false, Variant(""), Variant(""), Variant(2));
  EXPECT_EQ(Order(), "DAEBC");
  // A place that cannot be found is no error for Add, though it is for Move.
  items->Add("f", "F", true, true, false, false, Variant(""), Variant("missing"));
  EXPECT_EQ(Order(), "DAEBCF");
}

TEST_F(DropDownItemsTest, ACancelledAddChangesNothing) {
  log->cancelAdd = true;
  // A cancelled add returns null and raises no error, so callers have to check the result.
  EXPECT_EQ(items->Add("x", "X"), nullptr);
  EXPECT_EQ(items->Count(), 0);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"BeforeAdd X"}));
  log->cancelAdd = false;
  items->Add("x", "X");  // the key was never filed
  EXPECT_EQ(items->Count(), 1);
}

struct Lookup {
  // Also becomes the end of the test's name, so it must be unique and made of letters and digits.
  const char* what;
  Variant index;
  std::int32_t position;  // 0: no item
};

class DropDownItemsLookupTest : public ItemsFixture, public ::testing::WithParamInterface<Lookup> {};

// ItemIndex answers 0 and Exists false where Item raises an error. Text that reads as a number is
// taken as a position, so "3" finds the third item although no key is "3".
TEST_P(DropDownItemsLookupTest, ItemIndexItemAndExistsAgree) {
  AddLetters("abc");
  const Lookup& c = GetParam();
  EXPECT_EQ(items->ItemIndex(c.index), c.position);
  EXPECT_EQ(items->Exists(c.index), c.position != 0);
  if (c.position == 0) {
    EXPECT_EQ(ErrorOf([&] { items->Item(c.index); }), items::kIndexOutOfBounds);
  } else {
    EXPECT_EQ(items->Item(c.index)->Index(), c.position);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DropDownItemsLookupTest,
    ::testing::Values(Lookup{"Position", Variant(2), 2}, Lookup{"NumericText", Variant("3"), 3},
                      Lookup{"Key", Variant("B"), 2}, Lookup{"Zero", Variant(0), 0},
                      Lookup{"ZeroText", Variant("0"), 0}, Lookup{"PastTheEnd", Variant(4), 0},
                      Lookup{"Negative", Variant(-1), 0}, Lookup{"Empty", Variant(""), 0},
                      Lookup{"MissingKey", Variant("missing"), 0}, Lookup{"Nothing", Variant(), 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DropDownItemsTest, RemoveRenumbersAndTheRemovedItemKeepsItsIndex) {
  AddLetters("abc");
  const auto b = items->Item(Variant(2));
  items->Remove(Variant(2));
  EXPECT_EQ(Order(), "AC");
  // C moves up from 3 to 2, but the removed item is no longer renumbered and now shares its number
  // with C.
  EXPECT_EQ(b->Index(), 2);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"BeforeRemove B", "OnRemove 2"}));
  // A veto makes Remove return normally with the list unchanged; only an index that finds nothing
  // raises an error.
  log->cancelRemove = true;
  items->Remove(Variant("a"));
  EXPECT_EQ(Order(), "AC");
  EXPECT_EQ(ErrorOf([&] { items->Remove(Variant(7)); }), items::kIndexOutOfBounds);
}

struct MoveCase {
  const char* what;
  // Empty text in before or after stands for a place not given.
  Variant index, before, after;
  const char* order;
};

class DropDownItemsMoveTest : public ItemsFixture, public ::testing::WithParamInterface<MoveCase> {};

// The target is fixed while the item is still in the list. Moving A before position 3 of ABCD
// takes it out, leaving BCD, and puts it at place 3: BCAD. Towards the start nothing shifts in
// front of the target, so C before position 1 gives CABD.
TEST_P(DropDownItemsMoveTest, ResolvesPositionsBeforeTakingTheItemOut) {
  AddLetters("abcd");
  const MoveCase& c = GetParam();
  items->Move(c.index, c.before, c.after);
  EXPECT_EQ(Order(), c.order);
  // A move is one event, with no remove or add events around it, and it is raised even when the
  // item ends up where it was.
  EXPECT_EQ(log->lines, (std::vector<std::string>{"OnMove"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DropDownItemsMoveTest,
    ::testing::Values(
        // Towards the end it lands one place past the position named.
        MoveCase{"TowardsTheEnd", Variant(1), Variant(3), Variant(""), "BCAD"},
        MoveCase{"TowardsTheStart", Variant(3), Variant(1), Variant(""), "CABD"},
        MoveCase{"AfterTheLast", Variant("a"), Variant(""), Variant("d"), "BCDA"},
        MoveCase{"BeforeWins", Variant(4), Variant(2), Variant(1), "ADBC"},
        MoveCase{"OntoItself", Variant(2), Variant(2), Variant(""), "ABCD"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DropDownItemsTest, MovingNeedsAPlaceAndALoneItemStays) {
  AddLetters("ab");
  EXPECT_EQ(ErrorOf([&] { items->Move(Variant(2)); }), items::kIndexOutOfBounds);
  EXPECT_EQ(ErrorOf([&] { items->Move(Variant(5), Variant(1)); }), items::kIndexOutOfBounds);
  // Both moves failed before OnMove could be raised.
  EXPECT_TRUE(log->lines.empty());
  items->Clear();
  AddLetters("a");
  items->Move(Variant(1), Variant(1));
  EXPECT_EQ(Order(), "A");
  EXPECT_EQ(items->Item(Variant("a"))->Index(), 1);  // still filed under its key
}

TEST_F(DropDownItemsTest, ClearDropsEverythingWithOneEvent) {
  AddLetters("abc");
  items->Clear();
  EXPECT_EQ(items->Count(), 0);
  // The items go without BeforeRemove or OnRemove, so a listener that tracks single items must
  // handle OnClear as well.
  EXPECT_EQ(log->lines, (std::vector<std::string>{"OnClear"}));
  items->Add("a", "again");  // keys are free again
}

TEST_F(DropDownItemsTest, EnumeratesInPositionOrder) {
  AddLetters("abc");
  items->Move(Variant(3), Variant(1));
  auto e = items->NewEnum();
  std::string order;
  // Next fills v until the items run out; each v holds a plain object, which is cast back to an
  // item to read its caption.
  for (Variant v; e.Next(v);) order += std::dynamic_pointer_cast<DropDownItem>(v.Object())->Caption();
  EXPECT_EQ(order, "CAB");
}

TEST_F(DropDownItemsTest, AnUnexpectedFailureIsReportedWithTheArguments) {
  AddLetters("ab");
  // Has to start before the failure, so that the message box it brings up is recorded and can be
  // counted below.
  win::StartMessageBoxCapture();
  DropDownItems::FailNextOperation(5);
  // The caller gets 65535 and not the 5 passed in above; the details go into the message box.
  EXPECT_EQ(ErrorOf([&] { items->Remove(Variant(1)); }), 65535);
  win::StopMessageBoxCapture();
  // Must be an ASSERT, as the next check reads the first box and would run past the end of an
  // empty list.
  ASSERT_EQ(win::CapturedMessageBoxes().size(), 1u);
  EXPECT_NE(win::CapturedMessageBoxes()[0].text.find("Module: DropDownItems\r\nProcedure: Remove\r\n"),
            std::string::npos);
  EXPECT_EQ(items->Count(), 2);
  EXPECT_EQ(items->MemberDump(),
            "<pItems>\r\n<pItems[1]>{DropDownItem}</pItems[1]>\r\n<pItems[2]>{DropDownItem}</pItems[2]>\r\n"
            "</pItems>\r\n");
}

// Key k0 sits at position 1, so k99999 is at 100000. If checking each new key meant scanning all
// the earlier ones, the adds alone would need about 5 billion comparisons, so a slow lookup shows
// up here as a very long test.
TEST_F(DropDownItemsTest, AHundredThousandItemsAreFoundByKeyDirectly) {
  for (int i = 0; i < 100000; ++i) items->Add("k" + std::to_string(i), "item");
  EXPECT_EQ(items->ItemIndex(Variant("K99999")), 100000);
  EXPECT_EQ(items->Item(Variant("k50000"))->Index(), 50001);
}

}  // namespace
}  // namespace zarvel::test
