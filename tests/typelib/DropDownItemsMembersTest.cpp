// Every member of `_DropDownItems` and `_DropDownItem` reached late-bound,
// by name and by dispatch identifier: each row names a member, the
// arguments it is called with, and what the collection shows afterwards.
#include <gtest/gtest.h>

#include <functional>

#include "host/values/StdFont.h"
#include "items/DropDownItem.h"
#include "items/DropDownItems.h"
#include "tests/support/ExpectError.h"
#include "typelib/Interfaces.h"
#include "typelib/LateBound.h"

namespace zarvel::test {
namespace {

using host::Variant;
using typelib::LateBound;
namespace tl = typelib;

// A collection A, B, C keyed a, b, c, reached only late-bound.
class ItemsLateBound : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* key : {"a", "b", "c"}) {
      std::vector<Variant> args = {Variant(key), Variant(std::string(1, static_cast<char>(key[0] - 32)))};
      LateBound::Call(items_, "Add", args);
    }
  }
  std::string Order() const {
    std::string order;
    for (const Variant& item : LateBound::ForEach(items_)) order += host::CStr(LateBound::Get(item.Object(), "Caption"));
    return order;
  }
  host::ObjectRef Item(const Variant& index) {
    std::vector<Variant> args = {index};
    return LateBound::Get(items_, "Item", args).Object();
  }

  host::ObjectRef items_ = DropDownItems::Create();
};

struct CollectionCase {
  const char* member;
  std::vector<Variant> args;
  const char* order;   // the captions afterwards
  const char* result;  // the result's text form, or its type name for an object
};

std::string TextOf(const Variant& v) { return v.IsObject() ? host::TypeName(v) : host::CStr(v); }

class CollectionMembers : public ItemsLateBound, public ::testing::WithParamInterface<CollectionCase> {};

TEST_P(CollectionMembers, ByNameAndByDispId) {
  const CollectionCase& c = GetParam();
  const tl::MemberInfo& m = *tl::DropDownItemsInterface().Find(c.member);
  std::vector<Variant> byName = c.args;
  EXPECT_EQ(TextOf(LateBound::Get(items_, c.member, byName)), c.result);
  EXPECT_EQ(Order(), c.order);

  items_ = DropDownItems::Create();  // the same call by identifier, afresh
  SetUp();
  std::vector<Variant> byId = c.args;
  EXPECT_EQ(TextOf(LateBound::Invoke(items_, m.dispId, tl::DISPATCH_METHOD | tl::DISPATCH_PROPERTYGET, byId)),
            c.result);
  EXPECT_EQ(Order(), c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Members, CollectionMembers,
    ::testing::Values(
        CollectionCase{"Remove", {Variant("b")}, "AC", ""},
        // The enumerator object; its elements are checked through ForEach.
        CollectionCase{"NewEnum", {}, "ABC", "EnumVARIANT"},
        // After left out: Before alone; both left out is error 35600 (below).
        CollectionCase{"Move", {Variant(int32_t{3}), Variant(int32_t{1})}, "CAB", ""},
        CollectionCase{"Move", {Variant(int32_t{1}), Variant::Missing(), Variant("c")}, "BCA", ""},
        CollectionCase{"ItemIndex", {Variant("C")}, "ABC", "3"},
        CollectionCase{"Item", {Variant(int32_t{2})}, "ABC", "DropDownItem"},
        CollectionCase{"Exists", {Variant("zz")}, "ABC", "False"},
        CollectionCase{"Count", {}, "ABC", "3"},
        CollectionCase{"Clear", {}, "", ""},
        // Only Key and Caption given: enabled, visible, unchecked, at the end.
        CollectionCase{"Add", {Variant("d"), Variant("D")}, "ABCD", "DropDownItem"},
        CollectionCase{"Add", {Variant(""), Variant("Z"), Variant(true), Variant(true), Variant(false), Variant(false),
                               Variant(""), Variant("a")},
                       "ZABC", "DropDownItem"}),
    [](const auto& info) { return std::string(info.param.member) + std::to_string(info.index); });

TEST_F(ItemsLateBound, DefaultsOfAddAndTheDefaultMember) {
  const host::ObjectRef d = Item(Variant("b"));
  EXPECT_TRUE(host::CBool(LateBound::Get(d, "Enabled")));
  EXPECT_TRUE(host::CBool(LateBound::Get(d, "Visible")));
  EXPECT_FALSE(host::CBool(LateBound::Get(d, "Checked")));
  EXPECT_EQ(host::CStr(LateBound::Get(d, "Tag")), "");
  // Item is the default member (identifier 0).
  std::vector<Variant> args = {Variant(int32_t{2})};
  EXPECT_EQ(LateBound::Invoke(items_, tl::DISPID_VALUE, tl::DISPATCH_PROPERTYGET, args).Object(), d);
}

TEST_F(ItemsLateBound, CloneWritesThroughTheDestination) {
  LateBound::Let(Item(Variant("a")), "Checked", Variant(true));
  std::vector<Variant> args = {Variant("a"), Variant(Item(Variant("c")))};
  LateBound::Call(items_, "Clone", args);
  EXPECT_EQ(args[1].Object(), Item(Variant("c")));  // by reference, the same object back
  EXPECT_EQ(host::CStr(LateBound::Get(Item(Variant(int32_t{3})), "Caption")), "A");
  EXPECT_TRUE(host::CBool(LateBound::Get(Item(Variant(int32_t{3})), "Checked")));
}

TEST_F(ItemsLateBound, CollectionErrorsReachTheCaller) {
  std::vector<Variant> noBeforeOrAfter = {Variant(int32_t{2})};
  EXPECT_RUNTIME_ERROR(LateBound::Call(items_, "Move", noBeforeOrAfter), 35600);
  std::vector<Variant> duplicate = {Variant("A")};
  EXPECT_RUNTIME_ERROR(LateBound::Call(items_, "Add", duplicate), 35602);
  std::vector<Variant> missing = {Variant("missing")};
  EXPECT_RUNTIME_ERROR(LateBound::Get(items_, "Item", missing), 35600);
}

// ---- _DropDownItem ----

struct ItemCase {
  const char* member;
  std::vector<Variant> args;  // for a property: the value written
  const char* order;
  const char* after;  // what the member reads afterwards (properties), or its result
};

class ItemMembers : public ItemsLateBound, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ItemMembers, ByNameAndByDispId) {
  const ItemCase& c = GetParam();
  const tl::MemberInfo& m = *tl::DropDownItemInterface().Find(c.member);
  for (const bool byId : {false, true}) {
    items_ = DropDownItems::Create();
    SetUp();
    const host::ObjectRef b = Item(Variant("b"));
    std::vector<Variant> args = c.args;
    Variant result;
    if (m.kind == tl::MemberKind::Property) {
      byId ? (void)LateBound::Invoke(b, m.dispId, tl::DISPATCH_PROPERTYPUT, args)
           : LateBound::Let(b, c.member, args[0]);
      result = byId ? LateBound::Invoke(b, m.dispId, tl::DISPATCH_PROPERTYGET) : LateBound::Get(b, c.member);
    } else {
      result = byId ? LateBound::Invoke(b, m.dispId, tl::DISPATCH_METHOD | tl::DISPATCH_PROPERTYGET, args)
                    : LateBound::Get(b, c.member, args);
    }
    EXPECT_EQ(TextOf(result), c.after) << (byId ? "by identifier" : "by name");
    EXPECT_EQ(Order(), c.order) << (byId ? "by identifier" : "by name");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Members, ItemMembers,
    ::testing::Values(ItemCase{"Default", {Variant(true)}, "ABC", "True"},
                      ItemCase{"Checked", {Variant(true)}, "ABC", "True"},
                      ItemCase{"Visible", {Variant(false)}, "ABC", "False"},
                      ItemCase{"Enabled", {Variant(false)}, "ABC", "False"},
                      ItemCase{"Caption", {Variant("X")}, "AXC", "X"},
                      ItemCase{"Tag", {Variant(int32_t{7})}, "ABC", "7"},
                      ItemCase{"Remove", {}, "AC", ""},
                      ItemCase{"Parent", {}, "ABC", "DropDownItems"},
                      ItemCase{"Object", {}, "ABC", "DropDownItem"},
                      ItemCase{"Move", {Variant::Missing(), Variant("c")}, "ACB", ""},
                      ItemCase{"Key", {Variant("Bee")}, "ABC", "Bee"},
                      ItemCase{"Index", {}, "ABC", "2"}),
    [](const auto& info) { return std::string(info.param.member); });

TEST_F(ItemsLateBound, ItemCloneAndAnObjectTag) {
  const host::ObjectRef b = Item(Variant("b"));
  // Not the collection itself: an item holding its collection would keep
  // both alive.
  const auto tag = host::StdFont::Create();
  LateBound::Set(b, "Tag", Variant(tag));
  EXPECT_EQ(LateBound::Get(b, "Tag").Object(), tag);

  std::vector<Variant> destination = {Variant(Item(Variant("c")))};
  LateBound::Call(b, "Clone", destination);
  EXPECT_EQ(Order(), "ABB");
  EXPECT_EQ(LateBound::Get(destination[0].Object(), "Tag").Object(), tag);
  EXPECT_EQ(host::CStr(LateBound::Get(destination[0].Object(), "Key")), "c");  // the key stays
  // A collection where an item is expected does not convert.
  std::vector<Variant> wrong = {Variant(items_)};
  EXPECT_RUNTIME_ERROR(LateBound::Call(b, "Clone", wrong), 13);
}

}  // namespace
}  // namespace zarvel::test
