// The collection's events (`__DropDownItems`) delivered to a late-bound
// sink by dispatch identifier; a Cancel the sink sets is read back. The
// program keeps the forwarder (the collection holds it only weakly); the
// forwarder keeps the sink.
#pragma once

#include <memory>

#include "items/DropDownItemsEvents.h"
#include "typelib/EventRaiser.h"

namespace zarvel::typelib {

class DropDownItemsEventForwarder : public DropDownItemsEvents {
 public:
  explicit DropDownItemsEventForwarder(std::shared_ptr<DispatchSink> sink);

  void BeforeAdd(const std::shared_ptr<DropDownItem>& Item, bool& Cancel) override;
  void BeforeRemove(const std::shared_ptr<DropDownItem>& Item, bool& Cancel) override;
  void OnAdd(const std::shared_ptr<DropDownItem>& Item) override;
  void OnRemove(std::int32_t Index) override;
  void OnClear() override;
  void PropertyChanged(const std::shared_ptr<DropDownItem>& Child, const std::string& Name,
                       const host::Variant& Value) override;
  void OnMove() override;

 private:
  EventRaiser raiser_;
};

}  // namespace zarvel::typelib
