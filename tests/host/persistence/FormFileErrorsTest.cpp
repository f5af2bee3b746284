// Form files that must be refused, and saves that must fail without losing
// the file that was there: each error names the file, the place and the
// problem.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "host/values/Collection.h"
#include "host/persistence/FormFile.h"
#include "host/persistence/FormFileBase64.h"
#include "host/pictures/PngCodec.h"
#include "host/values/VariantArray.h"
#include "tests/host/persistence/FormFileFixtures.h"
#include "tests/support/PngFile.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using formtest::FreshFolder;
using formtest::ReadFile;
using formtest::WriteFile;

// A whole file around one control's members; `formExtra` and `rootExtra`
// add members to the form and to the top level.
std::string File(const std::string& controls, const std::string& rootExtra = "") {
  // The text of rootExtra lands between the form and the controls, so when it is not empty it must
  // end with its own comma, as the "extra" row of the table does.
  return R"({"version": 1, "form": {"name": "frmTest", "left": 0, "top": 0, "width": 100, "height": 80},)" +
         rootExtra + R"( "controls": [)" + controls + "]}";
}

// The left value is text and goes in unquoted, so a test can write 1.5, 1e400 or a number too long
// for any integer type. The name goes in unescaped, and the properties must already be JSON.
std::string Control(const std::string& name, int tabIndex, const std::string& properties = "{}",
                    const std::string& left = "0") {
  return R"({"type": "Label", "name": ")" + name + R"(", "left": )" + left +
         R"(, "top": 0, "width": 10, "height": 10, "tabIndex": )" + std::to_string(tabIndex) +
         R"(, "properties": )" + properties + "}";
}

// One control whose bag holds "P": value.
std::string WithValue(const std::string& value) { return File(Control("lbl", 0, R"({"P": )" + value + "}")); }

// One opaque colour fills the picture, since the tests care about its size and alpha flag and not
// about what it shows. Unlike PngBase64 this returns the raw bytes, so that WithHeaderSize can
// edit them before they are encoded.
std::vector<std::uint8_t> PngBytes(int width, int height, bool alpha = false) {
  DecodedImage image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * height, 0xFF336699);
  image.hasAlpha = alpha;
  return EncodePng(image);
}

// The PNG with its header's size changed and its checksum put right.
std::vector<std::uint8_t> WithHeaderSize(std::vector<std::uint8_t> png, std::uint32_t width, std::uint32_t height) {
  // In a PNG the width starts at byte 16 and the height at byte 20, after the 8-byte signature and
  // the header chunk's length and type. Both are stored with the highest byte first: 4096 becomes
  // 00 00 10 00.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  // The checksum covers the chunk's type and data but not its length: 4 + 13 = 17 bytes from byte
  // 12, with the result stored at byte 29. Left stale, it could get the picture refused for a bad
  // checksum before its size is compared.
  const uLong crc = crc32(0, png.data() + 12, 17);
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  return png;
}

// The same plain picture as PngBytes makes, as base64 text ready for a "Png" member.
std::string PngBase64(int width, int height, bool alpha) {
  DecodedImage image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * height, 0xFF336699);
  image.hasAlpha = alpha;
  return EncodeBase64(EncodePng(image));
}

// Only the claimed width varies. The height is fixed at 2 to agree with the 4 x 2 picture the
// table uses, so a width of 5 is a mismatch in one number alone. Base64 text needs no escaping
// inside the quotes.
std::string Picture(const std::string& type, int width, const std::string& png) {
  return R"({"Picture": {"Type": ")" + type + R"(", "PixelWidth": )" + std::to_string(width) +
         R"(, "PixelHeight": 2, "Png": ")" + png + R"("}})";
}

// Nested(3) gives [[[]]]: as many arrays as the depth, the innermost one empty.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Used for places with many equal steps and for long runs of a character that takes more than one
// byte, which the string constructor cannot repeat.
std::string Repeat(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// One row of the table: the text to load and the error it must give. The first member also becomes
// the end of the test's name, so it has to be unique and made of letters and digits.
struct BrokenFile {
  const char* what;
  std::string text;
  std::string place;  // exact; "line" for a syntax error, whose place is a line and column
  std::string problem;  // a part of the problem's text
};

// Rows that need a small edit build the same file twice, once to search for the spot and once to
// change it. A replace of length 0 at position 1 only inserts, just behind the opening brace,
// which is how a second "version" gets in front of the first.
std::vector<BrokenFile> BrokenFiles() {
  // A file that loads as it stands. Cutting it in half or adding a NUL byte behind it is then the
  // sole cause of the refusal, and the NUL is expected one column past its last character.
  const std::string good = File(Control("lblA", 0, R"({"Caption": "A", "Font": {"Font": {"Name": "Arial"}}})"));
  // Right for a Bitmap that claims a width of 4. The picture rows go wrong by claiming another
  // width or type, or by cutting these characters short.
  const std::string png = PngBase64(4, 2, false);
  // Several rows sit just past a limit: a name of 41 characters against 40, a left of 40000
  // against 32767, a text of 1048577 bytes against 1048576. In the nesting row the first array, P
  // itself, is level 5, so the array 44 steps further in is level 49, the first one too deep, and
  // the place ends with 44 times "[0]". Where two controls clash, the error is placed at the later
  // one and names the earlier.
  return {
      // Syntax: empty, cut short, not JSON at all, bytes that are not UTF-8.
      {"Empty", "", "line", "unexpected end of input"},
      {"Truncated", good.substr(0, good.size() / 2), "line", "the JSON is malformed"},
      {"NotJson", "form frmMain", "line", "the JSON is malformed"},
      {"NotUtf8", WithValue("\"caf\xE9\""), "line", "the JSON is malformed"},
      // A long key is cut short wherever it is shown.
      {"LongKeyTwice", File(Control("a", 0, "{\"" + std::string(200, 'k') + "\": 1, \"" + std::string(200, 'k') + "\": 2}")),
       "controls[0].properties[\"" + std::string(60, 'k') + "...\"]", "\"" + std::string(60, 'k') + "...\" appears twice"},
      {"DuplicateKey", WithValue("1").replace(1, 0, R"("version": 1, )"), "version", "appears twice"},
      // The top level.
      {"TopLevelArray", "[1, 2]", "the top level", "expected an object"},
      {"NoVersion", R"({"form": {}, "controls": []})", "the top level", "no \"version\""},
      {"NewerVersion", R"({"version": 2})", "version", "version 2 is newer than the 1"},
      {"VersionZero", R"({"version": 0})", "version", "no form file version 0"},
      {"VersionAsText", R"({"version": "1"})", "version", "expected a whole number"},
      {"UnknownMember", File("", R"( "extra": 1,)"), "extra", "has no member \"extra\""},
      {"NoControls", R"({"version": 1, "form": {"name": "f", "left": 0, "top": 0, "width": 1, "height": 1}})",
       "the top level", "has no \"controls\""},
      {"ControlsNotArray", R"({"version": 1, "form": {"name": "f", "left": 0, "top": 0, "width": 1, "height": 1},
         "controls": {}})", "controls", "expected an array"},
      {"FormNameBad", File("").replace(File("").find("frmTest"), 7, "frm Test"), "form.name", "not a valid name"},
      // Controls: members, names, types, numbers, duplicates.
      {"ControlNotObject", File("7"), "controls[0]", "expected an object"},
      {"ControlNoName", File(R"({"type": "Label", "left": 0, "top": 0, "width": 1, "height": 1, "tabIndex": 0})"),
       "controls[0]", "has no \"name\""},
      {"NameIsNumber", File(Control("x", 0)).replace(File(Control("x", 0)).find("\"x\""), 3, "5"), "controls[0].name",
       "expected text, found the whole number 5"},
      {"NameStartsWithDigit", File(Control("1st", 0)), "controls[0].name", "not a valid name"},
      {"NameTooLong", File(Control(std::string(41, 'a'), 0)), "controls[0].name", "at most 40"},
      {"DuplicateNames", File(Control("cmdOK", 0) + "," + Control("CMDOK", 1)), "controls[1].name",
       "controls[0] is already named \"cmdOK\""},
      {"DuplicateTabIndex", File(Control("a", 4) + "," + Control("b", 4)), "controls[1].tabIndex",
       "already has tab index 4"},
      {"TypeWithSpace", File(Control("a", 0)).replace(File(Control("a", 0)).find("Label"), 5, "Label Box"),
       "controls[0].type", "not a valid control type"},
      {"HugeNumber", File(Control("a", 0, "{}", "1e400")), "line", "number overflow parsing '1e400'"},
      {"HugeWholeNumber", File(Control("a", 0, "{}", "123456789012345678901234567890")), "controls[0].left",
       "expected a whole number"},
      {"LeftOutOfRange", File(Control("a", 0, "{}", "40000")), "controls[0].left", "40000 is outside -32768 to 32767"},
      {"NegativeTabIndex", File(Control("a", -1)), "controls[0].tabIndex", "-1 is outside 0 to 32767"},
      {"FractionalLeft", File(Control("a", 0, "{}", "1.5")), "controls[0].left", "found the number 1.5"},
      // Property bags.
      {"PropertiesNotObject", File(Control("a", 0, "[]")), "controls[0].properties", "expected an object"},
      {"PropertyNameEmpty", File(Control("a", 0, R"({"": 1})")), "controls[0].properties[\"\"]", "1 to 255 bytes"},
      {"PropertyTwiceByCase", File(Control("a", 0, R"({"Caption": "x", "caption": "y"})")),
       "controls[0].properties.caption", "a second property named \"caption\""},
      {"LongTooLarge", WithValue("2147483648"), "controls[0].properties.P", "2147483648 is outside"},
      {"BareFraction", WithValue("1.5"), "controls[0].properties.P", "needs its kind"},
      {"NullValue", WithValue("null"), "controls[0].properties.P", "expected a value, found null"},
      {"BareArray", WithValue("[1]"), "controls[0].properties.P", "expected a value, found an array"},
      {"UnknownKind", WithValue(R"({"Int": 5})"), "controls[0].properties.P", "unknown kind \"Int\""},
      {"TwoKinds", WithValue(R"({"Integer": 1, "Long": 2})"), "controls[0].properties.P", "exactly one kind"},
      {"IntegerTooLarge", WithValue(R"({"Integer": 40000})"), "controls[0].properties.P.Integer", "outside -32768"},
      {"ByteNegative", WithValue(R"({"Byte": -1})"), "controls[0].properties.P.Byte", "-1 is outside 0 to 255"},
      {"SingleTooLarge", WithValue(R"({"Single": 1e39})"), "controls[0].properties.P.Single", "too large for a Single"},
      {"DoubleInfinite", WithValue(R"({"Double": -1e999})"), "line", "number overflow"},
      {"CurrencyFiveDecimals", WithValue(R"({"Currency": "1.23456"})"), "controls[0].properties.P.Currency",
       "up to four decimals"},
      {"CurrencyTooLarge", WithValue(R"({"Currency": "922337203685478"})"), "controls[0].properties.P.Currency",
       "currency amount"},
      {"CurrencyAsNumber", WithValue(R"({"Currency": 12})"), "controls[0].properties.P.Currency", "expected text"},
      {"DateOutOfRange", WithValue(R"({"Date": 1e7})"), "controls[0].properties.P.Date", "outside 1/1/100"},
      {"EmptyNotNull", WithValue(R"({"Empty": 0})"), "controls[0].properties.P.Empty", "expected null"},
      {"HugeString", WithValue("\"" + std::string((1 << 20) + 1, 'x') + "\""), "controls[0].properties.P",
       "more than the 1048576 allowed"},
      // The top level, the controls, a control and its bag take four of the 48 levels.
      {"DeepNesting", WithValue(Nested(200)), "controls[0].properties.P" + Repeat("[0]", 44),
       "nests deeper than the 48 levels"},
      // Arrays.
      {"ArrayHugeBounds", WithValue(R"({"Array": {"Of": "Long", "Bounds": [[0, 2000000000]], "Elements": []}})"),
       "controls[0].properties.P.Array.Bounds", "more than the 65536 elements"},
      {"ArrayTooFewElements", WithValue(R"({"Array": {"Of": "Long", "Bounds": [[0, 2]], "Elements": [1, 2]}})"),
       "controls[0].properties.P.Array.Elements", "the bounds give 3 elements but 2 are listed"},
      {"ArrayBadBoundsPair", WithValue(R"({"Array": {"Of": "Long", "Bounds": [[0]], "Elements": []}})"),
       "controls[0].properties.P.Array.Bounds[0]", "a [lower, upper] pair"},
      {"ArrayUpperBelowLower", WithValue(R"({"Array": {"Of": "Long", "Bounds": [[5, 1]], "Elements": []}})"),
       "controls[0].properties.P.Array.Bounds[0]", "more than one below"},
      {"ArrayBadOf", WithValue(R"({"Array": {"Of": "Longs", "Bounds": [], "Elements": []}})"),
       "controls[0].properties.P.Array.Of", "one of Boolean, Byte"},
      {"ArrayElementWrongKind", WithValue(R"({"Array": {"Of": "Integer", "Bounds": [[1, 1]], "Elements": ["x"]}})"),
       "controls[0].properties.P.Array.Elements[0]", "expected a whole number"},
      {"ObjectArrayHoldsText",
       WithValue(R"({"Array": {"Of": "Object", "Bounds": [[0, 0]], "Elements": ["x"]}})"),
       "controls[0].properties.P.Array.Elements[0]", "holds only fonts, pictures and Nothing"},
      // Fonts.
      {"FontWeightTooLarge", WithValue(R"({"Font": {"Weight": 2000}})"), "controls[0].properties.P.Font.Weight",
       "2000 is outside 0 to 1000"},
      {"FontBoldDisagrees", WithValue(R"({"Font": {"Bold": true, "Weight": 400}})"),
       "controls[0].properties.P.Font.Bold", "Bold is true but Weight 400 is not bold"},
      {"FontUnknownMember", WithValue(R"({"Font": {"Colour": 1}})"), "controls[0].properties.P.Font.Colour",
       "no member \"Colour\""},
      {"FontSizeZero", WithValue(R"({"Font": {"Size": 0}})"), "controls[0].properties.P.Font.Size", "above 0"},
      // Pictures.
      {"PictureBadType", WithValue(Picture("Metafile", 4, png)), "controls[0].properties.P.Picture.Type",
       "None, Bitmap or Icon"},
      {"PictureBadBase64", WithValue(Picture("Bitmap", 4, "@@@@")), "controls[0].properties.P.Picture.Png",
       "not valid base64"},
      {"PictureNotPng", WithValue(Picture("Bitmap", 4, EncodeBase64(std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o', '!'}))),
       "controls[0].properties.P.Picture.Png", "not a usable PNG image"},
      {"PictureCutShort", WithValue(Picture("Bitmap", 4, png.substr(0, 60))), "controls[0].properties.P.Picture.Png",
       "not a usable PNG image"},
      {"PictureWrongSize", WithValue(Picture("Bitmap", 5, png)), "controls[0].properties.P.Picture.Png",
       "is 4 x 2 pixels, not the 5 x 2"},
      {"PictureIconWithoutAlpha", WithValue(Picture("Icon", 4, png)), "controls[0].properties.P.Picture.Png",
       "needs an alpha channel"},
      {"PictureZeroWidth", WithValue(Picture("Bitmap", 0, png)), "controls[0].properties.P.Picture.PixelWidth",
       "0 is outside 1 to 8192"},
      {"PictureNoPng", WithValue(R"({"Picture": {"Type": "Bitmap"}})"), "controls[0].properties.P.Picture",
       "needs PixelWidth, PixelHeight and Png"},
      // The header's size is compared before decoding: this header claims 4096 x 4096 over 4 x 2 pixels of data.
      {"PictureHeaderLargerThanClaimed", WithValue(Picture("Bitmap", 4, EncodeBase64(WithHeaderSize(PngBytes(4, 2), 4096, 4096)))),
       "controls[0].properties.P.Picture.Png", "is 4096 x 4096 pixels, not the 4 x 2"},
      // A text chunk claiming 2^31 - 1 bytes is skipped unread and the data runs out.
      {"PictureLyingTextChunk",
       WithValue(R"({"Picture": {"Type": "Bitmap", "PixelWidth": 1, "PixelHeight": 1, "Png": ")" +
                 EncodeBase64(zarvel::test::PngWithTrailingChunk(
                     zarvel::test::PngChunk("tEXt", std::vector<std::uint8_t>(500, 'A'), 0x7FFFFFFF))) +
                 R"("}})"),
       "controls[0].properties.P.Picture.Png", "ends early"},
      // Whatever follows a NUL byte counts: the parser alone would stop there.
      {"NulThenMore", good + std::string("\0garbage", 8), "line 1, column " + std::to_string(good.size() + 1),
       "holds a NUL byte"},
      {"NulInsideText", WithValue(std::string("\"a\0b\"", 5)), "line", "holds a NUL byte"},
  };
}

class FormFileBroken : public ::testing::TestWithParam<BrokenFile> {};

// The text goes through a real file and LoadFormFile rather than straight to the parser, so the
// error must carry the path, and the file can be compared with its old contents afterwards.
TEST_P(FormFileBroken, IsRefusedNamingTheProblemAndTheFileIsUntouched) {
  const BrokenFile& c = GetParam();
  const auto path = (FreshFolder() / "broken.form.json").string();
  WriteFile(path, c.text);
  // A plain try block instead of EXPECT_THROW, because the parts of the error are examined. An
  // exception of any other type leaves the test and is reported by the framework as a failure.
  try {
    LoadFormFile(path);
    // This does not end the test, so the file is still compared below when the load wrongly
    // succeeds.
    ADD_FAILURE() << "loaded";
  } catch (const FormFileError& e) {
    EXPECT_EQ(e.Number(), FormFileError::kInvalidFormat);
    EXPECT_EQ(e.File(), path);
    if (c.place == "line") {
      // A reverse search that starts at position 0 can match only at the front, so this asks
      // whether the place begins with "line ". The exact column is left open for these rows.
      EXPECT_EQ(e.Place().rfind("line ", 0), 0u) << e.Place();
    } else {
      EXPECT_EQ(e.Place(), c.place);
    }
    // Only a part has to match, so the wording around it may change without touching the table.
    // The full text is printed when the part is not found.
    EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.Problem();
    // The message is exactly the three parts joined by a colon and a space, in the order file,
    // place, problem.
    EXPECT_EQ(std::string(e.what()), e.File() + ": " + e.Place() + ": " + e.Problem());
  }
  EXPECT_EQ(ReadFile(path), c.text);
}

// What an error quotes from the file is cut short, however long the token
// at fault; the quote keeps the end, where the fault is. A control
// character in text and an overlong number are found before the parser
// copies their tokens at all.
TEST(FormFileMessages, QuoteOnlyTheEndOfALongToken) {
  // 2 MiB, or 2097152 characters, against messages that must stay under 300 bytes.
  const std::size_t length = std::size_t{2} << 20;
  // The head stops inside the form's name with the quote still open, so whatever a case adds
  // becomes part of that text until it closes the quote itself.
  const std::string head = R"({"version": 1, "form": {"name": ")";
  // Columns count from 1. The head is 33 characters long, so the control character behind 2097152
  // letters stands in column 33 + 2097152 + 1 = 2097186. The overlong number starts behind the 12
  // characters of {"version": and a space, hence column 13. For the bad byte the text is 1048576
  // characters of two bytes each, and the quote must end with a whole one of them, followed by the
  // byte written out as <0xFF>.
  const struct {
    const char* what;
    std::string text;
    std::string place;
    std::string ending;  // how the problem must end
  } cases[] = {
      {"control character", head + std::string(length, 'a') + "\x01\"}}",
       "line 1, column " + std::to_string(head.size() + length + 1), "the control character U+0001 inside text must be written as an escape"},
      {"number", R"({"version": )" + std::string(length, '9') + "}", "line 1, column 13",
       "the number is " + std::to_string(length) + " characters long, more than the 1024 any number in a form file needs"},
      {"bad escape", head + std::string(length, 'a') + "\\q\"}}", "line", "aaaa\\q'"},
      {"bad byte after two-byte characters", head + Repeat("\xC3\xA9", 1 << 20) + "\xFF\"}}", "line", "\xC3\xA9<0xFF>'"},
      {"text never closed", head + std::string(length, 'a'), "line", "aaaa'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      // The text is handed over directly, and "long.json" is just the name the error carries: no
      // such file is written.
      ParseFormFile(c.text, "long.json");
      ADD_FAILURE() << "loaded";
    } catch (const FormFileError& e) {
      // The limit holds for the whole message, with file name, place and problem together. The
      // text printed on failure is cut as well, or a broken limit would put megabytes into the
      // test log.
      EXPECT_LT(std::string(e.what()).size(), 300u) << std::string(e.what()).substr(0, 300);
      if (c.place == "line") EXPECT_EQ(e.Place().rfind("line 1, column ", 0), 0u) << e.Place();
      else EXPECT_EQ(e.Place(), c.place);
      // This has to stop the test: with a problem shorter than the ending, the unsigned
      // subtraction in the next check would wrap round and substr would throw.
      ASSERT_GE(e.Problem().size(), c.ending.size()) << e.Problem();
      EXPECT_EQ(e.Problem().substr(e.Problem().size() - c.ending.size()), c.ending) << e.Problem();
    }
  }
}

// A syntax error names its line however the lines end.
TEST(FormFileMessages, LinesEndAtLfCrLfOrCrAlone) {
  for (const std::string end : {"\n", "\r\n", "\r"}) {
    const std::string text = "{" + end + "\"version\": 1," + end + "  @}";
    try {
      ParseFormFile(text, "lines.json");
      ADD_FAILURE() << "loaded";
    } catch (const FormFileError& e) {
      // The ending is printed by name, since the raw characters would not be readable in the log.
      EXPECT_EQ(e.Place(), "line 3, column 3") << (end == "\r" ? "CR" : end == "\n" ? "LF" : "CR LF");
    }
  }
}

// Each row becomes a test of its own, named after its first member, so that one row can be run
// alone with a filter.
INSTANTIATE_TEST_SUITE_P(Table, FormFileBroken, ::testing::ValuesIn(BrokenFiles()),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace host
