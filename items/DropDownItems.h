// DropDownItems: the ordered, optionally keyed items of a button's dropdown
// menu, positions 1..Count. Keys are unique, compared without regard to
// case, filed in lower case and found through the store's hash index. The
// collection raises events before and after each change; a handler may
// veto an addition or a removal.
//
// Index arguments are variants: a number or numeric text is a position, any
// other text a key.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/values/Collection.h"
#include "host/values/HostObject.h"
#include "host/values/Variant.h"
#include "items/DropDownItemsEvents.h"

namespace zarvel {

class DropDownItem;

class DropDownItems : public host::HostObject, public std::enable_shared_from_this<DropDownItems> {
  struct Made {};

 public:
  // A new, empty collection. An unexpected failure is reported (procedure
  // "Class_Initialize") and raises 65535.
  static std::shared_ptr<DropDownItems> Create();
  explicit DropDownItems(Made) {}

  // Where the events go; the collection does not keep the sink alive.
  void SetEvents(std::weak_ptr<DropDownItemsEvents> events) { events_ = std::move(events); }

  void Remove(const host::Variant& Index);
  // The items in position order, as they are now.
  host::CollectionEnumerator NewEnum() const;
  // Before takes precedence when both name an item. Positions are resolved
  // before the item is taken out, so moving an item towards the end lands it
  // one place past the position named.
  void Move(const host::Variant& Index, const host::Variant& Before = host::Variant(""),
            const host::Variant& After = host::Variant(""));
  // The position of the item Index names, 0 when there is none; never raises.
  std::int32_t ItemIndex(const host::Variant& Index) const;
  std::shared_ptr<DropDownItem> Item(const host::Variant& Index) const;
  bool Exists(const host::Variant& Index) const { return ItemIndex(Index) != 0; }
  std::int32_t Count() const { return pItems->Count(); }
  void Clone(const host::Variant& Index, const std::shared_ptr<DropDownItem>& Destination) const;
  // Drops every item at once, without their removal events.
  void Clear();
  // The key is trimmed of spaces; none when it is empty. Returns none when
  // a BeforeAdd handler cancels.
  std::shared_ptr<DropDownItem> Add(const std::string& Key = "", const std::string& Caption = "", bool Enabled = true,
                                    bool Visible = true, bool Checked = false, bool Default = false,
                                    const host::Variant& Tag = host::Variant(""),
                                    const host::Variant& Before = host::Variant(""),
                                    const host::Variant& After = host::Variant(""));

  // For the items.
  host::Collection& InternalCollection() { return *pItems; }
  void RaisePropertyChanged(std::int32_t Index, const std::string& Name, const host::Variant& Value);
  // Whether the item at the position is that one.
  bool Holds(std::int32_t position, const DropDownItem& item) const;

  std::string MemberDump() const;

  // HostObject
  std::string TypeName() const override { return "DropDownItems"; }
  bool Enumerate(std::vector<host::Variant>& items) const override { return pItems->Enumerate(items); }

  // For tests of the error report: the next Remove, Move or Item on this
  // thread fails with this run-time error once it has started.
  static void FailNextOperation(std::int32_t errorNumber);

 private:
  std::shared_ptr<DropDownItem> zAt(std::int32_t position) const;
  // Files the item under its key before position b, else after position
  // a, else at the end.
  void zStore(const std::shared_ptr<DropDownItem>& item, const std::string& key, std::int32_t b, std::int32_t a);
  // Numbers the items from position `from` (1-based) to the end.
  void zReindexItems(std::int32_t from);
  std::shared_ptr<DropDownItemsEvents> zEvents() const { return events_.lock(); }

  std::shared_ptr<host::Collection> pItems = std::make_shared<host::Collection>();
  std::weak_ptr<DropDownItemsEvents> events_;
};

}  // namespace zarvel
