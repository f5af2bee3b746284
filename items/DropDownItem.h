// DropDownItem: one entry of a button's dropdown menu: a caption, the
// enabled, visible, checked and default flags, a tag, a key and its
// position. Items are made only by their collection (DropDownItems::Add);
// each reports its changes to the collection, which raises PropertyChanged.
//
// The item reaches its collection through a reference that does not keep
// the collection alive. Once the collection has ended, the item lives on
// alone: Parent is none, Remove, Move and Clone raise "Object has no
// Parent" as for an item that never had one, and changes are no longer
// reported; its Index stays what it last was.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/values/HostObject.h"
#include "host/values/Variant.h"
#include "items/UncountedReference.h"

namespace zarvel {

class DropDownItems;

class DropDownItem : public host::HostObject, public std::enable_shared_from_this<DropDownItem> {
  struct Made {};  // only the collection makes items

 public:
  explicit DropDownItem(Made) {}
  ~DropDownItem() override;

  bool Default() const { return pDefault; }
  void SetDefault(bool value);
  bool Checked() const { return pChecked; }
  void SetChecked(bool value);
  bool Visible() const { return pVisible; }
  void SetVisible(bool value);
  bool Enabled() const { return pEnabled; }
  void SetEnabled(bool value);
  const std::string& Caption() const { return pCaption; }
  void SetCaption(std::string value);
  // Any value; an object is held by reference. Every assignment is reported.
  const host::Variant& Tag() const { return pTag; }
  void SetTag(host::Variant value);
  // Removes the item from its collection (with its events and errors).
  void Remove();
  std::shared_ptr<DropDownItems> Parent() const;
  std::shared_ptr<DropDownItem> Object() { return shared_from_this(); }
  // Moves the item before or after the item that Before or After names.
  void Move(const host::Variant& Before = host::Variant(""), const host::Variant& After = host::Variant(""));
  const std::string& Key() const { return pKey; }
  // A new key, compared without regard to case; the item keeps its place.
  void SetKey(const std::string& NewKey);
  std::int32_t Index() const { return pIndex; }
  // Copies caption, flags and tag to Destination through its own
  // properties; key and position stay.
  void Clone(const std::shared_ptr<DropDownItem>& Destination) const;

  // For the collection.
  void SetParent(const std::shared_ptr<DropDownItems>& collection);
  void SetIndex(std::int32_t n) { pIndex = n; }
  void NotifyParent(const std::string& Name, const host::Variant& Value) const;

  std::string MemberDump() const;

  // HostObject
  std::string TypeName() const override { return "DropDownItem"; }

 private:
  friend class DropDownItems;
  // The collection, or error "Object has no Parent".
  std::shared_ptr<DropDownItems> zRequireParent() const;
  template <class T>
  void zStore(T& field, T value, const char* name);
  void zRefileKey(DropDownItems& parent, const std::string& NewKey);

  std::int32_t pIndex = 0;
  std::string pCaption;
  std::string pKey;
  bool pEnabled = false;
  bool pVisible = false;
  bool pChecked = false;
  bool pDefault = false;
  UncountedReference pParent;
  host::Variant pTag;
  bool iInitialised = false;
};

}  // namespace zarvel
