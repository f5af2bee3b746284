// The dump of single values (every kind the host has) and of dump sections.
#include <gtest/gtest.h>

#include "errors/StateDump.h"
#include "errors/modvbQuarrinSupport.h"
#include "host/values/Collection.h"
#include "host/values/StdFont.h"
#include "tests/errors/DumpFakes.h"

namespace zarvel {
namespace {

using namespace testing_fakes;
using host::Variant;
using host::VariantArray;

VariantArray Longs(std::vector<host::ArrayBound> bounds) {
  VariantArray array(host::vbLong, std::move(bounds));
  return array;
}

struct Case {
  const char* what;
  std::string name;
  Variant value;
  std::string expected;
};

TEST(StateDump, EachKindOfValue) {
  auto items = std::make_shared<host::Collection>();
  items->Add(Variant("a"));
  items->Add(Variant("b"));
  auto nested = std::make_shared<host::Collection>();
  nested->Add(Variant(items));
  nested->Add(Variant::Nothing());

  VariantArray pattern = Longs({{0, 2}});
  for (int32_t i = 0; i <= 2; ++i) pattern.Set({i}, Variant(int32_t(10 + i)));

  const Case cases[] = {
      {"a Long field", "pIndex", Variant(int32_t(5)), "<pIndex>5</pIndex>\r\n"},
      {"NULs inside text", "pText", Variant(std::string("a\0b", 3)), "<pText>a{Null}b</pText>\r\n"},
      {"Booleans as the host writes them", "pEnabled", Variant(true), "<pEnabled>True</pEnabled>\r\n"},
      {"a double", "x", Variant(1.5), "<x>1.5</x>\r\n"},
      {"the tag stops at the first space", "x y z", Variant(int32_t(1)), "<x y z>1</x>\r\n"},
      {"values are not escaped", "s", Variant("<&>"), "<s><&></s>\r\n"},
      {"never assigned", "v", Variant(), "<v>{Empty}</v>\r\n"},
      {"null", "v", Variant::Null(), "<v>{Null}</v>\r\n"},
      {"a missing argument", "Before", Variant::Missing(), "<Before></Before>\r\n"},
      {"another error value", "v", Variant::Error(5), "<v>Error 5</v>\r\n"},
      {"Nothing", "pParent", Variant::Nothing(), "<pParent>{Nothing}</pParent>\r\n"},
      {"an object with no enumerator", "pFont", Variant(host::StdFont::Create()),
       "<pFont>{StdFont}</pFont>\r\n"},
      {"a non-dispatch object", "d", Variant(std::make_shared<FakeDataObject>()), "<d>{DataObject}</d>\r\n"},
      {"a record", "r", Variant::Record("RECT"), "<r>{UDT - RECT}</r>\r\n"},
      {"a collection counts from 1", "pItems", Variant(items),
       "<pItems>\r\n<pItems[1]>a</pItems[1]>\r\n<pItems[2]>b</pItems[2]>\r\n</pItems>\r\n"},
      {"a collection inside a collection", "c", Variant(nested),
       "<c>\r\n<c[1]>\r\n<c[1][1]>a</c[1][1]>\r\n<c[1][2]>b</c[1][2]>\r\n</c[1]>\r\n<c[2]>{Nothing}</c[2]>\r\n</c>\r\n"},
      {"an enumeration that fails", "c", Variant(std::make_shared<FailingCollection>()),
       "{Error 438 formatting for output}"},
      {"a one-dimensional array", "iPattern", Variant(pattern),
       "<iPattern>\r\n<iPattern Index=\"0\">10</iPattern>\r\n<iPattern Index=\"1\">11</iPattern>\r\n"
       "<iPattern Index=\"2\">12</iPattern>\r\n</iPattern>\r\n"},
      {"an array never sized", "a", Variant(VariantArray()), "<a>\r\n{UnInitialised Array}</a>\r\n"},
      {"an empty dimension", "a", Variant(Longs({{1, 0}})), "<a>\r\n</a>\r\n"},
      {"negative bounds, two dimensions, the first slowest", "m", Variant(Longs({{-1, 0}, {3, 4}})),
       "<m>\r\n<m Index=\"-1,3\">0</m>\r\n<m Index=\"-1,4\">0</m>\r\n<m Index=\"0,3\">0</m>\r\n"
       "<m Index=\"0,4\">0</m>\r\n</m>\r\n"},
      {"three dimensions", "t", Variant(Longs({{0, 0}, {0, 1}, {5, 5}})),
       "<t>\r\n<t Index=\"0,0,5\">0</t>\r\n<t Index=\"0,1,5\">0</t>\r\n</t>\r\n"},
      {"four dimensions are not followed", "q", Variant(Longs({{0, 0}, {0, 0}, {0, 0}, {0, 0}})),
       "<q>\r\n{Dump truncated at 3 dimensions}</q>\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(vbqnDumpVariable(c.name, c.value, 99), c.expected) << c.what;
}

TEST(StateDump, ArraysOfVariantsDumpEachElementByItsKind) {
  const VariantArray mixed = VariantArray::Of({Variant(), Variant("x"), Variant(VariantArray::Of({Variant(true)}))}, 1);
  EXPECT_EQ(vbqnDumpVariable("v", mixed),
            "<v>\r\n<v Index=\"1\">{Empty}</v>\r\n<v Index=\"2\">x</v>\r\n"
            "<v Index=\"3\">\r\n<v Index=\"3\" Index=\"0\">True</v>\r\n</v>\r\n</v>\r\n");
}

TEST(StateDump, ACollectionHoldingItselfIsNotFollowedTwice) {
  auto self = std::make_shared<host::Collection>();
  self->Add(Variant("a"));
  self->Add(Variant(self));
  EXPECT_EQ(vbqnDumpVariable("c", Variant(self)), "<c>\r\n<c[1]>a</c[1]>\r\n<c[2]>{Collection}</c[2]>\r\n</c>\r\n");
  self->Clear();  // break the cycle so the object is freed
}

TEST(StateDump, SectionsOfValuesAndFixedElements) {
  EXPECT_EQ(StateDump().Str(), "{None}");
  EXPECT_EQ(StateDump().FixedParameter("PropBag").Str(), "<PropBag>{Can't dump UDT parameters}</PropBag>");
  EXPECT_EQ(StateDump().Add("pKey", Variant("k")).Fixed("pParent").Add("pIndex", Variant(int32_t(2))).Str(),
            "<pKey>k</pKey>\r\n<pParent>{Cannot dump external UDTs}</pParent><pIndex>2</pIndex>\r\n");
  EXPECT_EQ(StateDump().Text("<a>1</a>\r\n").Text("<b>2</b>\r\n").Str(), "<a>1</a>\r\n<b>2</b>\r\n");
}

}  // namespace
}  // namespace zarvel
