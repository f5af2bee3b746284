// The drag-and-drop data object.
#include "host/container/DataObject.h"

#include "host/values/RuntimeError.h"

namespace host {

namespace {
// Holds the dragged data as values by format number, with file paths in a list of their own. The
// two stores are kept in step: adding a file also enters vbCFFiles among the formats, and clearing
// that format empties the list.
constexpr int32_t kFormatMismatch = 461;
}

void DataObject::Clear(int16_t format) {
  if (format == 0) {
    formats_.clear();
    files_.clear();
    return;
  }
  formats_.erase(format);
  if (format == vbCFFiles) files_.clear();
}

void DataObject::SetData(const Variant& value, int16_t format) {
  // A file value replaces the whole list with one path. A missing value goes on to the map
  // instead, which only announces the format.
  if (format == vbCFFiles && !value.IsMissing()) {
    files_.clear();
    AddFile(CStr(value));
    return;
  }
  formats_[format] = value;
}

Variant DataObject::GetData(int16_t format) {
  if (format == vbCFFiles && !files_.empty()) {
    std::string joined;
    // Two files "a" and "b" are answered as one text, "a", a newline, then "b".
    for (const std::string& f : files_) joined += (joined.empty() ? "" : "\n") + f;
    return Variant(joined);
  }
  auto it = formats_.find(format);
  if (it == formats_.end()) throw RuntimeError(kFormatMismatch, "DataObject", "Specified format doesn't match format of data");
  if (it->second.IsMissing() && request_) {
    request_(*this, format);
    // The request may have changed or erased entries, so the old iterator cannot be relied on and
    // the format is looked up again.
    it = formats_.find(format);
    if (it == formats_.end()) throw RuntimeError(kFormatMismatch, "DataObject", "Specified format doesn't match format of data");
  }
  if (it->second.IsMissing()) return Variant();
  return it->second;
}

bool DataObject::GetFormat(int16_t format) const {
  if (format == vbCFFiles) return !files_.empty() || formats_.count(format) != 0;
  return formats_.count(format) != 0;
}

void DataObject::AddFile(std::string path) {
  files_.push_back(std::move(path));
  formats_[vbCFFiles] = Variant();
}

void DataObject::ClearFiles() {
  files_.clear();
  formats_.erase(vbCFFiles);
}

}  // namespace host
