// The ordered keyed collection: positions, keys, insertion, removal, enumeration, errors.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "host/values/Collection.h"
#include "tests/support/ExpectError.h"

namespace host {
namespace {

std::string Order(const Collection& c) {
  std::string s;
  for (const Variant& v : c) s += CStr(v);
  return s;
}

// A, B, C filed under the keys "ka", "kb", "kc".
Collection Abc() {
  Collection c;
  c.Add("A", "ka");
  c.Add("B", "kb");
  c.Add("C", "kc");
  return c;
}

TEST(Collection, AddsAtTheEndOrBeforeAndAfterByPositionOrKey) {
  Collection c = Abc();
  c.Add("x", Variant::Missing(), 1);                   // before position 1
  c.Add("y", Variant::Missing(), Variant::Missing(), "KC");  // after a key, any case
  c.Add("z", Variant::Missing(), "kb");                // before a key
  c.Add("w", Variant(), Variant(), 2.5);               // after position 2 (2.5 rounds to even)
  EXPECT_EQ(Order(c), "xAwzBCy");
  EXPECT_EQ(c.Count(), 7);
  // Keys follow their elements when others are inserted in front of them.
  EXPECT_EQ(CStr(c.Item("kb")), "B");
  EXPECT_EQ(c.PositionOf("KB"), 5);
  EXPECT_EQ(c.PositionOf("nope"), 0);
  EXPECT_EQ(*c.KeyAt(2), "ka");
  EXPECT_EQ(c.KeyAt(1), nullptr);
}

TEST(Collection, KeysAreUniqueWithoutRegardToCase) {
  Collection c;
  c.Add(1, "Open");
  EXPECT_EQ(CLng(c.Item("OPEN")), 1);
  EXPECT_EQ(*c.KeyAt(1), "Open");  // kept as given
  EXPECT_RUNTIME_ERROR(c.Add(2, "oPEN"), 457);
  c.Add(3, "\xC3\x89t\xC3\xA9");
  EXPECT_RUNTIME_ERROR(c.Add(4, "\xC3\xA9T\xC3\x89"), 457);
  EXPECT_EQ(c.Count(), 2);
  // Numeric text is a key, never a position.
  c.Add(5, "1");
  EXPECT_EQ(CLng(c.Item("1")), 5);
  EXPECT_EQ(CLng(c.Item(1)), 1);
  // An empty key is a key like any other; a very long one too.
  c.Add(6, "");
  EXPECT_RUNTIME_ERROR(c.Add(7, ""), 457);
  const std::string longKey(100000, 'k');
  c.Add(8, longKey);
  EXPECT_EQ(CLng(c.Item(longKey)), 8);
}

TEST(Collection, RemoveRenumbersAndDropsTheKey) {
  Collection c = Abc();
  c.Remove(2);
  EXPECT_EQ(Order(c), "AC");
  EXPECT_EQ(CStr(c.Item(2)), "C");
  EXPECT_EQ(CStr(c.Item("kc")), "C");
  c.Remove("KA");
  EXPECT_EQ(Order(c), "C");
  c.Add("B again", "kb");  // the removed key is free again
  EXPECT_EQ(c.PositionOf("kb"), 2);
  c.Clear();
  EXPECT_EQ(c.Count(), 0);
  c.Add("fresh", "kc");
  EXPECT_EQ(c.PositionOf("kc"), 1);
}

// Changes made one after another with no key looked up between them: the
// keys' positions are renumbered only at the next lookup, which must then
// find every key where its element is, and a duplicate must be refused
// even while the positions wait.
TEST(Collection, KeysStayWithTheirElementsThroughChangesInARow) {
  Collection c;
  for (int i = 0; i < 12; ++i) {
    if (i % 3 == 2) c.Add(std::string("u") + std::to_string(i));  // some elements have no key
    else c.Add(std::string("v") + std::to_string(i), "k" + std::to_string(i));
  }
  c.Remove(5);
  c.Remove(5);
  c.Add("end", "kend");                                  // at the end while positions wait
  c.Add("front", Variant::Missing(), 1);                 // shifts every element
  EXPECT_RUNTIME_ERROR(c.Add("again", "K3"), 457);        // refused while positions wait
  c.Remove(c.Count() - 1);                               // the last unkeyed element
  c.Add("mid", "kmid", Variant::Missing(), "k7");        // placed by a key: renumbers first
  c.Remove("k0");
  EXPECT_EQ(Order(c), "frontv1u2v3v6v7midu8v9v10end");
  for (int32_t position = 1; position <= c.Count(); ++position) {
    if (const std::string* key = c.KeyAt(position)) {
      EXPECT_EQ(c.PositionOf(*key), position) << *key;
      EXPECT_EQ(CStr(c.Item(*key)), CStr(c.Item(position))) << *key;
    }
  }
  EXPECT_EQ(c.PositionOf("k4"), 0);   // removed by position
  EXPECT_EQ(c.PositionOf("KEND"), c.Count());
}

TEST(Collection, ErrorsLeaveTheCollectionUnchanged) {
  Collection c = Abc();
  struct Case {
    const char* what;
    std::function<void()> call;
    int32_t error;
  };
  const Case cases[] = {
      {"Item(0)", [&] { c.Item(0); }, 9},
      {"Item(Count + 1)", [&] { c.Item(4); }, 9},
      {"Item(-1)", [&] { c.Item(-1); }, 9},
      {"Item(missing key)", [&] { c.Item("missing"); }, 5},
      {"Item(Null)", [&] { c.Item(Variant::Null()); }, 94},
      {"Item(huge)", [&] { c.Item(1e20); }, 6},
      {"Item(NaN)", [&] { c.Item(std::nan("")); }, 6},
      {"Item(object)", [&] { c.Item(Variant(std::make_shared<Collection>())); }, 438},
      {"Remove(0)", [&] { c.Remove(0); }, 9},
      {"Remove(missing key)", [&] { c.Remove("missing"); }, 5},
      {"Add with Before and After", [&] { c.Add("x", Variant::Missing(), 1, 2); }, 5},
      {"Add with a key that is not text", [&] { c.Add("x", 5); }, 13},
      {"Add before a bad position", [&] { c.Add("x", Variant::Missing(), 9); }, 9},
      {"Add after a missing key", [&] { c.Add("x", Variant::Missing(), Variant::Missing(), "nope"); }, 5},
      {"Add duplicate with a bad position", [&] { c.Add("x", "ka", 9); }, 457},
      {"KeyAt(0)", [&] { c.KeyAt(0); }, 9},
  };
  for (const Case& k : cases) {
    EXPECT_RUNTIME_ERROR(k.call(), k.error);
    EXPECT_EQ(Order(c), "ABC") << k.what;
  }
  Collection empty;
  EXPECT_RUNTIME_ERROR(empty.Item(1), 9);
  EXPECT_RUNTIME_ERROR(empty.Add("x", Variant::Missing(), 1), 9);
}

TEST(Collection, EnumeratorIsASnapshot) {
  Collection c = Abc();
  CollectionEnumerator e = c.NewEnum();
  c.Remove(1);
  c.Add("D");
  std::string seen;
  Variant item;
  while (e.Next(item)) seen += CStr(item);
  EXPECT_EQ(seen, "ABC");
  e.Reset();
  EXPECT_EQ(e.Skip(5), 3u);
  EXPECT_FALSE(e.Next(item));

  // Late-bound enumeration sees the current order.
  std::vector<Variant> items;
  EXPECT_TRUE(c.Enumerate(items));
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(CStr(items[2]), "D");
  EXPECT_EQ(TypeName(Variant(std::make_shared<Collection>())), "Collection");
}

}  // namespace
}  // namespace host
