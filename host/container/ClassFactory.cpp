#include "host/container/ClassFactory.h"

#include <exception>

namespace host {

bool ServerLife::InUse() {
  std::erase_if(objects, [](const std::weak_ptr<HostObject>& o) { return o.expired(); });
  return locks > 0 || !objects.empty();
}

win::HRESULT ClassFactory::CreateInstance(const std::shared_ptr<HostObject>& outer,
                                          std::shared_ptr<HostObject>& object) {
  object = nullptr;
  if (outer) return win::CLASS_E_NOAGGREGATION;
  try {
    object = make_();
  } catch (const std::exception&) {
    object = nullptr;
  }
  if (!object) return win::E_UNEXPECTED;
  life_->objects.push_back(object);
  return win::S_OK;
}

win::HRESULT ClassFactory::LockServer(bool lock) {
  if (lock) {
    ++life_->locks;
  } else if (life_->locks > 0) {
    --life_->locks;
  }
  return win::S_OK;
}

}  // namespace host
