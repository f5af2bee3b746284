// Reading property bags and values from a form file's JSON. Every fault
// names its place; nothing is stored in the caller's bag until the value
// it belongs to has been read whole.
#include <algorithm>
#include <cmath>
#include <string>

#include "host/persistence/FormFileBase64.h"
#include "host/persistence/FormFileError.h"
#include "host/pictures/PictureCodec.h"
#include "host/pictures/PngCodec.h"
#include "host/persistence/PropertyBagJson.h"
#include "host/persistence/PropertyBagJsonKinds.h"
#include "host/values/StdFont.h"
#include "host/pictures/StdPicture.h"

namespace host {

using bagjson::Kind;

namespace {

constexpr std::size_t kMaxNameBytes = 255;

// What stands at a place, for messages. Text, objects and arrays are named by kind alone, so a
// long one cannot swell the message; numbers and truth values are shown.
std::string Found(const FormJson& json) {
  switch (json.type()) {
    case FormJson::value_t::null: return "null";
    case FormJson::value_t::boolean: return json.get<bool>() ? "true" : "false";
    case FormJson::value_t::string: return "text";
    case FormJson::value_t::object: return "an object";
    case FormJson::value_t::array: return "an array";
    case FormJson::value_t::number_float: return "the number " + json.dump();
    default: return "the whole number " + json.dump();
  }
}

std::string Quoted(std::string_view text) { return JsonPath::Quote(text); }

}  // namespace

// Leaves by throwing, and the readers rely on that: after a failed check they carry on without a
// return, as if the check had held.
void BagJsonReader::Fail(const JsonPath& at, const std::string& problem) const {
  throw FormFileError(FormFileError::kInvalidFormat, file_, at.ToString(), problem);
}

void BagJsonReader::ExpectObject(const FormJson& json, const JsonPath& at, int depth) const {
  if (!json.is_object()) Fail(at, "expected an object, found " + Found(json));
  // Nested values pass through here with a growing depth, so this limit also bounds how deep
  // ReadValue, ReadKind and ReadArray can recurse.
  if (depth > limits_.maxDepth)
    Fail(at, "nests deeper than the " + std::to_string(limits_.maxDepth) + " levels a form file may have");
}

// Both bounds are inclusive. The result is cast to 32 bits, so callers must give bounds that fit
// an int32_t.
int32_t BagJsonReader::ReadInt(const FormJson& json, const JsonPath& at, int64_t low, int64_t high) const {
  const std::string range = std::to_string(low) + " to " + std::to_string(high);
  // Comes before the signed case because is_number_integer is true for unsigned numbers too. Read
  // as signed, 18446744073709551615 would turn into -1 and could pass the range check.
  if (json.is_number_unsigned()) {
    const uint64_t value = json.get<uint64_t>();
    // The bounds are cast to unsigned only when they are not negative. A low bound of zero or less
    // needs no test here, while a negative high bound rules out every unsigned value.
    if ((low > 0 && value < static_cast<uint64_t>(low)) || (high < 0 || value > static_cast<uint64_t>(high)))
      Fail(at, json.dump() + " is outside " + range);
    return static_cast<int32_t>(value);
  }
  // A number written with a fraction or exponent is refused even when it is whole, such as 5.0.
  if (!json.is_number_integer()) Fail(at, "expected a whole number from " + range + ", found " + Found(json));
  const int64_t value = json.get<int64_t>();
  if (value < low || value > high) Fail(at, json.dump() + " is outside " + range);
  return static_cast<int32_t>(value);
}

// Whole numbers are accepted as well, so {"Double": 2} reads as 2.
double BagJsonReader::ReadReal(const FormJson& json, const JsonPath& at) const {
  if (!json.is_number()) Fail(at, "expected a number, found " + Found(json));
  const double value = json.get<double>();
  if (!std::isfinite(value)) Fail(at, "the number is too large");
  return value;
}

bool BagJsonReader::ReadBool(const FormJson& json, const JsonPath& at) const {
  if (!json.is_boolean()) Fail(at, "expected true or false, found " + Found(json));
  return json.get<bool>();
}

// Returns a reference into the JSON, valid only as long as that document lives unchanged. The
// limit counts bytes, not characters.
const std::string& BagJsonReader::ReadText(const FormJson& json, const JsonPath& at, std::size_t maxBytes) const {
  if (!json.is_string()) Fail(at, "expected text, found " + Found(json));
  const std::string& text = json.get_ref<const std::string&>();
  if (text.size() > maxBytes)
    Fail(at, "the text is " + std::to_string(text.size()) + " bytes long, more than the " + std::to_string(maxBytes) +
                 " allowed");
  return text;
}

void BagJsonReader::ReadBag(const FormJson& json, const JsonPath& at, int depth, PropertyBag& bag) const {
  ExpectObject(json, at, depth);
  // Counted before any value is read, so an oversized bag costs no decoding.
  if (json.size() > limits_.maxProperties)
    Fail(at, "holds " + std::to_string(json.size()) + " properties, more than the " +
                 std::to_string(limits_.maxProperties) + " allowed");
  for (const auto& [name, value] : json.items()) {
    const JsonPath place = at.Key(name);
    if (name.empty() || name.size() > kMaxNameBytes) Fail(place, "a property name must be 1 to 255 bytes long");
    // The cast to unsigned in the test keeps the bytes of non-ASCII characters, which may be
    // negative as char, from passing for control characters.
    for (char c : name)
      if (static_cast<unsigned char>(c) < 0x20) Fail(place, "a property name may not hold control characters");
    // Needed because WriteProperty would quietly replace the first value: Caption followed by
    // caption would leave one entry.
    if (bag.Contains(name)) Fail(place, "a second property named " + Quoted(name) + " (names ignore case)");
    // No default is passed, so every value is stored, even an Empty one. Entries read before a
    // fault stay in the bag.
    bag.WriteProperty(name, ReadValue(value, place, depth + 1));
  }
}

// Text, truth values and whole numbers stand for themselves; every other kind comes as an object
// with one member, whose key is the tag and whose value goes to ReadKind.
Variant BagJsonReader::ReadValue(const FormJson& json, const JsonPath& at, int depth) const {
  switch (json.type()) {
    case FormJson::value_t::string: return Variant(ReadText(json, at, limits_.maxStringBytes));
    case FormJson::value_t::boolean: return Variant(json.get<bool>());
    case FormJson::value_t::number_integer:
    // A bare 3000000000 is out of range for a Long and is refused; it has to be written as
    // {"Double": 3000000000}.
    case FormJson::value_t::number_unsigned: return Variant(ReadInt(json, at, INT32_MIN, INT32_MAX));
    case FormJson::value_t::number_float:
      Fail(at, "a bare number is a Long; a number with a fraction or exponent needs its kind, as in {\"Double\": " +
                   json.dump() + "}");
    case FormJson::value_t::object: break;
    default:
      Fail(at, "expected a value, found " + Found(json) + "; values are text, true, false, whole numbers or " +
                   "objects such as {\"Integer\": 5}");
  }
  ExpectObject(json, at, depth);
  if (json.size() != 1)
    Fail(at, "a value object holds exactly one kind, as in {\"Integer\": 5}; this one has " +
                 std::to_string(json.size()) + " members");
  const auto first = json.begin();
  const std::string& tag = first.key();
  const FormJson& inner = first.value();
  const std::optional<Kind> kind = bagjson::KindFromTag(tag);
  if (!kind) Fail(at, "unknown kind " + Quoted(tag) + "; the kinds are " + bagjson::KindTagList());
  // The tag becomes a step in the path, so a fault inside reads like properties.Size.Integer. The
  // kind travels as an int because the class's header does not include the one that declares Kind.
  return ReadKind(static_cast<int>(*kind), inner, at.Key(tag), depth + 1);
}

// Reads the inner value of a known kind. ReadValue calls it for tagged objects, and ReadArray
// calls it directly for typed elements, which have no tag.
Variant BagJsonReader::ReadKind(int kindNumber, const FormJson& json, const JsonPath& at, int depth) const {
  const auto kind = static_cast<Kind>(kindNumber);
  switch (kind) {
    case Kind::Empty:
    case Kind::Null:
    case Kind::Nothing:
      if (!json.is_null()) Fail(at, "expected null, found " + Found(json));
      return kind == Kind::Empty ? Variant() : kind == Kind::Null ? Variant::Null() : Variant::Nothing();
    case Kind::Error: return Variant::Error(ReadInt(json, at, INT32_MIN, INT32_MAX));
    case Kind::Boolean: return Variant(ReadBool(json, at));
    // ReadInt has already held the number to the narrower type's range, so this cast and the
    // Integer one lose nothing.
    case Kind::Byte: return Variant(static_cast<uint8_t>(ReadInt(json, at, 0, 255)));
    case Kind::Integer: return Variant(static_cast<int16_t>(ReadInt(json, at, INT16_MIN, INT16_MAX)));
    case Kind::Long: return Variant(ReadInt(json, at, INT32_MIN, INT32_MAX));
    case Kind::Single: {
      const double value = ReadReal(json, at);
      // Halfway from the largest single to the next power of two: anything
      // at or beyond it rounds to infinity.
      static const double kSingleLimit = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
      // Tested before the cast, which would otherwise give infinity. A value above the largest
      // single but below the limit is let through and rounds down to it.
      if (std::fabs(value) >= kSingleLimit) Fail(at, "the number is too large for a Single");
      return Variant(static_cast<float>(value));
    }
    case Kind::Double: return Variant(ReadReal(json, at));
    case Kind::Currency: {
      // The longest amount CurrencyFromText accepts has 25 characters: a sign, 19 digits, a point
      // and four decimals. The limit of 32 therefore turns no valid amount away.
      const std::optional<Currency> value = bagjson::CurrencyFromText(ReadText(json, at, 32));
      if (!value) Fail(at, "expected a currency amount as text with up to four decimals, such as \"-12.3456\"");
      return Variant(*value);
    }
    case Kind::Date: {
      const double days = ReadReal(json, at);
      if (days < Date::kMin || days > Date::kMax) Fail(at, "the date is outside 1/1/100 to 12/31/9999");
      return Variant(Date{days});
    }
    case Kind::String: return Variant(ReadText(json, at, limits_.maxStringBytes));
    case Kind::Record: return Variant::Record(ReadText(json, at, kMaxNameBytes));
    case Kind::Font: return ReadFont(json, at, depth);
    case Kind::Picture: return ReadPicture(json, at, depth);
    case Kind::Array: return ReadArray(json, at, depth);
  }
  Fail(at, "unknown kind");
}

Variant BagJsonReader::ReadFont(const FormJson& json, const JsonPath& at, int depth) const {
  ExpectObject(json, at, depth);
  auto font = StdFont::Create();
  // Bold and Weight bear on the same attribute and may come in either order, so both wait until
  // all members have been read.
  std::optional<bool> bold;
  std::optional<int16_t> weight;
  for (const auto& [key, value] : json.items()) {
    const JsonPath place = at.Key(key);
    if (key == "Name") {
      font->SetName(ReadText(value, place, bagjson::kMaxFontNameBytes));
    } else if (key == "Size") {
      const double points = ReadReal(value, place);
      // Only a size in range is converted; any other becomes a default Currency, which the next
      // test refuses. That test also catches a positive size too small for four decimals, such as
      // 0.00001.
      const Currency size =
          points > 0 && points <= bagjson::kMaxFontSize.ToDouble() ? Currency::FromDouble(points) : Currency();
      if (size.scaled <= 0) Fail(place, "a font size is above 0 and at most 4096 points");
      font->SetSize(size);
    } else if (key == "Bold") {
      bold = ReadBool(value, place);
    } else if (key == "Weight") {
      weight = static_cast<int16_t>(ReadInt(value, place, 0, 1000));
    } else if (key == "Italic") {
      font->SetItalic(ReadBool(value, place));
    } else if (key == "Underline") {
      font->SetUnderline(ReadBool(value, place));
    } else if (key == "Strikethrough") {
      font->SetStrikethrough(ReadBool(value, place));
    } else if (key == "Charset") {
      font->SetCharset(static_cast<int16_t>(ReadInt(value, place, INT16_MIN, INT16_MAX)));
    } else {
      Fail(place, "a font has no member " + Quoted(key) +
                      "; its members are Name, Size, Bold, Italic, Underline, Strikethrough, Weight and Charset");
    }
  }
  // Weight is set first so that the font itself decides whether it counts as bold, and Bold is
  // then compared with that answer. With true and 400 the message says that Weight 400 is not
  // bold.
  if (weight) font->SetWeight(*weight);
  if (bold && weight && *bold != font->Bold())
    Fail(at.Key("Bold"), std::string("Bold is ") + (*bold ? "true" : "false") + " but Weight " +
                             std::to_string(*weight) + (font->Bold() ? " is" : " is not") + " bold");
  // Bold sets the weight only when no Weight was given, so an exact weight is never overwritten.
  if (bold && !weight) font->SetBold(*bold);
  return Variant(std::move(font));
}

Variant BagJsonReader::ReadPicture(const FormJson& json, const JsonPath& at, int depth) const {
  ExpectObject(json, at, depth);
  // The members are only located in this pass and read afterwards, so their order in the file does
  // not matter.
  const FormJson* type = nullptr;
  const FormJson* width = nullptr;
  const FormJson* height = nullptr;
  const FormJson* png = nullptr;
  for (const auto& [key, value] : json.items()) {
    if (key == "Type") type = &value;
    else if (key == "PixelWidth") width = &value;
    else if (key == "PixelHeight") height = &value;
    else if (key == "Png") png = &value;
    else Fail(at.Key(key), "a picture has no member " + Quoted(key) + "; its members are Type, PixelWidth, PixelHeight and Png");
  }
  if (!type) Fail(at, "the picture has no Type");
  const std::string& typeName = ReadText(*type, at.Key("Type"), 16);
  int16_t expected = StdPicture::kNone;
  if (typeName == "Bitmap") expected = StdPicture::kBitmap;
  else if (typeName == "Icon") expected = StdPicture::kIcon;
  else if (typeName != "None") Fail(at.Key("Type"), "a picture's Type is None, Bitmap or Icon, not " + Quoted(typeName));
  if (expected == StdPicture::kNone) {
    // Type has been found by now, so a size of one means that it is the only member.
    if (json.size() != 1) Fail(at, "a picture of Type None holds nothing else");
    return Variant(StdPicture::None());
  }
  if (!width || !height || !png) Fail(at, "a " + typeName + " picture needs PixelWidth, PixelHeight and Png");
  const int maxSide = limits_.imageLimits.maxSide;
  const int32_t w = ReadInt(*width, at.Key("PixelWidth"), 1, maxSide);
  const int32_t h = ReadInt(*height, at.Key("PixelHeight"), 1, maxSide);
  // Multiplied in 64 bits: 65536 x 65536 would not fit in 32.
  const std::int64_t pixels = std::int64_t{w} * h;
  // The limit covers all pictures read by this reader. With a limit of 1000000 and 900000 already
  // used, a 400 x 300 picture needs 120000 pixels and is refused.
  const std::int64_t pixelsLeft = limits_.maxPicturePixels - picturePixels_;
  if (pixels > pixelsLeft) Fail(at, bagjson::PicturePixelsProblem(limits_.maxPicturePixels));
  const JsonPath pngPlace = at.Key("Png");
  // Base64 uses four characters for every three bytes begun: a limit of 10 bytes allows 12 / 3 * 4
  // = 16 characters. An overlong text is refused before it is decoded.
  const std::string& text = ReadText(*png, pngPlace, (limits_.maxPictureBytes + 2) / 3 * 4);
  const std::optional<std::vector<uint8_t>> bytes = DecodeBase64(text);
  if (!bytes) Fail(pngPlace, "the picture data is not valid base64");
  // Shared by the check on the header and the one on the decoded picture. Its 64-bit parameters
  // hold the header's unsigned sizes as well as the signed ones.
  auto wrongSize = [&](std::int64_t cx, std::int64_t cy) {
    Fail(pngPlace, "the PNG image is " + std::to_string(cx) + " x " + std::to_string(cy) + " pixels, not the " +
                       std::to_string(w) + " x " + std::to_string(h) + " the picture gives");
  };
  // The header's size before any decoding, so that a picture claiming one
  // pixel cannot make the reader unpack a large image first.
  if (const std::optional<PngSize> header = ReadPngSize(bytes->data(), bytes->size());
      header && (header->width != static_cast<std::uint32_t>(w) || header->height != static_cast<std::uint32_t>(h)))
    wrongSize(header->width, header->height);
  // The data may unpack to more than the picture says; the decoder stops at what is left.
  ImageLimits imageLimits = limits_.imageLimits;
  // At least 1 here, as far as the remaining pixels go, because this picture's own count has just
  // been found to fit.
  imageLimits.maxPixels = std::min(imageLimits.maxPixels, pixelsLeft);
  // When ReadPngSize found no header, the size comparison above was skipped, and the decoder has
  // to judge the data.
  const PictureResult result = DecodePicturePng(*bytes, imageLimits);
  if (!result.Ok()) Fail(pngPlace, "the picture data is not a usable PNG image: " + result.error);
  const win::SIZE size = result.picture->PixelSize();
  if (size.cx != w || size.cy != h) wrongSize(size.cx, size.cy);
  // The decoded picture's type must agree with the stated one, so that a picture cannot change
  // between Bitmap and Icon by being loaded.
  if (result.picture->Type() != expected)
    Fail(pngPlace, expected == StdPicture::kIcon ? "an Icon picture's PNG data needs an alpha channel"
                                                 : "a Bitmap picture's PNG data may not have an alpha channel");
  // Counted only once the picture has passed every check. This changes the reader although the
  // method is const, so one reader should serve one file and not be used from several threads at
  // once.
  picturePixels_ += pixels;
  return Variant(result.picture);
}

Variant BagJsonReader::ReadArray(const FormJson& json, const JsonPath& at, int depth) const {
  ExpectObject(json, at, depth);
  const FormJson* of = nullptr;
  const FormJson* boundsJson = nullptr;
  const FormJson* elements = nullptr;
  for (const auto& [key, value] : json.items()) {
    if (key == "Of") of = &value;
    else if (key == "Bounds") boundsJson = &value;
    else if (key == "Elements") elements = &value;
    else Fail(at.Key(key), "an array has no member " + Quoted(key) + "; its members are Of, Bounds and Elements");
  }
  if (!of || !boundsJson || !elements) Fail(at, "an array needs Of, Bounds and Elements");
  const std::optional<VbVarType> type = bagjson::ElementTypeFromName(ReadText(*of, at.Key("Of"), 16));
  if (!type) Fail(at.Key("Of"), "an array's Of is one of " + bagjson::ElementTypeList());

  const JsonPath boundsPlace = at.Key("Bounds");
  if (!boundsJson->is_array()) Fail(boundsPlace, "expected an array of [lower, upper] pairs, found " + Found(*boundsJson));
  if (boundsJson->size() > static_cast<size_t>(VariantArray::kMaxDimensions))
    Fail(boundsPlace, "an array has at most " + std::to_string(VariantArray::kMaxDimensions) + " dimensions");
  std::vector<ArrayBound> bounds;
  // A never-sized array has no bounds and must list no elements; otherwise the product of the
  // extents starts from 1.
  size_t count = boundsJson->empty() ? 0 : 1;
  for (size_t d = 0; d < boundsJson->size(); ++d) {
    const FormJson& pair = (*boundsJson)[d];
    const JsonPath place = boundsPlace.Index(d);
    if (!pair.is_array() || pair.size() != 2) Fail(place, "expected a [lower, upper] pair, found " + Found(pair));
    const int32_t lower = ReadInt(pair[0], place.Index(0), INT32_MIN, INT32_MAX);
    const int32_t upper = ReadInt(pair[1], place.Index(1), INT32_MIN, INT32_MAX);
    // Widened first, since the full 32-bit range spans 4294967296 values. [0, 2] gives 3, [0, -1]
    // gives an empty dimension, and [0, -2] gives -1 and is refused.
    const int64_t extent = int64_t{upper} - lower + 1;
    if (extent < 0) Fail(place, "the upper bound is more than one below the lower bound");
    // Dividing the limit avoids overflow in the product. With a limit of 1000 and a count of 400,
    // an extent of 3 is refused because 1000 / 3 is 333. An extent of zero is left out, as it
    // cannot be divided by.
    if (extent != 0 && count > limits_.maxArrayElements / static_cast<size_t>(extent))
      Fail(boundsPlace, "the array would hold more than the " + std::to_string(limits_.maxArrayElements) +
                            " elements allowed");
    count *= static_cast<size_t>(extent);
    bounds.push_back(ArrayBound{lower, upper});
  }
  const JsonPath elementsPlace = at.Key("Elements");
  if (!elements->is_array()) Fail(elementsPlace, "expected an array, found " + Found(*elements));
  // Compared before the array is made, so bounds alone cannot cause a large allocation: the
  // elements must really be listed.
  if (elements->size() != count)
    Fail(elementsPlace, "the bounds give " + std::to_string(count) + " elements but " +
                            std::to_string(elements->size()) + " are listed");

  VariantArray array(*type, std::move(bounds));
  const std::optional<Kind> elementKind = bagjson::ElementKind(*type);
  // Refers into the array, so it must not be used once the array is moved into the result. The
  // file's order is the storage order, and no index arithmetic is needed.
  std::vector<Variant>& slots = array.MutableElements();
  for (size_t i = 0; i < count; ++i) {
    const JsonPath place = elementsPlace.Index(i);
    if (elementKind) {
      // Two levels deeper than the array's object: the Elements list takes one and the element the
      // next.
      slots[i] = ReadKind(static_cast<int>(*elementKind), (*elements)[i], place, depth + 2);
      continue;
    }
    slots[i] = ReadValue((*elements)[i], place, depth + 2);
    // Nothing counts as an object and passes, while text or a number is refused here, after it has
    // been read as a valid value.
    if (*type == vbObject && !slots[i].IsObject()) Fail(place, "an Object array holds only fonts, pictures and Nothing");
  }
  return Variant(std::move(array));
}

}  // namespace host
