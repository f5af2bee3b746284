// Variant storage and type information: VarType, TypeName, the kinds.
#include "host/values/Variant.h"

#include <ostream>

#include "host/values/RuntimeError.h"

namespace host {
namespace {

struct KindName {
  int32_t code;
  const char* name;
};

// Type codes and names of the plain kinds, in storage order (the order of
// the alternatives of Variant::Storage, objects, arrays and records aside).
constexpr KindName kKinds[] = {
    {vbEmpty, "Empty"},     {vbNull, "Null"},     {vbError, "Error"},   {vbBoolean, "Boolean"},
    {vbByte, "Byte"},       {vbInteger, "Integer"}, {vbLong, "Long"},   {vbSingle, "Single"},
    {vbDouble, "Double"},   {vbCurrency, "Currency"}, {vbDate, "Date"}, {vbString, "String"},
};

const char* ElementTypeName(VbVarType t) {
  if (t == vbVariant) return "Variant";
  if (t == vbObject) return "Object";
  for (const KindName& k : kKinds)
    if (k.code == t) return k.name;
  return "Variant";
}

}  // namespace

Variant::Variant(VariantArray array) : value_(std::make_shared<VariantArray>(std::move(array))) {}

int32_t Variant::VarType() const {
  if (const auto* a = std::get_if<std::shared_ptr<VariantArray>>(&value_))
    return vbArray | (*a)->ElementType();
  if (const auto* o = std::get_if<ObjectRef>(&value_))
    return (*o && !(*o)->IsDispatch()) ? vbDataObject : vbObject;
  if (IsRecord()) return vbUserDefinedType;
  return kKinds[value_.index()].code;
}

bool Variant::IsNumber() const {
  switch (VarType()) {
    case vbBoolean: case vbByte: case vbInteger: case vbLong:
    case vbSingle: case vbDouble: case vbCurrency: case vbDate:
      return true;
    default:
      return false;
  }
}

const ObjectRef& Variant::Object() const {
  static const ObjectRef kNone;
  const auto* o = std::get_if<ObjectRef>(&value_);
  return o ? *o : kNone;
}

const VariantArray* Variant::Array() const {
  const auto* a = std::get_if<std::shared_ptr<VariantArray>>(&value_);
  return a ? a->get() : nullptr;
}

VariantArray& Variant::MutableArray() {
  auto* a = std::get_if<std::shared_ptr<VariantArray>>(&value_);
  if (!a) Raise(err::TypeMismatch);
  // Arrays are values: a copy made by assigning the variant must not change
  // with this one.
  if (a->use_count() > 1) *a = std::make_shared<VariantArray>(**a);
  return **a;
}

int32_t VarType(const Variant& v) { return v.VarType(); }

std::string TypeName(const Variant& v) {
  if (const VariantArray* a = v.Array()) return std::string(ElementTypeName(a->ElementType())) + "()";
  if (v.IsObject()) {
    const ObjectRef& o = v.Object();
    if (!o) return "Nothing";
    return o->IsDispatch() ? o->TypeName() : "Unknown";
  }
  if (const RecordValue* r = v.If<RecordValue>()) return r->typeName;
  return ElementTypeName(static_cast<VbVarType>(v.VarType()));
}

std::ostream& operator<<(std::ostream& os, const Variant& v) {
  os << TypeName(v);
  try {
    os << "(" << CStr(v) << ")";
  } catch (const RuntimeError&) {
    // Values without a text form are shown by their type alone.
  }
  return os;
}

}  // namespace host
