// Writing property bags and values as a form file's JSON. Whatever is
// written here is what the reader accepts: the same kinds, ranges and
// limits are checked on the way out.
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

// Turns a property bag into JSON by walking it recursively. WriteBag hands each entry to
// WriteValue, which picks the kind, wraps most values in a one-member object keyed by that kind
// and passes the content to WriteInner. Scalars are written there; text, fonts, pictures and
// arrays go to their own writers, and array elements come back through WriteInner or WriteValue. A
// path and a depth travel down the calls, so a failure names its place and nesting stays limited.
// The first problem throws, so no partial JSON is returned.
FormJson Tagged(Kind kind, FormJson inner) {
  FormJson json = FormJson::object();
  json[std::string(bagjson::KindTag(kind))] = std::move(inner);
  return json;
}

// The kind a value is written as.
Kind KindOf(const Variant& value) {
  if (value.IsEmpty()) return Kind::Empty;
  if (value.IsNull()) return Kind::Null;
  if (value.IsError()) return Kind::Error;
  if (value.If<bool>()) return Kind::Boolean;
  if (value.If<uint8_t>()) return Kind::Byte;
  if (value.If<int16_t>()) return Kind::Integer;
  if (value.If<int32_t>()) return Kind::Long;
  if (value.If<float>()) return Kind::Single;
  if (value.If<double>()) return Kind::Double;
  if (value.If<Currency>()) return Kind::Currency;
  if (value.If<Date>()) return Kind::Date;
  if (value.IsString()) return Kind::String;
  if (value.IsRecord()) return Kind::Record;
  if (value.IsArray()) return Kind::Array;
  // Just object references are left here. Without the null test, Nothing would fail the font cast
  // and be taken for a picture.
  const ObjectRef& object = value.Object();
  if (!object) return Kind::Nothing;
  if (dynamic_cast<const StdFont*>(object.get())) return Kind::Font;
  return Kind::Picture;  // other objects are refused before they are written
}

bool CanSave(const Variant& value) {
  // Plain values and a reference to no object both give a null pointer here, and both can be
  // saved.
  const HostObject* object = value.IsObject() ? value.Object().get() : nullptr;
  return object == nullptr || dynamic_cast<const StdFont*>(object) || dynamic_cast<const StdPicture*>(object);
}

}  // namespace

void BagJsonWriter::Fail(const JsonPath& at, const std::string& problem) const {
  throw FormFileError(FormFileError::kInvalidValue, file_, at.ToString(), problem);
}

void BagJsonWriter::CheckDepth(const JsonPath& at, int depth) const {
  if (depth > limits_.maxDepth)
    Fail(at, "the value nests deeper than the " + std::to_string(limits_.maxDepth) + " levels a form file may have");
}

FormJson BagJsonWriter::WriteText(const std::string& text, const JsonPath& at) const {
  if (text.size() > limits_.maxStringBytes)
    Fail(at, "the text is " + std::to_string(text.size()) + " bytes long, more than the " +
                 std::to_string(limits_.maxStringBytes) + " allowed");
  if (!bagjson::IsUtf8(text)) Fail(at, "the text is not valid UTF-8");
  return FormJson(text);
}

FormJson BagJsonWriter::WriteBag(const PropertyBag& bag, const JsonPath& at, int depth) const {
  CheckDepth(at, depth);
  if (bag.Entries().size() > limits_.maxProperties)
    Fail(at, "the bag holds " + std::to_string(bag.Entries().size()) + " properties, more than the " +
                 std::to_string(limits_.maxProperties) + " allowed");
  FormJson json = FormJson::object();
  for (const PropertyBag::Entry& entry : bag.Entries()) {
    const JsonPath place = at.Key(entry.name);
    // The length is in bytes, not characters. The cast in the loop below matters where char is
    // signed: UTF-8 bytes from 0x80 up would be negative and pass for control characters.
    if (entry.name.empty() || entry.name.size() > 255) Fail(place, "a property name must be 1 to 255 bytes long");
    for (char c : entry.name)
      if (static_cast<unsigned char>(c) < 0x20) Fail(place, "a property name may not hold control characters");
    if (!bagjson::IsUtf8(entry.name)) Fail(place, "the property name is not valid UTF-8");
    json[entry.name] = WriteValue(entry.value, place, depth + 1);
  }
  return json;
}

FormJson BagJsonWriter::WriteValue(const Variant& value, const JsonPath& at, int depth) const {
  // Must come before KindOf, which calls any object it does not know a picture.
  if (!CanSave(value)) Fail(at, "a " + TypeName(value) + " object cannot be saved in a form file");
  const Kind kind = KindOf(value);
  // Text, Booleans and Longs stand for themselves; every other kind carries its tag.
  if (kind == Kind::String || kind == Kind::Boolean || kind == Kind::Long)
    return WriteInner(static_cast<int>(kind), value, at, depth);
  // The tag's object takes a level of its own and the content goes one deeper. With a bag at depth
  // 1, a font property's tag sits at 2 and the font's own object at 3, which passes if maxDepth is
  // 3.
  CheckDepth(at, depth);
  const JsonPath inner = at.Key(bagjson::KindTag(kind));
  return Tagged(kind, WriteInner(static_cast<int>(kind), value, inner, depth + 1));
}

FormJson BagJsonWriter::WriteInner(int kindNumber, const Variant& value, const JsonPath& at, int depth) const {
  const auto kind = static_cast<Kind>(kindNumber);
  // A call from WriteValue passes the kind just worked out, so this test matters for typed array
  // elements: they are written without a tag, and the kind of a stray element would be lost.
  if (!CanSave(value) || KindOf(value) != kind)
    Fail(at, "the element is a " + TypeName(value) + ", not of the array's kind " + std::string(bagjson::KindTag(kind)));
  switch (kind) {
    case Kind::Empty:
    case Kind::Null:
    // The content is null for all three; the tag around it tells them apart.
    case Kind::Nothing: return FormJson(nullptr);
    case Kind::Error: return FormJson(value.If<ErrorValue>()->code);
    case Kind::Boolean: return FormJson(*value.If<bool>());
    case Kind::Byte: return FormJson(*value.If<uint8_t>());
    case Kind::Integer: return FormJson(*value.If<int16_t>());
    case Kind::Long: return FormJson(*value.If<int32_t>());
    case Kind::Single: {
      const float single = *value.If<float>();
      // JSON numbers cannot express infinity or NaN, so they are refused here and for Double.
      if (!std::isfinite(single)) Fail(at, "a Single that is not a finite number cannot be saved");
      return FormJson(bagjson::SingleAsDouble(single));
    }
    case Kind::Double: {
      const double number = *value.If<double>();
      if (!std::isfinite(number)) Fail(at, "a Double that is not a finite number cannot be saved");
      return FormJson(number);
    }
    case Kind::Currency: return FormJson(bagjson::CurrencyText(*value.If<Currency>()));
    case Kind::Date: {
      const double days = value.If<Date>()->days;
      // The range test is negated so that NaN, which fails both comparisons, is refused too.
      if (!(days >= Date::kMin && days <= Date::kMax)) Fail(at, "the date is outside 1/1/100 to 12/31/9999");
      return FormJson(days);
    }
    case Kind::String: return WriteText(*value.If<std::string>(), at);
    case Kind::Record: {
      const std::string& typeName = value.If<RecordValue>()->typeName;
      if (typeName.size() > 255) Fail(at, "a record's type name is at most 255 bytes long");
      return WriteText(typeName, at);
    }
    case Kind::Font: CheckDepth(at, depth); return WriteFont(*value.Object(), at);
    case Kind::Picture: CheckDepth(at, depth); return WritePicture(*value.Object(), at);
    // WriteArray checks the deeper level its contents need, so there is no depth check here.
    case Kind::Array: return WriteArray(*value.Array(), at, depth);
  }
  Fail(at, "unknown kind");
}

FormJson BagJsonWriter::WriteFont(const HostObject& object, const JsonPath& at) const {
  // The cast is unchecked and relies on KindOf having found a StdFont.
  const auto& font = static_cast<const StdFont&>(object);
  // The font object takes any name and size; a file holds what loading accepts.
  if (font.Name().size() > bagjson::kMaxFontNameBytes)
    Fail(at.Key("Name"), "a font name is at most " + std::to_string(bagjson::kMaxFontNameBytes) + " bytes long");
  if (font.Size() > bagjson::kMaxFontSize)
    Fail(at.Key("Size"), "a font of " + CStr(Variant(font.Size())) + " points is larger than the " +
                             CStr(Variant(bagjson::kMaxFontSize)) + " a form file holds");
  FormJson json = FormJson::object();
  json["Name"] = WriteText(font.Name(), at.Key("Name"));
  json["Size"] = font.Size().ToDouble();
  json["Bold"] = font.Bold();
  json["Italic"] = font.Italic();
  json["Underline"] = font.Underline();
  json["Strikethrough"] = font.Strikethrough();
  json["Weight"] = font.Weight();
  json["Charset"] = font.Charset();
  return json;
}

FormJson BagJsonWriter::WritePicture(const HostObject& object, const JsonPath& at) const {
  const auto* picture = static_cast<const StdPicture*>(&object);
  FormJson json = FormJson::object();
  if (picture->Type() == StdPicture::kNone) {
    json["Type"] = "None";
    return json;
  }
  if (picture->Type() == StdPicture::kMetafile) Fail(at, "a metafile picture cannot be saved in a form file");
  DecodedImage image;
  if (!ImageFromPicture(*picture, image)) Fail(at, "the picture's bitmap or icon no longer exists");
  std::string why;
  if (!ImageSizeAllowed(image.width, image.height, limits_.imageLimits, why)) Fail(at, "the picture is too large: " + why);
  const std::int64_t pixels = std::int64_t{image.width} * image.height;
  // The pixel budget is shared by the pictures this writer saves. Subtracting from the limit
  // avoids a sum that could overflow: with 100 allowed and 70 used, a picture of 40 pixels exceeds
  // the 30 left and is refused.
  if (pixels > limits_.maxPicturePixels - picturePixels_) Fail(at, bagjson::PicturePixelsProblem(limits_.maxPicturePixels));
  picturePixels_ += pixels;
  // A pixel that shows nothing keeps no colour, so loading and saving again gives the same bytes.
  if (image.hasAlpha)
    for (std::uint32_t& pixel : image.pixels)
      if ((pixel >> 24) == 0) pixel = 0;
  // Encoding waits until the size and budget checks have passed, so an oversized picture costs no
  // PNG work.
  const std::vector<std::uint8_t> png = EncodePng(image);
  if (png.empty()) Fail(at, "the picture could not be turned into PNG data");
  // The limit applies to the raw PNG bytes; the Base64 text is about a third longer, since 3 bytes
  // become 4 characters.
  if (png.size() > limits_.maxPictureBytes)
    Fail(at, "the picture's PNG data is " + std::to_string(png.size()) + " bytes, more than the " +
                 std::to_string(limits_.maxPictureBytes) + " allowed");
  json["Type"] = picture->Type() == StdPicture::kIcon ? "Icon" : "Bitmap";
  json["PixelWidth"] = image.width;
  json["PixelHeight"] = image.height;
  json["Png"] = EncodeBase64(png);
  return json;
}

FormJson BagJsonWriter::WriteArray(const VariantArray& array, const JsonPath& at, int depth) const {
  // The array's object is at depth, its Bounds and Elements lists at depth + 1, and the bound
  // pairs and elements at depth + 2. Checking up front covers the pairs, which need that level
  // even if there are no elements.
  CheckDepth(at, depth + 2);
  if (array.ElementCount() > limits_.maxArrayElements)
    Fail(at, "the array holds " + std::to_string(array.ElementCount()) + " elements, more than the " +
                 std::to_string(limits_.maxArrayElements) + " allowed");
  FormJson bounds = FormJson::array();
  // An array dimensioned (0 To 2, 1 To 4) gives the bounds [[0,2],[1,4]].
  for (int d = 1; d <= array.Dimensions(); ++d) bounds.push_back(FormJson::array({array.LBound(d), array.UBound(d)}));
  // A fixed element kind is named once, in Of, so its elements go without tags. Otherwise each
  // element goes through WriteValue and is tagged where its kind needs it.
  const std::optional<Kind> elementKind = bagjson::ElementKind(array.ElementType());
  const JsonPath elementsPlace = at.Key("Elements");
  FormJson elements = FormJson::array();
  for (size_t i = 0; i < array.ElementCount(); ++i) {
    const Variant& element = array.Elements()[i];
    const JsonPath place = elementsPlace.Index(i);
    if (elementKind) {
      elements.push_back(WriteInner(static_cast<int>(*elementKind), element, place, depth + 2));
      continue;
    }
    // WriteValue would accept a number or text, so the rule that an Object array holds objects is
    // enforced first.
    if (array.ElementType() == vbObject && !element.IsObject())
      Fail(place, "an Object array holds a " + TypeName(element));
    elements.push_back(WriteValue(element, place, depth + 2));
  }
  FormJson json = FormJson::object();
  json["Of"] = std::string(bagjson::ElementTypeName(array.ElementType()));
  json["Bounds"] = std::move(bounds);
  json["Elements"] = std::move(elements);
  return json;
}

}  // namespace host
