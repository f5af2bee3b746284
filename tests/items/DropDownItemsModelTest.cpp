// Seeded random sequences of adds, moves, removes, key changes and clears,
// checked against a plain reference model after every step. A failing
// seed replays alone: --gtest_filter='*Model*/<seed>'.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "fuzz/DropDownItemsModel.h"
#include "host/values/TextFold.h"
#include "items/ItemErrors.h"
#include "tests/items/ItemsFixture.h"

namespace zarvel::test {
namespace {

using host::Variant;

using Model = fuzz::DropDownItemsModel;

// Runs 40 seeds of 300 random steps, applying each change both to the real collection and to a
// plain list. For calls that can fail, the list first predicts the error, the real call is held to
// that prediction, and the list changes only when the call was due to succeed. Positions have to
// be resolved against the list before it changes, because both sides count them from the state
// before the step. Check then compares the two sides item by item.
class DropDownItemsModelTest : public ItemsFixture, public ::testing::WithParamInterface<int> {
 protected:
  void Check(const Model& model, const std::string& step) {
    ASSERT_EQ(items->Count(), model.Count()) << step;
    for (std::int32_t i = 1; i <= model.Count(); ++i) {
      const auto item = items->Item(Variant(i));
      ASSERT_EQ(item->Index(), i) << step;
      ASSERT_EQ(item->Caption(), model.entries[i - 1].caption) << step;
      ASSERT_TRUE(host::EqualsNoCase(item->Key(), model.entries[i - 1].key)) << step;
      if (!item->Key().empty()) {
        // A key must lead back to the very position it was read from, which catches lookups left
        // stale by a move or removal.
        ASSERT_EQ(items->ItemIndex(Variant(item->Key())), i) << step;
      }
    }
  }
};

TEST_P(DropDownItemsModelTest, FollowsTheReference) {
  std::mt19937 random(static_cast<unsigned>(GetParam()));
  // A plain remainder is used because the standard distributions may give other numbers on another
  // library, and a seed would then not replay the same steps.
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // Keys from a small pool, so that clashes happen; some in other letters.
  const std::vector<std::string> keys = {"", "", "a", "B", "c", "dd", "E", "f"};
  auto anyKey = [&] {
    std::string k = keys[pick(static_cast<int>(keys.size()))];
    // Flipping bit 0x20 switches the case of an ASCII letter, so "dd" becomes "Dd" and "B" becomes
    // "b".
    if (!k.empty() && pick(2)) k[0] = static_cast<char>(k[0] ^ 0x20);
    return k;
  };
  // An index argument: a position (maybe out of range), a key, or nothing.
  auto anyIndex = [&](const Model& m) -> Variant {
    switch (pick(3)) {
      case 0:
        // Gives 0 to Count + 1, so the places just outside either end come up too.
        return Variant(static_cast<std::int32_t>(pick(m.Count() + 2)));
      case 1:
        return Variant(anyKey());
      default:
        return Variant("");
    }
  };
  Model model;
  int serial = 0;
  for (int step = 0; step < 300; ++step) {
    // A fresh caption for each step lets Check tell apart items that have no key.
    const std::string caption = "i" + std::to_string(serial++);
    std::string what;
    // Adds take four cases in ten against two for removes, so the list tends to grow; a clear
    // comes about once in 40 steps.
    switch (pick(10)) {
      case 0:
      case 1:
      case 2:
      case 3: {
        const std::string key = anyKey();
        const Variant before = anyIndex(model), after = anyIndex(model);
        what = "Add " + key;
        // Empty keys may repeat, so only a key that already finds an item clashes.
        const bool clash = !key.empty() && model.Resolve(Variant(key)) != 0;
        const std::int32_t error =
            ErrorOf([&] { items->Add(key, caption, true, true, false, false, Variant(""), before, after); });
        ASSERT_EQ(error, clash ? items::kKeyNotUnique : 0) << what;
        if (!clash) model.Store({.key = key, .caption = caption}, model.Resolve(before), model.Resolve(after));
        break;
      }
      case 4:
      case 5: {
        const Variant index = anyIndex(model);
        what = "Remove " + host::CStr(index);
        const std::int32_t i = model.Resolve(index);
        ASSERT_EQ(ErrorOf([&] { items->Remove(index); }), i == 0 ? items::kIndexOutOfBounds : 0) << what;
        if (i != 0) model.Remove(i);
        break;
      }
      case 6:
      case 7: {
        const Variant index = anyIndex(model), before = anyIndex(model), after = anyIndex(model);
        what = "Move " + host::CStr(index) + " " + host::CStr(before) + " " + host::CStr(after);
        const std::int32_t i = model.Resolve(index);
        const std::int32_t b = model.Resolve(before), a = model.Resolve(after);
        // Add appends when neither place is found, but Move needs at least one of them.
        const bool fails = i == 0 || (b == 0 && a == 0);
        ASSERT_EQ(ErrorOf([&] { items->Move(index, before, after); }), fails ? items::kIndexOutOfBounds : 0) << what;
        if (!fails) model.Move(i, b, a);
        break;
      }
      case 8: {
        if (model.Count() == 0) break;
        const std::int32_t i = 1 + pick(model.Count());
        const std::string key = anyKey();
        what = "Key " + std::to_string(i) + " " + key;
        const std::string old = model.entries[i - 1].key;
        const std::int32_t other = model.Resolve(Variant(key));
        const bool same = host::EqualsNoCase(old, key);
        // An item may be given its own key again in any letter case, and that leaves its old
        // spelling in place.
        const bool clash = !same && other != 0 && other != i;
        ASSERT_EQ(ErrorOf([&] { items->Item(Variant(i))->SetKey(key); }), clash ? items::kKeyNotUnique : 0) << what;
        if (!same && !clash) model.entries[i - 1].key = key;
        break;
      }
      default:
        if (pick(4) == 0) {
          what = "Clear";
          items->Clear();
          model.entries.clear();
        }
        break;
    }
    Check(model, "step " + std::to_string(step) + ": " + what);
    // A failed ASSERT returns only from Check, so without this the loop would go on and report the
    // same mismatch at later steps.
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DropDownItemsModelTest, ::testing::Range(1, 41));

}  // namespace
}  // namespace zarvel::test
