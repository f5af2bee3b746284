// Arrays held in variants: any number of dimensions, each with its own
// lower and upper bound (negative bounds included), elements of one kind.
// An array with no dimensions is one that was never sized.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "host/values/Variant.h"

namespace host {

struct ArrayBound {
  int32_t lower = 0;
  int32_t upper = -1;
};

class VariantArray {
 public:
  // The most dimensions and elements an array may have; beyond them
  // sizing fails with error 5 and error 7 "Out of memory".
  static constexpr int kMaxDimensions = 60;
  static constexpr size_t kMaxElements = size_t{1} << 26;

  // A never-sized array of Variants.
  VariantArray() = default;
  // Every element starts as the kind's zero value: 0, False, "", Nothing or
  // Empty. A dimension's upper bound may be one below its lower bound (an
  // empty dimension); further below is error 9 "Subscript out of range".
  // An element kind that cannot form an array is error 5.
  VariantArray(VbVarType elementType, std::vector<ArrayBound> bounds);
  // A one-dimensional array of Variants from lower upward.
  static VariantArray Of(std::initializer_list<Variant> items, int32_t lower = 0);

  VbVarType ElementType() const { return elementType_; }
  int Dimensions() const { return static_cast<int>(bounds_.size()); }
  bool IsSized() const { return !bounds_.empty(); }
  size_t ElementCount() const { return elements_.size(); }

  // Bounds of dimension 1..Dimensions(); error 9 for any other dimension,
  // which is how the host tells a never-sized array from a sized one.
  int32_t LBound(int dimension = 1) const;
  int32_t UBound(int dimension = 1) const;

  // Element access with one index per dimension; error 9 for a wrong count
  // of indexes or an index outside its bounds.
  const Variant& At(std::span<const int32_t> indexes) const;
  const Variant& At(std::initializer_list<int32_t> indexes) const {
    return At(std::span<const int32_t>(indexes.begin(), indexes.size()));
  }
  // Stores the value converted to the element kind (as the host's
  // conversion to that kind does, with its errors); a Variant array keeps
  // the value as it is, except that this array itself, alone or inside
  // another array, is stored as a copy of what it holds now.
  void Set(std::span<const int32_t> indexes, Variant value);
  void Set(std::initializer_list<int32_t> indexes, Variant value) {
    Set(std::span<const int32_t>(indexes.begin(), indexes.size()), std::move(value));
  }

  // All elements, the first index varying fastest.
  const std::vector<Variant>& Elements() const { return elements_; }
  // For replacing elements wholesale; every value put there must already be
  // of the element kind and must not hold this array (Set sees to both,
  // this does not).
  std::vector<Variant>& MutableElements() { return elements_; }

  friend bool operator==(const VariantArray& a, const VariantArray& b);

 private:
  size_t Offset(std::span<const int32_t> indexes) const;

  VbVarType elementType_ = vbVariant;
  std::vector<ArrayBound> bounds_;
  std::vector<Variant> elements_;
};

// LBound and UBound of an array held in a variant; error 13 when it holds none.
int32_t LBound(const Variant& v, int dimension = 1);
int32_t UBound(const Variant& v, int dimension = 1);

}  // namespace host
