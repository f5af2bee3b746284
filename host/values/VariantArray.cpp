// Multi-dimensional arrays with arbitrary bounds.
#include "host/values/VariantArray.h"

#include <algorithm>

#include "host/values/RuntimeError.h"

namespace host {
namespace {

// Keeps a multi-dimensional array in one flat list beside its bounds. The constructor checks the
// element type and the bounds, then fills the list with the type's zero value. At and Set turn
// indexes into a list position through Offset, which checks them; Set then breaks cycles and
// converts the value before storing it. Equality compares elements through SameValue, so nested
// arrays are compared by content.
Variant ZeroOf(VbVarType t) {
  switch (t) {
    case vbBoolean: return Variant(false);
    case vbByte: return Variant(uint8_t{0});
    case vbInteger: return Variant(int16_t{0});
    case vbLong: return Variant(int32_t{0});
    case vbSingle: return Variant(0.0f);
    case vbDouble: return Variant(0.0);
    case vbCurrency: return Variant(Currency());
    case vbDate: return Variant(Date());
    case vbString: return Variant(std::string());
    case vbObject: return Variant::Nothing();
    // Only vbVariant gets here, since the constructor has refused the other types; its elements
    // start Empty.
    default: return Variant();
  }
}

Variant ConvertTo(VbVarType t, Variant value) {
  switch (t) {
    case vbBoolean: return Variant(CBool(value));
    case vbByte: return Variant(CByte(value));
    case vbInteger: return Variant(CInt(value));
    case vbLong: return Variant(CLng(value));
    case vbSingle: return Variant(CSng(value));
    case vbDouble: return Variant(CDbl(value));
    case vbCurrency: return Variant(CCur(value));
    case vbDate: return Variant(CDate(value));
    case vbString: return Variant(CStr(value));
    case vbObject:
      // Objects are never converted: Nothing passes, being an empty reference, but Empty is an
      // error.
      if (!value.IsObject()) Raise(err::TypeMismatch);
      return value;
    default: return value;
  }
}

// Whether the value is the array, or holds it at any depth.
bool LeadsTo(const Variant& value, const VariantArray& target) {
  const VariantArray* a = value.Array();
  if (!a) return false;
  // Compared by address, since an equal but separate array cannot form a cycle.
  if (a == &target) return true;
  return std::any_of(a->Elements().begin(), a->Elements().end(),
                     [&](const Variant& e) { return LeadsTo(e, target); });
}

// Arrays are values: storing an array in itself, directly or inside another
// array, stores what it holds now. Sharing it instead would make the array
// contain itself, which no copy, comparison or release could ever finish.
Variant WithoutCycle(Variant value, const VariantArray& target) {
  if (!LeadsTo(value, target)) return value;
  if (value.Array() == &target) return Variant(VariantArray(target));
  // MutableArray separates a shared array first, so the caller's own copy keeps its reference to
  // the target. Elements that don't lead to the target come back unchanged and stay shared.
  for (Variant& e : value.MutableArray().MutableElements()) e = WithoutCycle(std::move(e), target);
  return value;
}

bool CanFormArray(VbVarType t) {
  switch (t) {
    case vbBoolean: case vbByte: case vbInteger: case vbLong: case vbSingle: case vbDouble:
    case vbCurrency: case vbDate: case vbString: case vbObject: case vbVariant:
      return true;
    default:
      return false;
  }
}

}  // namespace

VariantArray::VariantArray(VbVarType elementType, std::vector<ArrayBound> bounds)
    : elementType_(elementType), bounds_(std::move(bounds)) {
  if (!CanFormArray(elementType_) || bounds_.size() > static_cast<size_t>(kMaxDimensions))
    Raise(err::InvalidProcedureCall);
  size_t count = bounds_.empty() ? 0 : 1;
  for (const ArrayBound& b : bounds_) {
    // Worked out in 64 bits, as the full int32_t range has 2^32 indexes. Bounds 0 to -1 give 0, an
    // allowed empty dimension; 0 to -2 give -1 and are refused.
    const int64_t extent = int64_t{b.upper} - b.lower + 1;
    if (extent < 0) Raise(err::SubscriptOutOfRange);
    // Dividing the limit tests the product before it can overflow. An empty dimension skips the
    // division by zero and leaves the count at 0 for good.
    if (extent != 0 && count > kMaxElements / static_cast<size_t>(extent)) Raise(err::OutOfMemory);
    count *= static_cast<size_t>(extent);
  }
  if (count > kMaxElements) Raise(err::OutOfMemory);
  elements_.assign(count, ZeroOf(elementType_));
}

VariantArray VariantArray::Of(std::initializer_list<Variant> items, int32_t lower) {
  // Three items from lower bound 1 give upper bound 3; no items from 0 give -1, an empty array.
  const int64_t upper = int64_t{lower} + static_cast<int64_t>(items.size()) - 1;
  if (upper > INT32_MAX) Raise(err::SubscriptOutOfRange);
  VariantArray a(vbVariant, {ArrayBound{lower, static_cast<int32_t>(upper)}});
  a.elements_.assign(items.begin(), items.end());
  return a;
}

int32_t VariantArray::LBound(int dimension) const {
  if (dimension < 1 || dimension > Dimensions()) Raise(err::SubscriptOutOfRange);
  return bounds_[dimension - 1].lower;
}

int32_t VariantArray::UBound(int dimension) const {
  if (dimension < 1 || dimension > Dimensions()) Raise(err::SubscriptOutOfRange);
  return bounds_[dimension - 1].upper;
}

size_t VariantArray::Offset(std::span<const int32_t> indexes) const {
  if (indexes.size() != bounds_.size() || bounds_.empty()) Raise(err::SubscriptOutOfRange);
  size_t offset = 0;
  size_t stride = 1;
  for (size_t d = 0; d < bounds_.size(); ++d) {
    const ArrayBound& b = bounds_[d];
    if (indexes[d] < b.lower || indexes[d] > b.upper) Raise(err::SubscriptOutOfRange);
    // The first index varies fastest. With bounds 0 to 2 and 1 to 4, indexes (2, 3) give 2 * 1 +
    // (3 - 1) * 3 = 8.
    offset += static_cast<size_t>(int64_t{indexes[d]} - b.lower) * stride;
    stride *= static_cast<size_t>(int64_t{b.upper} - b.lower + 1);
  }
  return offset;
}

const Variant& VariantArray::At(std::span<const int32_t> indexes) const { return elements_[Offset(indexes)]; }

void VariantArray::Set(std::span<const int32_t> indexes, Variant value) {
  const size_t offset = Offset(indexes);
  // Conversion comes before the assignment, so a value that doesn't fit, such as 70000 for an
  // Integer array, raises and leaves the old element in place.
  elements_[offset] = ConvertTo(elementType_, WithoutCycle(std::move(value), *this));
}

bool operator==(const VariantArray& a, const VariantArray& b) {
  if (a.elementType_ != b.elementType_ || a.bounds_.size() != b.bounds_.size()) return false;
  // Bounds must match exactly: 0 to 2 and 1 to 3 differ even with the same elements. Matching
  // bounds also make each position valid in both lists.
  for (size_t d = 0; d < a.bounds_.size(); ++d)
    if (a.bounds_[d].lower != b.bounds_[d].lower || a.bounds_[d].upper != b.bounds_[d].upper) return false;
  for (size_t i = 0; i < a.elements_.size(); ++i)
    if (!SameValue(a.elements_[i], b.elements_[i])) return false;
  return true;
}

// A value that is no array is a type mismatch; a dimension the array lacks is a subscript error.
int32_t LBound(const Variant& v, int dimension) {
  const VariantArray* a = v.Array();
  if (!a) Raise(err::TypeMismatch);
  return a->LBound(dimension);
}

int32_t UBound(const Variant& v, int dimension) {
  const VariantArray* a = v.Array();
  if (!a) Raise(err::TypeMismatch);
  return a->UBound(dimension);
}

}  // namespace host
