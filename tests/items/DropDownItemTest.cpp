// One item: its change reports, its key, its moves and copies, and what it
// does once its collection has ended.
#include <gtest/gtest.h>

#include "items/ItemErrors.h"
#include "tests/items/ItemsFixture.h"

namespace zarvel::test {
namespace {

using host::Variant;

using DropDownItemTest = ItemsFixture;

// Drives single items through a small collection whose events the fixture's log keeps as text
// lines, so that a test can compare the exact sequence of reports. An item's setters report
// through the collection it belongs to, and its Move, Remove and Clone need that collection as
// well. Membership therefore decides what happens: a removed item still takes new values but
// reports nothing, and an item whose collection has ended raises an error from those three calls.
// AddLetters leaves the log empty, so the lines compared come from the test's own steps.
TEST_F(DropDownItemTest, ChangesAreReportedAndSameValuesAreNot) {
  AddLetters("ab");
  const auto a = items->Item(Variant(1));
  a->SetChecked(false);
  a->SetChecked(true);
  a->SetCaption("A");
  // The report comes after the value is stored, which is why its line already names the item
  // First.
  a->SetCaption("First");
  a->SetTag(Variant(7));
  // Tags are not compared with the old value, so the same 7 is reported twice, unlike a repeated
  // caption or check mark.
  a->SetTag(Variant(7));
  EXPECT_EQ(log->lines, (std::vector<std::string>{"PropertyChanged A Checked=True", "PropertyChanged First Caption=First",
                                                  "PropertyChanged First Tag=7", "PropertyChanged First Tag=7"}));
  EXPECT_EQ(a->Object(), items->Item(Variant(1)));
  EXPECT_EQ(a->Parent(), items);
}

TEST_F(DropDownItemTest, KeysChangeInPlace) {
  AddLetters("abc");
  const auto a = items->Item(Variant(1)), c = items->Item(Variant(3));
  a->SetKey("A");  // the same key in other letters: nothing at all
  EXPECT_EQ(a->Key(), "a");
  EXPECT_TRUE(log->lines.empty());
  // Clashes with the key b of the second item, as keys match in any letter case. Neither refused
  // change leaves a line in the log.
  EXPECT_EQ(ErrorOf([&] { a->SetKey("B"); }), items::kKeyNotUnique);
  EXPECT_EQ(ErrorOf([&] { a->SetKey("9lives"); }), items::kInvalidKey);
  a->SetKey("first");
  c->SetKey("last");
  EXPECT_EQ(Order(), "ABC");
  EXPECT_EQ(items->Item(Variant("FIRST")), a);
  EXPECT_EQ(items->Item(Variant("last")), c);
  EXPECT_FALSE(items->Exists(Variant("a")));
  // An empty key only takes away the lookup by name; the item keeps its place.
  c->SetKey("");
  EXPECT_EQ(Order(), "ABC");
  EXPECT_FALSE(items->Exists(Variant("last")));
  EXPECT_EQ(log->lines, (std::vector<std::string>{"PropertyChanged A Key=first", "PropertyChanged C Key=last",
                                                  "PropertyChanged C Key="}));
}

TEST_F(DropDownItemTest, MoveAndRemoveGoThroughTheCollection) {
  AddLetters("abcd");
  const auto a = items->Item(Variant(1));
  // After C, resolved before A is taken out: one place further, as for the collection's Move.
  a->Move(Variant(""), Variant("c"));
  // C stands at 3, so the target is place 4. Taking A out leaves BCD, and place 4 is then behind
  // D.
  EXPECT_EQ(Order(), "BCDA");
  // No item is called x and no second place is given, so there is nowhere to move to.
  EXPECT_EQ(ErrorOf([&] { a->Move(Variant("x")); }), items::kIndexOutOfBounds);
  a->Remove();
  EXPECT_EQ(Order(), "BCD");
  // The failed move adds no line, and the removal reports 4 because A stood last by then.
  EXPECT_EQ(log->lines, (std::vector<std::string>{"OnMove", "BeforeRemove A", "OnRemove 4"}));
}

TEST_F(DropDownItemTest, CloneCopiesCaptionFlagsAndTagThroughTheDestinationsProperties) {
  AddLetters("a");
  const auto a = items->Item(Variant(1));
  a->SetChecked(true);
  a->SetDefault(true);
  a->SetTag(Variant("t"));
  auto other = DropDownItems::Create();
  auto otherLog = std::make_shared<ItemsLog>();
  other->SetEvents(otherLog);
  const auto destination = other->Add("dest", "Dest", true, true, false, false, Variant(""));
  otherLog->lines.clear();
  a->Clone(destination);
  // The key stays behind because two items in one collection may not share it. The reports go to
  // the other log, since it is the destination's setters that run.
  EXPECT_EQ(destination->Key(), "dest");
  EXPECT_EQ(destination->Caption(), "A");
  EXPECT_EQ(otherLog->lines, (std::vector<std::string>{"PropertyChanged A Caption=A", "PropertyChanged A Checked=True",
                                                       "PropertyChanged A Default=True", "PropertyChanged A Tag=t"}));
  items->Clone(Variant("a"), destination);
  EXPECT_EQ(ErrorOf([&] { items->Clone(Variant(2), destination); }), items::kIndexOutOfBounds);
}

TEST_F(DropDownItemTest, ARemovedItemsChangesAreNotReportedAsAnotherItems) {
  AddLetters("ab");
  const auto a = items->Item(Variant(1));
  a->Remove();
  log->lines.clear();
  a->SetCaption("gone");  // position 1 is B's now
  EXPECT_TRUE(log->lines.empty());
}

TEST_F(DropDownItemTest, AKeyChangeTheStoreRefusesLeavesTheItemWhereItWas) {
  items->Add("-1", "A");  // a key that reads as a number is not found by its text
  items->Add("b", "B");
  items->Add("c", "C");
  const auto b = items->Item(Variant(2));
  // Any error will do here. The lookup takes -1 for a position and sees no clash, so the refusal
  // comes later, and by then the change must be undone completely: order, key and lookup are all
  // checked below.
  EXPECT_NE(ErrorOf([&] { b->SetKey("-1"); }), 0);
  EXPECT_EQ(Order(), "ABC");
  EXPECT_EQ(b->Key(), "b");
  EXPECT_EQ(items->Item(Variant("b")), b);
  EXPECT_EQ(items->Item(Variant("c"))->Index(), 3);
}

TEST_F(DropDownItemTest, ARemovedItemsKeyChangeLeavesTheCollectionAlone) {
  AddLetters("abc");
  const auto a = items->Item(Variant(1));
  a->Remove();
  a->SetKey("x");  // its old position is B's now
  EXPECT_EQ(a->Key(), "x");
  EXPECT_EQ(Order(), "BC");
  EXPECT_TRUE(items->Exists(Variant("b")));
  EXPECT_FALSE(items->Exists(Variant("x")));
}

TEST_F(DropDownItemTest, OutlivingItsCollection) {
  AddLetters("ab");
  std::shared_ptr<DropDownItem> kept = items->Item(Variant(2));
  // A weak pointer adds no owner, so it shows whether the reset below ended the collection.
  std::weak_ptr<DropDownItems> collection = items;
  items.reset();
  EXPECT_TRUE(collection.expired()) << "the item must not keep its collection alive";
  EXPECT_EQ(kept->Parent(), nullptr);
  EXPECT_EQ(kept->Index(), 2);
  kept->SetCaption("still here");  // nothing to tell
  kept->SetKey("renamed");         // nothing to check against either
  EXPECT_EQ(kept->Key(), "renamed");
  for (auto call : std::vector<std::function<void()>>{[&] { kept->Remove(); }, [&] { kept->Move(Variant(1)); },
                                                      [&] { kept->Clone(kept); }}) {
    try {
      call();
      // Reached only when the call raised nothing; it leaves the whole test, so the calls after it
      // are not tried.
      FAIL();
    } catch (const host::RuntimeError& e) {
      EXPECT_EQ(e.Number(), items::kNoParent);
      EXPECT_EQ(e.Description(), "Object has no Parent");
      EXPECT_EQ(e.Source(), "ZarvelCtl.DropDownItem");
    }
  }
}

TEST_F(DropDownItemTest, MemberDump) {
  AddLetters("a");
  const auto a = items->Item(Variant(1));
  // The text must match to the byte, including the missing line break between pParent and pTag.
  EXPECT_EQ(a->MemberDump(),
            "<pIndex>1</pIndex>\r\n<pCaption>A</pCaption>\r\n<pKey>a</pKey>\r\n<pEnabled>True</pEnabled>\r\n"
            "<pVisible>True</pVisible>\r\n<pChecked>False</pChecked>\r\n<pDefault>False</pDefault>\r\n"
            "<pParent>{Cannot dump external UDTs}</pParent><pTag></pTag>\r\n<iInitialised>True</iInitialised>\r\n");
}

}  // namespace
}  // namespace zarvel::test
