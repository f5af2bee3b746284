// A control's saved properties as one table. Each row holds the name the
// property is saved and set under, its kind, where its value lives (a field
// of the control, or a setting the host keeps for every control), its
// default, the range a whole number must lie in, and what a change must
// update besides. The same rows drive reading from a property bag, writing
// to one and setting a value by name from a Variant (late-bound), so the
// three cannot disagree about a name, a default or a range.
//
//   static constexpr PropertyRow kRows[] = {
//       Field<&Label::caption_>("Caption", PropertyKind::Text).Then<&Label::CaptionChanged>(),
//       Field<&Label::backStyle_>("BackStyle", PropertyKind::Long, 1).Range(0, 1),
//   };
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "host/container/UserControl.h"
#include "host/controls/FontBinding.h"
#include "host/persistence/PropertyBag.h"
#include "host/pictures/StdPicture.h"
#include "host/values/StdFont.h"
#include "host/values/Variant.h"

namespace host::controls {

// How a property is saved and what a value set by name is converted to:
// Boolean, a whole number (Long), an OLE colour (saved as a Long), text,
// a font object (always present) or a picture object (or none).
enum class PropertyKind { Bool, Long, Color, Text, Font, Picture };

struct PropertyRow {
  const char* name;
  PropertyKind kind;
  // Stores a value already converted to the kind; false when it equals the
  // value held, so nothing was stored. Objects are always stored.
  bool (*store)(UserControl&, const Variant&);
  // The value held, as a Variant of the kind.
  Variant (*load)(const UserControl&);
  // Bool (0 or -1), Long and Color rows; text defaults to "", a picture to
  // none and a font to the container's font.
  int32_t def = 0;
  int32_t low = std::numeric_limits<int32_t>::min();
  int32_t high = std::numeric_limits<int32_t>::max();
  // What a set must update besides the value (layout, access keys).
  void (*after)(UserControl&) = nullptr;
  // The host's own setter stores it and signals the change itself.
  bool hostHeld = false;
  // A change repaints; otherwise it only signals PropertyChanged.
  bool repaints = true;

  constexpr PropertyRow Range(int32_t from, int32_t to) const {
    PropertyRow r = *this;
    r.low = from, r.high = to;
    return r;
  }
  constexpr PropertyRow Quiet() const {
    PropertyRow r = *this;
    r.repaints = false;
    return r;
  }
  template <auto Method>
  constexpr PropertyRow Then() const {
    PropertyRow r = *this;
    r.after = [](UserControl& c) { (static_cast<typename MemberOf<decltype(Method)>::Class&>(c).*Method)(); };
    return r;
  }

  template <class M>
  struct MemberOf;
  template <class C, class T>
  struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
  };
};

// Reading, writing and converting through a table.
class PropertyTable {
 public:
  // Reads every row in order and stores it without signalling a change; a
  // value that cannot be taken is a UserControlPropertyError naming it.
  static void Read(UserControl& control, std::span<const PropertyRow> rows, const PropertyBag& bag);
  static void Write(const UserControl& control, std::span<const PropertyRow> rows, PropertyBag& bag);
  // The row of that name (compared without regard to case), or null.
  static const PropertyRow* Find(std::span<const PropertyRow> rows, std::string_view name);
  // The value as the row takes it: a whole number within the range (else
  // error 380), an object of the kind or Nothing (else error 13), raised
  // with `source`.
  static Variant Convert(const PropertyRow& row, const Variant& value, const std::string& source);

  // The stored forms of the kinds, to and from a Variant.
  template <class T>
  static T From(const Variant& v) {
    if constexpr (std::is_same_v<T, bool>) return CBool(v);
    else if constexpr (std::is_integral_v<T>) return static_cast<T>(CLng(v));  // colours keep their bits
    else if constexpr (std::is_same_v<T, std::string>) return CStr(v);
    else return std::dynamic_pointer_cast<typename T::element_type>(v.Object());
  }
  static Variant To(bool v) { return Variant(v); }
  static Variant To(int16_t v) { return Variant(v); }
  static Variant To(int v) { return Variant(static_cast<int32_t>(v)); }
  static Variant To(uint32_t v) { return Variant(static_cast<int32_t>(v)); }
  static Variant To(const std::string& v) { return Variant(v); }
  static Variant To(const FontBinding& v) { return v.Font() ? Variant(v.Font()) : Variant::Nothing(); }
  template <class T>
  static Variant To(const std::shared_ptr<T>& v) {
    return v ? Variant(v) : Variant::Nothing();
  }
};

// A row whose value is the field `Member` of the control.
template <auto Member>
constexpr PropertyRow Field(const char* name, PropertyKind kind, int64_t def = 0) {
  using Traits = PropertyRow::MemberOf<decltype(Member)>;
  using C = typename Traits::Class;
  using T = typename Traits::Type;
  PropertyRow row{name, kind, nullptr, nullptr, static_cast<int32_t>(def)};
  row.load = [](const UserControl& c) { return PropertyTable::To(static_cast<const C&>(c).*Member); };
  row.store = [](UserControl& c, const Variant& v) {
    auto& field = static_cast<C&>(c).*Member;
    if constexpr (std::is_same_v<T, FontBinding>) {
      field.SetFont(PropertyTable::From<std::shared_ptr<StdFont>>(v));
      return true;
    } else {
      T value = PropertyTable::From<T>(v);
      if constexpr (!std::is_same_v<T, std::shared_ptr<StdPicture>>) {
        if (value == field) return false;
      }
      field = std::move(value);
      return true;
    }
  };
  return row;
}

// A row whose value the host keeps for every control, read through `Getter`
// and stored through `Setter` of UserControl.
template <auto Getter, auto Setter>
constexpr PropertyRow Host(const char* name, PropertyKind kind, int64_t def = 0) {
  PropertyRow row{name, kind, nullptr, nullptr, static_cast<int32_t>(def)};
  row.hostHeld = true;
  row.load = [](const UserControl& c) { return PropertyTable::To((c.*Getter)()); };
  row.store = [](UserControl& c, const Variant& v) {
    using T = std::decay_t<decltype((c.*Getter)())>;
    (c.*Setter)(PropertyTable::From<T>(v));
    return true;
  };
  return row;
}

}  // namespace host::controls
