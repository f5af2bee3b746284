/*
 * Turns the collection's typed callbacks into raises by event name: `raiser_` finds the name in
 * the `__DropDownItems` table and passes its dispatch identifier to the sink.
 */
#include "typelib/DropDownItemsEventForwarder.h"

#include "items/DropDownItem.h"
#include "typelib/Interfaces.h"

namespace zarvel::typelib {

DropDownItemsEventForwarder::DropDownItemsEventForwarder(std::shared_ptr<DispatchSink> sink)
    : raiser_(DropDownItemsEventInterface(), std::move(sink)) {}

// `Cancel` goes in as a plain reference and the table marks it by-reference, so the sink's answer
// lands in the caller's variable. If it does not convert to a Boolean, `Cancel` keeps the value it
// came with.
void DropDownItemsEventForwarder::BeforeAdd(const std::shared_ptr<DropDownItem>& Item, bool& Cancel) {
  raiser_.Raise("BeforeAdd", Item, Cancel);
}
void DropDownItemsEventForwarder::BeforeRemove(const std::shared_ptr<DropDownItem>& Item, bool& Cancel) {
  raiser_.Raise("BeforeRemove", Item, Cancel);
}
void DropDownItemsEventForwarder::OnAdd(const std::shared_ptr<DropDownItem>& Item) { raiser_.Raise("OnAdd", Item); }
void DropDownItemsEventForwarder::OnRemove(std::int32_t Index) { raiser_.Raise("OnRemove", Index); }
void DropDownItemsEventForwarder::OnClear() { raiser_.Raise("OnClear"); }
// The argument count must equal the table's three parameters, which Raise asserts.
void DropDownItemsEventForwarder::PropertyChanged(const std::shared_ptr<DropDownItem>& Child, const std::string& Name,
                                                  const host::Variant& Value) {
  raiser_.Raise("PropertyChanged", Child, Name, Value);
}
void DropDownItemsEventForwarder::OnMove() { raiser_.Raise("OnMove"); }

}  // namespace zarvel::typelib
