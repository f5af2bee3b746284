// The data object of a drag-and-drop operation: what the drag source offers
// (text, a list of files) and what a drop target reads from it. A source may
// announce a format without its data and fill it in only when a target asks
// (the host then asks the source through its set-data notification).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/values/HostObject.h"
#include "host/values/Variant.h"

namespace host {

class DataObject : public HostObject {
 public:
  // The clipboard formats the host knows by number.
  static constexpr int16_t vbCFText = 1;
  static constexpr int16_t vbCFBitmap = 2;
  static constexpr int16_t vbCFFiles = 15;

  // Drop effects.
  static constexpr int32_t vbDropEffectNone = 0;
  static constexpr int32_t vbDropEffectCopy = 1;
  static constexpr int32_t vbDropEffectMove = 2;

  // Removes every format, or only `format` (0: all).
  void Clear(int16_t format = 0);

  // Stores the value under the format (text for vbCFText). A missing value
  // only announces the format: GetData then asks the source for it.
  void SetData(const Variant& value, int16_t format = vbCFText);
  // The stored value; error 461 "Specified format doesn't match format of
  // data" when the format was never set.
  Variant GetData(int16_t format = vbCFText);
  bool GetFormat(int16_t format) const;

  // The file list (vbCFFiles), in order.
  const std::vector<std::string>& Files() const { return files_; }
  void AddFile(std::string path);
  void ClearFiles();

  // Who fills in an announced format on request (the drag source).
  using DataRequest = std::function<void(DataObject&, int16_t format)>;
  void SetDataRequest(DataRequest request) { request_ = std::move(request); }

  std::string TypeName() const override { return "DataObject"; }

 private:
  std::map<int16_t, Variant> formats_;  // a missing value: announced only
  std::vector<std::string> files_;
  DataRequest request_;
};

}  // namespace host
