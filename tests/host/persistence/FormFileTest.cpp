// Form files: what a document saves, that loading gives it back kind for
// kind, and that saving again gives the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "host/persistence/FormFile.h"
#include "host/values/StdFont.h"
#include "host/values/VariantArray.h"
#include "tests/host/persistence/FormFileFixtures.h"

namespace host {
namespace {

using formtest::FreshFolder;
using formtest::MakePicture;
using formtest::PicturePixels;
using formtest::ReadFile;

// Exercises the form file code from both ends: text produced from documents built in memory, and
// text parsed back into documents. Most value checks go through RoundTrip, which puts a single
// property in a bag, renders the document as text and parses that text without touching the disk,
// and a parameterised suite repeats this over a table of values. Fonts and pictures come back as
// new objects, so they are compared by attributes or pixels and never by pointer. Two tests are
// tied to literal JSON instead, one for what saving writes and one for what loading accepts.
std::vector<std::string> Names(const PropertyBag& bag) {
  std::vector<std::string> names;
  for (const auto& e : bag.Entries()) names.push_back(e.name);
  return names;
}

// The value a bag holding only `value` gives back after a save and a load.
Variant RoundTrip(const Variant& value) {
  FormDocument document;
  // No default is passed, so the bag stores the value whatever it is; with a default, an equal
  // value would be left out and never reach the text.
  document.properties.WriteProperty("Value", value);
  const FormDocument loaded = ParseFormFile(FormFileText(document), "kinds.json");
  // A property lost on the way would read back as Empty, which fails the comparison for values of
  // other kinds.
  return loaded.properties.ReadProperty("Value");
}

TEST(FormFile, ThreeControlsSaveLoadAndSaveAgainByteIdentical) {
  const auto folder = FreshFolder();
  const std::string first = (folder / "about.form.json").string();
  const std::string second = (folder / "again.form.json").string();
  SaveFormFile(formtest::ThreeControlForm(), first);
  const FormDocument loaded = LoadFormFile(first);
  SaveFormFile(loaded, second);
  const std::string bytes = ReadFile(first);
  EXPECT_EQ(bytes, ReadFile(second));
  // A third pass, this time through FormFileText, also ties the in-memory text to the exact bytes
  // SaveFormFile puts on disk.
  EXPECT_EQ(bytes, FormFileText(LoadFormFile(second), second));

  // What was loaded is what was saved.
  EXPECT_EQ(loaded.name, "frmAbout");
  EXPECT_EQ(loaded.bounds, (FormBounds{100, 80, 360, 240}));
  // Vectors compare element by element, so the order of the properties is checked as well as their
  // names.
  EXPECT_EQ(Names(loaded.properties), (std::vector<std::string>{"Caption", "BackColor", "Font"}));
  ASSERT_EQ(loaded.controls.size(), 3u);
  // The different letter case is deliberate: controls are found without regard to case.
  const FormControl* label = loaded.FindControl("LBLTITLE");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->type, "Label");
  EXPECT_EQ(label->bounds, (FormBounds{8, 8, 200, 17}));
  EXPECT_EQ(label->tabIndex, 0);
  EXPECT_EQ(Names(label->properties), (std::vector<std::string>{"Caption", "Font", "ForeColor", "WordWrap"}));
  // The cast gives null if the property holds anything but a StdFont, and the assertion below
  // stops the test before the pointer is used.
  auto font = std::dynamic_pointer_cast<StdFont>(label->properties.ReadProperty("Font").Object());
  ASSERT_TRUE(font);
  EXPECT_TRUE(font->Bold());
  // Currency counts ten-thousandths, so 97500 is 9.75 points.
  EXPECT_EQ(font->Size(), Currency::FromScaled(97500));
  EXPECT_EQ(loaded.controls[1].name, "cmdOK");
  EXPECT_EQ(loaded.controls[2].tabIndex, 2);
  EXPECT_EQ(loaded.FindControl("nothere"), nullptr);
}

TEST(FormFile, TheTextIsReadableJsonInAFixedOrder) {
  FormDocument document;
  // Only the name is set; the bounds keep their initial values, which is where 0, 0, 320 and 240
  // in the expected text come from.
  document.name = "frmMain";
  document.properties.WriteProperty("Caption", "Main");
  FormControl button{"CommandButton", "cmdGo", {1, 2, 3, 4}, 0, {}};
  button.properties.WriteProperty("Caption", "Go");
  // The C++ type picks the kind. A 16-bit value is written inside an object naming its kind, while
  // the caption is written as a bare string.
  button.properties.WriteProperty("MousePointer", int16_t{99});
  // Widened to double, 0.1f is 0.10000000149011612; the text must hold the short form that still
  // reads back as the same float.
  button.properties.WriteProperty("Ratio", 0.1f);
  document.controls.push_back(button);
  // The comparison is exact, so indentation, member order and the newline after the last brace are
  // all part of the format. A change to any of them breaks this test.
  EXPECT_EQ(FormFileText(document), R"({
  "version": 1,
  "form": {
    "name": "frmMain",
    "left": 0,
    "top": 0,
    "width": 320,
    "height": 240,
    "properties": {
      "Caption": "Main"
    }
  },
  "controls": [
    {
      "type": "CommandButton",
      "name": "cmdGo",
      "left": 1,
      "top": 2,
      "width": 3,
      "height": 4,
      "tabIndex": 0,
      "properties": {
        "Caption": "Go",
        "MousePointer": {
          "Integer": 99
        },
        "Ratio": {
          "Single": 0.1
        }
      }
    }
  ]
}
)");
}

// The text in `what` becomes the end of the test's name, so it must be unique in the table and use
// only letters, digits and underscores.
struct KindCase {
  const char* what;
  Variant value;
};

class FormFileKinds : public ::testing::TestWithParam<KindCase> {};

// The kind is checked apart from the value, so a 16-bit 2 that came back as a 32-bit 2 would fail
// even if the two compare equal.
TEST_P(FormFileKinds, ComeBackAsTheSameKindAndValue) {
  const Variant& value = GetParam().value;
  const Variant back = RoundTrip(value);
  EXPECT_EQ(VarType(back), VarType(value));
  EXPECT_EQ(TypeName(back), TypeName(value));
  EXPECT_TRUE(SameValue(back, value)) << back << " after saving " << value;
}

VariantArray LongGrid() {
  // Two dimensions, negative bounds: the first index varies fastest in the file.
  VariantArray grid(vbLong, {{-1, 1}, {5, 6}});
  // Each of the six elements gets its own number: {-1, 5} is 1000, {0, 5} is 2000, {1, 5} is 3000
  // and {-1, 6} is 4000. Swapped indexes or shifted bounds therefore show up as a wrong value.
  int32_t n = 0;
  for (int32_t j = 5; j <= 6; ++j)
    for (int32_t i = -1; i <= 1; ++i) grid.Set({i, j}, ++n * 1000);
  return grid;
}

VariantArray Nested() {
  // An array inside an array, with Null in the inner one and Empty in the outer, so that the two
  // must stay distinct at both levels.
  VariantArray inner = VariantArray::Of({Variant(int16_t{1}), Variant("two"), Variant::Null()}, 1);
  return VariantArray::Of({Variant(inner), Variant(Currency::FromScaled(5)), Variant(), Variant(Date{1.5})});
}

VariantArray Typed(VbVarType type, std::initializer_list<Variant> items) {
  // The bounds run from 0 to the count less one: two items give 0 to 1.
  VariantArray a(type, {{0, static_cast<int32_t>(items.size()) - 1}});
  int32_t i = 0;
  for (const Variant& v : items) a.Set({i++}, v);
  return a;
}

// Many cases sit at an edge. 0x80000012 does not fit a signed 32-bit integer and becomes
// -2147483630. 2.0 must stay a Double although it is whole. The Currency limits have more digits
// than a double can hold. TextControls passes its length because a plain literal would end at the
// first NUL; the 8 characters include the literal's closing NUL. The bounds {3, 2} describe a
// dimension with no elements.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, FormFileKinds,
    ::testing::Values(
        KindCase{"Empty", Variant()}, KindCase{"Null", Variant::Null()},
        KindCase{"Missing", Variant::Missing()}, KindCase{"Error", Variant::Error(-7)},
        KindCase{"True", Variant(true)}, KindCase{"False", Variant(false)},
        KindCase{"Byte", Variant(uint8_t{255})}, KindCase{"IntegerMin", Variant(int16_t{-32768})},
        KindCase{"LongMin", Variant(std::numeric_limits<int32_t>::min())},
        KindCase{"LongColour", Variant(static_cast<int32_t>(0x80000012))},
        KindCase{"SingleTenth", Variant(0.1f)}, KindCase{"SingleMax", Variant(std::numeric_limits<float>::max())},
        KindCase{"SingleTiny", Variant(std::numeric_limits<float>::denorm_min())},
        KindCase{"DoubleThird", Variant(1.0 / 3)}, KindCase{"DoubleWhole", Variant(2.0)},
        KindCase{"DoubleHuge", Variant(1e308)},
        KindCase{"CurrencyMin", Variant(Currency::FromScaled(std::numeric_limits<int64_t>::min()))},
        KindCase{"CurrencyMax", Variant(Currency::FromScaled(std::numeric_limits<int64_t>::max()))},
        KindCase{"CurrencyCents", Variant(Currency::FromScaled(-1250))},
        KindCase{"DateFirst", Variant(Date{Date::kMin})}, KindCase{"DateTime", Variant(Date{45000.75})},
        KindCase{"TextEmpty", Variant("")}, KindCase{"TextUnicode", Variant("\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80")},
        KindCase{"TextControls", Variant(std::string("a\0b\t\"\\\n", 8))},
        KindCase{"Record", Variant::Record("RECT")}, KindCase{"Nothing", Variant::Nothing()},
        KindCase{"LongGrid", Variant(LongGrid())}, KindCase{"NeverSized", Variant(VariantArray())},
        KindCase{"EmptyDimension", Variant(VariantArray(vbString, {{3, 2}}))},
        KindCase{"VariantsNested", Variant(Nested())},
        KindCase{"Booleans", Variant(Typed(vbBoolean, {true, false}))},
        KindCase{"Bytes", Variant(Typed(vbByte, {uint8_t{0}, uint8_t{9}}))},
        KindCase{"Integers", Variant(Typed(vbInteger, {int16_t{-1}, int16_t{7}}))},
        KindCase{"Singles", Variant(Typed(vbSingle, {1.5f, -0.25f}))},
        KindCase{"Doubles", Variant(Typed(vbDouble, {1e-300, 3.0}))},
        KindCase{"Currencies", Variant(Typed(vbCurrency, {Currency::FromScaled(1), Currency::FromScaled(-99999)}))},
        KindCase{"Dates", Variant(Typed(vbDate, {Date{0}, Date{Date::kMax}}))},
        KindCase{"Strings", Variant(Typed(vbString, {"a", ""}))}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(FormFile, FontsKeepEveryAttribute) {
  auto font = StdFont::Create();
  font->SetName("Segoe UI");
  font->SetSize(Currency::FromScaled(123456));  // 12.3456 points
  // Bold is never set here, yet it is expected to read as true below: it follows from the weight.
  font->SetWeight(600);
  font->SetItalic(true);
  font->SetUnderline(true);
  font->SetStrikethrough(true);
  font->SetCharset(204);
  auto back = std::dynamic_pointer_cast<StdFont>(RoundTrip(font).Object());
  ASSERT_TRUE(back);
  // Loading must build a new font, not hand back the one that was saved.
  EXPECT_NE(back, font);
  EXPECT_TRUE(back->SameAttributes(*font));
  EXPECT_EQ(back->Name(), "Segoe UI");
  EXPECT_EQ(back->Weight(), 600);
  EXPECT_TRUE(back->Bold());
  EXPECT_EQ(back->Charset(), 204);

  // An Object array of fonts and Nothing.
  VariantArray objects(vbObject, {{0, 1}});
  // Only element 0 is set. Element 1 keeps its initial state and must return as an object holding
  // a null pointer, not as Empty.
  objects.Set({0}, Variant(font));
  const Variant array = RoundTrip(Variant(objects));
  ASSERT_TRUE(array.IsArray());
  EXPECT_EQ(array.Array()->ElementType(), vbObject);
  auto first = std::dynamic_pointer_cast<StdFont>(array.Array()->At({0}).Object());
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->SameAttributes(*font));
  EXPECT_TRUE(array.Array()->At({1}).IsObject());
  EXPECT_EQ(array.Array()->At({1}).Object(), nullptr);
}

TEST(FormFile, PicturesComeBackAsIndependentCopies) {
  // Pixels are 0xAARRGGBB, six of them for a picture of 3 by 2.
  const std::vector<std::uint32_t> opaque = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                             0xFF000000, 0xFFFFFFFF, 0xFF808080};
  // Fully clear pixels show nothing, so their colour is not kept.
  const std::vector<std::uint32_t> translucent = {0x00000000, 0x80FF0000, 0xFF00FF00,
                                                  0xFF0000FF, 0x40102030, 0x00000000};
  for (const bool alpha : {false, true}) {
    SCOPED_TRACE(alpha ? "icon" : "bitmap");
    const auto& pixels = alpha ? translucent : opaque;
    auto original = MakePicture(3, 2, pixels, alpha);
    ASSERT_TRUE(original);
    auto back = std::dynamic_pointer_cast<StdPicture>(RoundTrip(original).Object());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Type(), alpha ? StdPicture::kIcon : StdPicture::kBitmap);
    // A different handle, owned by the copy, is what lets the original be released further down.
    EXPECT_NE(back->Handle(), original->Handle());
    EXPECT_TRUE(back->OwnsHandle());
    const win::SIZE size = back->PixelSize();
    EXPECT_EQ(size.cx, 3);
    EXPECT_EQ(size.cy, 2);
    original.reset();  // the original and its handle go; the copy stays whole
    EXPECT_EQ(PicturePixels(*back), pixels);
  }
  // A picture with no image is still an object, so it must come back as a StdPicture of type kNone
  // and not as Nothing.
  auto none = std::dynamic_pointer_cast<StdPicture>(RoundTrip(StdPicture::None()).Object());
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Type(), StdPicture::kNone);
}

TEST(FormFile, AnIconWithColourUnderItsMaskSavesTheSameBytesTwice) {
  // A clear pixel that still holds a colour: the first save already drops it.
  FormDocument document;
  // The first pixel is white with zero alpha. If the first save wrote that white and only loading
  // dropped it, the second text would differ.
  document.properties.WriteProperty("Icon", MakePicture(2, 1, {0x00FFFFFF, 0xFF00FF00}, true));
  const std::string first = FormFileText(document);
  EXPECT_EQ(FormFileText(ParseFormFile(first, "icon.json")), first);
}

TEST(FormFile, HandWrittenFilesMayUseTheShortForms) {
  const FormDocument document = ParseFormFile(std::string_view(R"({
    "version": 1,
    "form": {"name": "frmHand", "left": 0, "top": 0, "width": 100, "height": 50},
    "controls": [
      {"type": "Label", "name": "lbl", "left": 0, "top": 0, "width": 10, "height": 10, "tabIndex": 3,
       "properties": {"Font": {"Font": {"Name": "Arial", "Bold": true}}, "Size": {"Long": 4},
                      "Flag": {"Boolean": true}, "Text": {"String": "x"}}}
    ]})"),
                                               "hand.json");
  const PropertyBag& bag = document.controls[0].properties;
  auto font = std::dynamic_pointer_cast<StdFont>(bag.ReadProperty("Font").Object());
  ASSERT_TRUE(font);
  EXPECT_EQ(font->Name(), "Arial");
  // The text gives Bold but no weight; Bold alone must yield 700.
  EXPECT_EQ(font->Weight(), 700);
  EXPECT_EQ(font->SizePoints(), 8.25);  // left out: a new font's size
  EXPECT_EQ(VarType(bag.ReadProperty("Size")), vbLong);
  EXPECT_EQ(VarType(bag.ReadProperty("Flag")), vbBoolean);
  // Text is accepted inside an object naming its kind as well as in the bare form that saving
  // writes.
  EXPECT_EQ(CStr(bag.ReadProperty("Text")), "x");
  // The form has no "properties" member at all, which loads as an empty bag and not as an error.
  EXPECT_TRUE(document.properties.Entries().empty());
}

}  // namespace
}  // namespace host
