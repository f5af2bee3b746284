// The host's automation value: one tagged value of any kind the host passes
// between programs and controls, with the host's standard conversions,
// text forms and comparison.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "host/values/Currency.h"
#include "host/values/HostObject.h"

namespace host {

class VariantArray;

// The type codes the host's VarType reports; an array is vbArray plus the
// code of its elements.
enum VbVarType : int32_t {
  vbEmpty = 0,
  vbNull = 1,
  vbInteger = 2,
  vbLong = 3,
  vbSingle = 4,
  vbDouble = 5,
  vbCurrency = 6,
  vbDate = 7,
  vbString = 8,
  vbObject = 9,
  vbError = 10,
  vbBoolean = 11,
  vbVariant = 12,
  vbDataObject = 13,
  vbByte = 17,
  vbUserDefinedType = 36,
  vbArray = 0x2000,
};

// The error code of the missing-argument marker: an optional argument that
// was left out arrives as an error value with this code.
inline constexpr int32_t kParamNotFound = static_cast<int32_t>(0x80020004u);

struct NullValue {
  friend constexpr bool operator==(NullValue, NullValue) = default;
};
struct ErrorValue {
  int32_t code = 0;
  friend constexpr bool operator==(ErrorValue, ErrorValue) = default;
};
// A record (user-defined type) held in a variant; the host shows it only by
// its type name.
struct RecordValue {
  std::string typeName;
  friend bool operator==(const RecordValue&, const RecordValue&) = default;
};

using ObjectRef = std::shared_ptr<HostObject>;

class Variant {
 public:
  Variant() = default;  // Empty
  Variant(bool v) : value_(v) {}
  Variant(uint8_t v) : value_(v) {}
  Variant(int16_t v) : value_(v) {}
  Variant(int32_t v) : value_(v) {}
  Variant(float v) : value_(v) {}
  Variant(double v) : value_(v) {}
  Variant(Currency v) : value_(v) {}
  Variant(Date v) : value_(v) {}
  Variant(std::string v) : value_(std::move(v)) {}
  Variant(const char* v) : value_(std::string(v)) {}
  template <class T, class = std::enable_if_t<std::is_base_of_v<HostObject, T>>>
  Variant(std::shared_ptr<T> object) : value_(ObjectRef(std::move(object))) {}
  Variant(VariantArray array);
  Variant(std::nullptr_t) = delete;  // say Nothing() or Null()

  static Variant Null() { return Variant(Storage(NullValue{})); }
  static Variant Missing() { return Error(kParamNotFound); }
  static Variant Error(int32_t code) { return Variant(Storage(ErrorValue{code})); }
  static Variant Nothing() { return Variant(Storage(ObjectRef())); }
  static Variant Record(std::string typeName) { return Variant(Storage(RecordValue{std::move(typeName)})); }

  // The host's VarType: the kind code, vbArray | element code for arrays.
  int32_t VarType() const;

  bool IsEmpty() const { return value_.index() == 0; }
  bool IsNull() const { return std::holds_alternative<NullValue>(value_); }
  bool IsError() const { return std::holds_alternative<ErrorValue>(value_); }
  bool IsMissing() const { return IsError() && std::get<ErrorValue>(value_).code == kParamNotFound; }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsObject() const { return std::holds_alternative<ObjectRef>(value_); }
  bool IsArray() const { return std::holds_alternative<std::shared_ptr<VariantArray>>(value_); }
  bool IsRecord() const { return std::holds_alternative<RecordValue>(value_); }
  // Boolean, Byte, Integer, Long, Single, Double, Currency or Date.
  bool IsNumber() const;

  // The stored value when it is exactly of kind T (bool, uint8_t, int16_t,
  // int32_t, float, double, Currency, Date, std::string, ErrorValue,
  // RecordValue), else nullptr. Use the conversions below to convert.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&value_);
  }

  // The referenced object; nullptr for Nothing and for a non-object.
  const ObjectRef& Object() const;
  // The array; nullptr when the value is not one.
  const VariantArray* Array() const;
  // The array for changing; shared copies are separated first, so changing
  // it never shows through another variant. Error 13 for a non-array.
  VariantArray& MutableArray();

 private:
  using Storage = std::variant<std::monostate, NullValue, ErrorValue, bool, uint8_t, int16_t, int32_t,
                               float, double, Currency, Date, std::string, ObjectRef,
                               std::shared_ptr<VariantArray>, RecordValue>;
  explicit Variant(Storage s) : value_(std::move(s)) {}

  Storage value_;
};

// ---- Type information ----------------------------------------------------

int32_t VarType(const Variant& v);
// "Empty", "Null", "Error", "Boolean", "Byte", "Integer", "Long", "Single",
// "Double", "Currency", "Date", "String", an object's class name or
// "Nothing", "Unknown" for a data object, "Long()" and the like for arrays,
// a record's type name.
std::string TypeName(const Variant& v);
// True for numbers, Booleans, Empty and text that reads as a number.
bool IsNumeric(const Variant& v);

// ---- Standard conversions --------------------------------------------------
// Errors: Null gives 94 "Invalid use of Null"; text that is not a number,
// error values, arrays and records give 13 "Type mismatch"; Nothing gives 91;
// another object 438 (no default value); a result out of range, NaN and
// infinities give 6 "Overflow". Whole numbers round halves to even.

std::string CStr(const Variant& v);
bool CBool(const Variant& v);
uint8_t CByte(const Variant& v);
int16_t CInt(const Variant& v);
int32_t CLng(const Variant& v);
float CSng(const Variant& v);
double CDbl(const Variant& v);
Currency CCur(const Variant& v);
Date CDate(const Variant& v);

// The number at the start of the text, as the host's Val reads it: blanks,
// tabs and line feeds are skipped anywhere, "&H" and "&O" introduce hex and
// octal, reading stops at the first character that cannot continue the
// number, and text with no number gives 0. Error 6 when the number is too
// large for a double.
double Val(std::string_view text);

// ---- Comparison --------------------------------------------------------------

enum class Comparison { Less, Equal, Greater, Null };
enum class CompareMethod { Binary, Text };

// The host's comparison of two variants:
// - either side Null: the result is Null;
// - both numeric (numbers, Booleans as -1/0, dates, currency): by value;
// - both text: by code point (Binary) or without regard to case (Text);
// - numeric against text: the number is the smaller;
// - Empty counts as 0 against a number, as "" against text, equal to Empty;
// - error values, objects, arrays and records: error 13 "Type mismatch";
// - NaN: error 6 "Overflow" (the host never holds one).
Comparison Compare(const Variant& a, const Variant& b, CompareMethod method = CompareMethod::Binary);

// Whether two values are the same value, never raising: what Compare calls
// Equal, plus Null equals Null, the same error value equals itself, objects
// are the same when the object says so (HostObject::SameValue), arrays when
// bounds and elements are; anything Compare rejects is not the same.
bool SameValue(const Variant& a, const Variant& b);

// For test output and traces: the type name and the text form.
std::ostream& operator<<(std::ostream& os, const Variant& v);

}  // namespace host

#include "host/values/VariantArray.h"
