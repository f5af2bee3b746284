// The property bag: default omission, names without case, order, fonts as copies.
#include <gtest/gtest.h>

#include "host/values/Collection.h"
#include "host/persistence/PropertyBag.h"
#include "host/values/StdFont.h"
#include "tests/support/ExpectError.h"

namespace host {
namespace {

std::vector<std::string> Names(const PropertyBag& bag) {
  std::vector<std::string> names;
  for (const auto& e : bag.Entries()) names.push_back(e.name);
  return names;
}

TEST(PropertyBag, ValuesEqualToTheirDefaultAreLeftOut) {
  PropertyBag bag;
  bag.WriteProperty("BackStyle", 0, 1);             // differs: stored
  bag.WriteProperty("Style", 0, 0);                 // equal: left out
  bag.WriteProperty("MousePointer", int16_t{0}, 0); // 16-bit value, 32-bit default: equal
  bag.WriteProperty("Enabled", true, true);
  bag.WriteProperty("Caption", "", Variant());      // "" equals Empty
  bag.WriteProperty("Tag", "0", 0);                 // text is never the same as a number
  bag.WriteProperty("Nothing", Variant::Null(), Variant::Null());
  bag.WriteProperty("Always", 5);                   // no default given: always stored
  EXPECT_EQ(Names(bag), (std::vector<std::string>{"BackStyle", "Tag", "Always"}));
  EXPECT_EQ(CLng(bag.ReadProperty("BackStyle", 1)), 0);
  EXPECT_EQ(CLng(bag.ReadProperty("Style", 0)), 0);
  EXPECT_TRUE(bag.ReadProperty("Absent").IsEmpty());

  // Writing the default over a stored value drops it, so the default reads back.
  bag.WriteProperty("backstyle", 1, 1);
  EXPECT_FALSE(bag.Contains("BackStyle"));
  EXPECT_EQ(CLng(bag.ReadProperty("BackStyle", 1)), 1);
}

TEST(PropertyBag, NamesIgnoreCaseAndKeepTheirFirstPlace) {
  PropertyBag bag;
  bag.WriteProperty("Caption", "one", "");
  bag.WriteProperty("Style", 2, 0);
  bag.WriteProperty("CAPTION", "two", "");
  EXPECT_EQ(Names(bag), (std::vector<std::string>{"Caption", "Style"}));
  EXPECT_EQ(CStr(bag.ReadProperty("caption", "")), "two");
  EXPECT_EQ(VarType(bag.ReadProperty("style")), vbLong);  // the kind written is the kind read
  EXPECT_TRUE(bag.Remove("STYLE"));
  EXPECT_FALSE(bag.Remove("Style"));
}

TEST(PropertyBag, FontsAreStoredAndReadAsIndependentCopies) {
  PropertyBag bag;
  auto ambient = StdFont::Create();
  auto font = StdFont::Create();
  font->SetBold(true);
  bag.WriteProperty("Font", font, ambient);
  font->SetSize(40);  // changing the original afterwards does not reach the bag

  const Variant first = bag.ReadProperty("Font", ambient);
  auto read = std::dynamic_pointer_cast<StdFont>(first.Object());
  ASSERT_TRUE(read);
  EXPECT_NE(read, font);
  EXPECT_TRUE(read->Bold());
  EXPECT_EQ(read->SizePoints(), 8.25);
  read->SetItalic(true);  // nor does changing what was read
  auto again = std::dynamic_pointer_cast<StdFont>(bag.ReadProperty("Font").Object());
  EXPECT_FALSE(again->Italic());
  EXPECT_NE(again, read);

  // A font with the default's attributes is left out.
  bag.WriteProperty("Font", ambient->Clone(), ambient);
  EXPECT_FALSE(bag.Contains("Font"));
  EXPECT_EQ(bag.ReadProperty("Font", ambient).Object(), ambient);  // the default itself
}

TEST(PropertyBag, OtherObjectsAndArraysOfFonts) {
  PropertyBag bag;
  auto collection = std::make_shared<Collection>();
  bag.WriteProperty("Items", collection, Variant::Nothing());
  EXPECT_EQ(bag.ReadProperty("Items").Object(), collection);  // no copy offered: kept by reference
  bag.WriteProperty("None", Variant::Nothing(), Variant::Nothing());
  EXPECT_FALSE(bag.Contains("None"));

  auto font = StdFont::Create();
  bag.WriteProperty("Fonts", VariantArray::Of({font, 1}));
  font->SetName("Changed");
  const Variant fonts = bag.ReadProperty("Fonts");
  EXPECT_EQ(std::dynamic_pointer_cast<StdFont>(fonts.Array()->At({0}).Object())->Name(), "MS Sans Serif");
}

}  // namespace
}  // namespace host
