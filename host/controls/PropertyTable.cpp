// Reading, writing and setting a control's properties through its table.
#include "host/controls/PropertyTable.h"

#include "host/container/UserControlPropertyError.h"
#include "host/controls/BagValues.h"
#include "host/values/RuntimeError.h"
#include "host/values/TextFold.h"

namespace host::controls {

namespace {

// The bag's value of the row, converted to the row's kind.
Variant ReadValue(const UserControl& control, const PropertyRow& row, const PropertyBag& bag) {
  switch (row.kind) {
    case PropertyKind::Bool: return Variant(ReadBool(bag, row.name, row.def != 0));
    case PropertyKind::Long: return Variant(ReadRange(bag, row.name, row.def, row.low, row.high));
    // Goes through To so the colour's bits survive as a signed Long: 0x8000000F is carried as
    // -2147483633.
    case PropertyKind::Color: return PropertyTable::To(ReadColor(bag, row.name, static_cast<uint32_t>(row.def)));
    case PropertyKind::Text: return Variant(ReadText(bag, row.name, ""));
    // The fallback is a clone because a font is a shared object: handing out the container's own
    // would let a change to this control's font alter the form's.
    case PropertyKind::Font: return Variant(ReadFont(bag, row.name, control.Ambient().Font()->Clone()));
    case PropertyKind::Picture: return PropertyTable::To(ReadPicture(bag, row.name));
  }
  return Variant();
}

void WriteValue(const UserControl& control, const PropertyRow& row, PropertyBag& bag) {
  // The value travels as a Variant of the row's kind, and each case hands the writer the same
  // default that ReadValue hands the reader; change one only with the other.
  const Variant value = row.load(control);
  switch (row.kind) {
    case PropertyKind::Bool: WriteBool(bag, row.name, CBool(value), row.def != 0); break;
    case PropertyKind::Long: WriteLong(bag, row.name, CLng(value), row.def); break;
    case PropertyKind::Color:
      // The cast undoes the signed form that load gives, so -2147483633 is written as 0x8000000F
      // again.
      WriteColor(bag, row.name, static_cast<uint32_t>(CLng(value)), static_cast<uint32_t>(row.def));
      break;
    case PropertyKind::Text: WriteText(bag, row.name, CStr(value), ""); break;
    case PropertyKind::Font:
      WriteFont(bag, row.name, PropertyTable::From<std::shared_ptr<StdFont>>(value), control.Ambient().Font());
      break;
    case PropertyKind::Picture:
      WritePicture(bag, row.name, PropertyTable::From<std::shared_ptr<StdPicture>>(value));
      break;
  }
}

// Nothing, or an object of the kind; another value is a type mismatch.
template <class Kind>
Variant ObjectOf(const Variant& value, const std::string& source) {
  if (!value.IsObject()) Raise(err::TypeMismatch, source);
  // A null object is Nothing and passes; one that is set must really be of the kind, since From
  // would otherwise turn it into a null pointer without an error.
  if (value.Object() && !std::dynamic_pointer_cast<Kind>(value.Object())) Raise(err::TypeMismatch, source);
  return value;
}

}  // namespace

// The rows must belong to the control's own class, as store casts to that class unchecked. The
// after hook isn't run here, so a control updates what depends on its values in OnPropertiesRead,
// as Line does with Place.
void PropertyTable::Read(UserControl& control, std::span<const PropertyRow> rows, const PropertyBag& bag) {
  for (const PropertyRow& row : rows) {
    const Variant value = ReadValue(control, row, bag);
    UserControlPropertyError::Reading(row.name, [&] { row.store(control, value); });
  }
}

void PropertyTable::Write(const UserControl& control, std::span<const PropertyRow> rows, PropertyBag& bag) {
  for (const PropertyRow& row : rows) WriteValue(control, row, bag);
}

// The pointer leads into the caller's table, so it's good only as long as that table lives.
const PropertyRow* PropertyTable::Find(std::span<const PropertyRow> rows, std::string_view name) {
  for (const PropertyRow& row : rows) {
    if (EqualsNoCase(row.name, name)) return &row;
  }
  return nullptr;
}

// Touches no control, so a caller can check several values before storing one; Line::SetEnds does
// this so that a bad end leaves the line as it was.
Variant PropertyTable::Convert(const PropertyRow& row, const Variant& value, const std::string& source) {
  switch (row.kind) {
    case PropertyKind::Bool: return Variant(CBool(value));
    case PropertyKind::Long:
    case PropertyKind::Color: {
      const int32_t number = CLng(value);
      // With Range(0, 1), 2 is refused; a row without Range spans all of int32, so colours with
      // the high bit set pass.
      if (number < row.low || number > row.high) Raise(err::InvalidPropertyValue, source);
      return Variant(number);
    }
    case PropertyKind::Text: return Variant(CStr(value));
    case PropertyKind::Font: return ObjectOf<StdFont>(value, source);
    case PropertyKind::Picture: return ObjectOf<StdPicture>(value, source);
  }
  return value;
}

}  // namespace host::controls
