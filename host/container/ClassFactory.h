// A class factory: makes new objects of one class of a library, and keeps
// the library's count of what it handed out, which is what the library's
// unload answer reads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/values/HostObject.h"
#include "platform/system/ComResults.h"

namespace host {

// What keeps a library loaded: the objects its factories made that still
// live, and the locks its callers hold on it.
struct ServerLife {
  std::vector<std::weak_ptr<HostObject>> objects;
  int locks = 0;

  // Whether anything still needs the library; forgets objects that ended.
  bool InUse();
};

class ClassFactory : public HostObject {
 public:
  using Maker = std::function<std::shared_ptr<HostObject>()>;

  ClassFactory(std::string className, Maker make, std::shared_ptr<ServerLife> life)
      : className_(std::move(className)), make_(std::move(make)), life_(std::move(life)) {}

  // CLASS_E_NOAGGREGATION when an outer object is given; E_UNEXPECTED when
  // making the object failed. The new object counts towards the library's
  // use until it ends.
  win::HRESULT CreateInstance(const std::shared_ptr<HostObject>& outer, std::shared_ptr<HostObject>& object);
  // Keeps the library loaded while locked; an unlock without a lock is
  // ignored.
  win::HRESULT LockServer(bool lock);

  std::string TypeName() const override { return "ClassFactory"; }
  const std::string& ClassName() const { return className_; }

 private:
  std::string className_;
  Maker make_;
  std::shared_ptr<ServerLife> life_;
};

}  // namespace host
