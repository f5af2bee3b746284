// Property bags and the values in them as JSON, the way form files keep
// them. A bag is an object of name: value, in the bag's order. A value is
// written as the kind it is, so that reading gives back the same kind:
//
//   "text"                 String          true / false       Boolean
//   12                     Long            {"Integer": 12}    Integer
//   {"Byte": 7}            Byte            {"Single": 1.5}    Single
//   {"Double": 1.5}        Double          {"Currency": "12.3456"}  Currency (exact text)
//   {"Date": 45000.25}     Date (days since 12/30/1899; the fraction is the time)
//   {"Empty": null}  {"Null": null}  {"Nothing": null}  {"Error": -2147352572}
//   {"Record": "TypeName"}  a record, which the host shows only by its type name
//   {"Font": {"Name": "Tahoma", "Size": 8.25, "Bold": false, "Italic": false,
//             "Underline": false, "Strikethrough": false, "Weight": 400, "Charset": 0}}
//   {"Picture": {"Type": "None"}}
//   {"Picture": {"Type": "Bitmap" or "Icon", "PixelWidth": 16, "PixelHeight": 16,
//                "Png": "<base64 of the PNG bytes>"}}
//   {"Array": {"Of": "Long", "Bounds": [[0, 2]], "Elements": [1, 2, 3]}}
//
// Arrays list their elements with the first index varying fastest; the
// elements of a typed array are written as that kind's inner value (an
// Integer array holds plain numbers), those of a Variant array as values.
// A never-sized array has no bounds. The tagged form is also read for
// String, Boolean and Long. Fonts may leave members out (they keep a new
// font's attributes); Bold and Weight, when both are given, must agree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/persistence/FormFileLimits.h"
#include "host/persistence/PropertyBag.h"
#include "host/values/Variant.h"

namespace host {

// Keeps the keys in the order they were written or read.
using FormJson = nlohmann::ordered_json;

// Where a value sits in a form file, for error messages: a chain of keys
// and indexes kept on the stack and turned into text only when something
// is wrong ("controls[2].properties.Caption").
class JsonPath {
 public:
  JsonPath() = default;  // the top level

  JsonPath Key(std::string_view key) const { return JsonPath(this, key, 0, false); }
  JsonPath Index(std::size_t index) const { return JsonPath(this, {}, index, true); }
  std::string ToString() const;

  // The steps as ToString writes them: ".key" (or "key" first), ["odd key"], [2].
  static void AppendKey(std::string& text, std::string_view key);
  // Text from a file as a message shows it: quoted, escaped, and cut to its
  // first 60 bytes, so a hostile key cannot make the message huge.
  static std::string Quote(std::string_view text);
  static void AppendIndex(std::string& text, std::size_t index);

 private:
  JsonPath(const JsonPath* parent, std::string_view key, std::size_t index, bool isIndex)
      : parent_(parent), key_(key), index_(index), isIndex_(isIndex) {}

  const JsonPath* parent_ = nullptr;
  std::string_view key_;
  std::size_t index_ = 0;
  bool isIndex_ = false;
};

// Reads bags and values; every fault is a FormFileError (invalid format)
// naming the file and the place.
class BagJsonReader {
 public:
  BagJsonReader(std::string file, const FormFileLimits& limits) : file_(std::move(file)), limits_(limits) {}

  // `depth` is how deep `json` sits in the file (the top level is 1): the
  // limit on nesting counts from the top of the file.
  //
  // Adds the entries to `bag`, which should be empty. A name held twice
  // (names compare without regard to case) is refused.
  void ReadBag(const FormJson& json, const JsonPath& at, int depth, PropertyBag& bag) const;
  Variant ReadValue(const FormJson& json, const JsonPath& at, int depth) const;

  // The scalar readers the rest of a form file is read with too.
  int32_t ReadInt(const FormJson& json, const JsonPath& at, int64_t low, int64_t high) const;
  double ReadReal(const FormJson& json, const JsonPath& at) const;
  bool ReadBool(const FormJson& json, const JsonPath& at) const;
  const std::string& ReadText(const FormJson& json, const JsonPath& at, std::size_t maxBytes) const;
  // `json` must be an object sitting at `depth`.
  void ExpectObject(const FormJson& json, const JsonPath& at, int depth) const;

  [[noreturn]] void Fail(const JsonPath& at, const std::string& problem) const;
  const FormFileLimits& Limits() const { return limits_; }

 private:
  Variant ReadKind(int kind, const FormJson& json, const JsonPath& at, int depth) const;
  Variant ReadFont(const FormJson& json, const JsonPath& at, int depth) const;
  Variant ReadPicture(const FormJson& json, const JsonPath& at, int depth) const;
  Variant ReadArray(const FormJson& json, const JsonPath& at, int depth) const;

  std::string file_;
  FormFileLimits limits_;
  // The pixels of the pictures read so far, against limits_.maxPicturePixels.
  mutable std::int64_t picturePixels_ = 0;
};

// Writes bags and values; a value a form file cannot hold (an object other
// than a font or picture, a number that is not finite, text that is not
// UTF-8, a size beyond the limits) is a FormFileError (invalid value)
// naming the place.
class BagJsonWriter {
 public:
  BagJsonWriter(std::string file, const FormFileLimits& limits) : file_(std::move(file)), limits_(limits) {}

  // `depth` as for the reader: how deep the result will sit in the file.
  FormJson WriteBag(const PropertyBag& bag, const JsonPath& at, int depth) const;
  FormJson WriteValue(const Variant& value, const JsonPath& at, int depth) const;

  // Text as a form file keeps it: valid UTF-8 within the size limit.
  FormJson WriteText(const std::string& text, const JsonPath& at) const;

  [[noreturn]] void Fail(const JsonPath& at, const std::string& problem) const;

 private:
  FormJson WriteInner(int kind, const Variant& value, const JsonPath& at, int depth) const;
  FormJson WriteFont(const HostObject& font, const JsonPath& at) const;
  FormJson WritePicture(const HostObject& picture, const JsonPath& at) const;
  FormJson WriteArray(const VariantArray& array, const JsonPath& at, int depth) const;
  void CheckDepth(const JsonPath& at, int depth) const;

  std::string file_;
  FormFileLimits limits_;
  // The pixels of the pictures written so far, against limits_.maxPicturePixels.
  mutable std::int64_t picturePixels_ = 0;
};

}  // namespace host
