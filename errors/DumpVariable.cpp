// The dump of one value (vbqnDumpVariable): every kind of value the host
// has, collections item by item and arrays of up to three dimensions
// element by element.
#include <new>
#include <vector>

#include "errors/modvbQuarrinSupport.h"
#include "host/values/RuntimeError.h"

namespace zarvel {
namespace {

// Collections and arrays are followed into their items. One that is already
// being dumped further out (a collection holding itself), or one nested
// deeper than this, is written by its type name instead of being followed.
constexpr std::size_t kMaxNesting = 32;

struct NestingGuard {
  static std::vector<const void*>& Path() {
    thread_local std::vector<const void*> path;
    return path;
  }
  explicit NestingGuard(const void* container) {
    for (const void* outer : Path()) {
      if (outer == container) return;
    }
    if (Path().size() >= kMaxNesting) return;
    Path().push_back(container);
    entered = true;
  }
  ~NestingGuard() {
    if (entered) Path().pop_back();
  }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

  bool entered = false;
};

std::string_view TagOf(std::string_view name) { return name.substr(0, name.find(' ')); }

std::string Element(std::string_view name, std::string_view text) {
  std::string out;
  out.reserve(name.size() * 2 + text.size() + 5);
  out.append("<").append(name).append(">").append(text);
  out.append("</").append(TagOf(name)).append(">").append(kCrLf);
  return out;
}

std::string PlainText(const host::Variant& value) {
  std::string text = host::CStr(value);
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\0') {
      out += "{Null}";
    } else {
      out += c;
    }
  }
  return out;
}

std::string IndexName(std::string_view name, const std::vector<int32_t>& indexes) {
  std::string out(name);
  out += " Index=\"";
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(indexes[i]);
  }
  out += '"';
  return out;
}

// Dimensions 1 to 4 are probed in turn; the count is one less than the
// first that cannot be read. Four means "four or more".
int ProbeDimensions(const host::VariantArray& array) {
  for (int d = 1; d <= 4; ++d) {
    try {
      (void)array.LBound(d);
    } catch (const host::RuntimeError& e) {
      if (e.Number() == host::err::SubscriptOutOfRange) return d - 1;
    }
  }
  return 4;
}

std::string DumpArray(std::string_view name, const host::VariantArray& array, int32_t depth) {
  std::string out = "<" + std::string(name) + ">" + std::string(kCrLf);
  const int dimensions = ProbeDimensions(array);
  if (dimensions == 0) {
    out += "{UnInitialised Array}";
  } else if (dimensions > 3) {
    out += "{Dump truncated at 3 dimensions}";
  } else {
    // Walks every index of the first `dimensions` dimensions, the first
    // varying slowest, as nested loops over each dimension's bounds would.
    std::vector<int32_t> index(dimensions);
    std::vector<host::ArrayBound> bounds(dimensions);
    bool any = true;
    for (int d = 0; d < dimensions; ++d) {
      bounds[d] = {array.LBound(d + 1), array.UBound(d + 1)};
      index[d] = bounds[d].lower;
      any = any && bounds[d].lower <= bounds[d].upper;
    }
    while (any) {
      out += vbqnDumpVariable(IndexName(name, index), array.At(index), depth);
      int d = dimensions - 1;
      while (d >= 0 && index[d] == bounds[d].upper) {
        index[d] = bounds[d].lower;
        --d;
      }
      if (d < 0) break;
      ++index[d];
    }
  }
  out.append("</").append(TagOf(name)).append(">").append(kCrLf);
  return out;
}

std::string DumpObject(std::string_view name, const host::ObjectRef& object, int32_t depth) {
  if (!object) return Element(name, "{Nothing}");
  if (!object->IsDispatch()) return Element(name, "{DataObject}");
  std::vector<host::Variant> items;
  NestingGuard guard(object.get());
  if (!guard.entered || !object->Enumerate(items)) return Element(name, "{" + object->TypeName() + "}");
  std::string out = "<" + std::string(name) + ">" + std::string(kCrLf);
  for (std::size_t i = 0; i < items.size(); ++i) {
    out += vbqnDumpVariable(std::string(name) + "[" + std::to_string(i + 1) + "]", items[i], depth);
  }
  out.append("</").append(TagOf(name)).append(">").append(kCrLf);
  return out;
}

std::string Dump(std::string_view name, const host::Variant& value, int32_t depth) {
  if (value.IsEmpty()) return Element(name, "{Empty}");
  if (value.IsNull()) return Element(name, "{Null}");
  if (value.IsMissing()) return Element(name, "");
  if (value.IsObject()) return DumpObject(name, value.Object(), depth);
  if (const auto* record = value.If<host::RecordValue>()) return Element(name, "{UDT - " + record->typeName + "}");
  if (const host::VariantArray* array = value.Array()) {
    NestingGuard guard(array);
    if (!guard.entered) return Element(name, "{" + host::TypeName(value) + "}");
    return DumpArray(name, *array, depth);
  }
  return Element(name, PlainText(value));
}

}  // namespace

std::string vbqnDumpVariable(std::string_view name, const host::Variant& value, int32_t depth) {
  return DumpOrFailure([&] { return Dump(name, value, depth); });
}

std::string DumpOrFailure(const std::function<std::string()>& dump) {
  int32_t number = 0;
  try {
    return dump();
  } catch (const host::RuntimeError& e) {
    number = e.Number();
  } catch (const std::bad_alloc&) {
    number = host::err::OutOfMemory;
  } catch (...) {
    number = host::err::InternalError;
  }
  return "{Error " + std::to_string(number) + " formatting for output}";
}

}  // namespace zarvel
