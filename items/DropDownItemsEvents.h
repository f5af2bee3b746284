// The events a DropDownItems collection raises, one virtual function each.
// By-reference arguments are read back: a handler that sets Cancel stops
// the addition or removal.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/values/Variant.h"

namespace zarvel {

class DropDownItem;

class DropDownItemsEvents {
 public:
  virtual ~DropDownItemsEvents() = default;
  virtual void BeforeAdd(const std::shared_ptr<DropDownItem>& Item, bool& Cancel) { (void)Item, (void)Cancel; }
  virtual void BeforeRemove(const std::shared_ptr<DropDownItem>& Item, bool& Cancel) { (void)Item, (void)Cancel; }
  virtual void OnAdd(const std::shared_ptr<DropDownItem>& Item) { (void)Item; }
  virtual void OnRemove(std::int32_t Index) { (void)Index; }
  virtual void OnClear() {}
  virtual void PropertyChanged(const std::shared_ptr<DropDownItem>& Child, const std::string& Name,
                               const host::Variant& Value) {
    (void)Child, (void)Name, (void)Value;
  }
  virtual void OnMove() {}
};

}  // namespace zarvel
