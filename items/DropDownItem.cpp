// DropDownItem: its properties report each change to the collection; Key,
// Move, Remove and Clone go through the collection.
#include "items/DropDownItem.h"

#include "errors/ErrorReporting.h"
#include "errors/StateDump.h"
#include "host/values/RuntimeError.h"
#include "host/values/TextFold.h"
#include "items/DropDownItems.h"
#include "items/ItemErrors.h"

namespace zarvel {
namespace {

using host::Variant;

bool StartsWithDigit(const std::string& key) { return !key.empty() && key[0] >= '0' && key[0] <= '9'; }

}  // namespace

DropDownItem::~DropDownItem() { pParent.SetReference(nullptr); }

template <class T>
void DropDownItem::zStore(T& field, T value, const char* name) {
  if (field == value) return;
  field = std::move(value);
  NotifyParent(name, Variant(field));
}

void DropDownItem::SetDefault(bool value) { zStore(pDefault, value, "Default"); }
void DropDownItem::SetChecked(bool value) { zStore(pChecked, value, "Checked"); }
void DropDownItem::SetVisible(bool value) { zStore(pVisible, value, "Visible"); }
void DropDownItem::SetEnabled(bool value) { zStore(pEnabled, value, "Enabled"); }
void DropDownItem::SetCaption(std::string value) { zStore(pCaption, std::move(value), "Caption"); }

void DropDownItem::SetTag(Variant value) {
  RunWithErrorReport("DropDownItem", "Tag",
                     {.members = [this] { return MemberDump(); },
                      .parameters = [&] { return StateDump().Add("Tag", value).Str(); },
                      .passThrough = items::kCallerErrors},
                     [&] {
                       pTag = value;
                       NotifyParent("Tag", pTag);
                     });
}

std::shared_ptr<DropDownItems> DropDownItem::Parent() const {
  return std::static_pointer_cast<DropDownItems>(pParent.Reference());
}

std::shared_ptr<DropDownItems> DropDownItem::zRequireParent() const {
  auto parent = iInitialised ? Parent() : nullptr;
  if (!parent) items::RaiseItemError(items::kNoParent, items::kItemClass);
  return parent;
}

void DropDownItem::Remove() { zRequireParent()->Remove(Variant(pIndex)); }

void DropDownItem::Move(const Variant& Before, const Variant& After) {
  const auto parent = zRequireParent();
  const std::int32_t b = parent->ItemIndex(Before), a = parent->ItemIndex(After);
  if (b == 0 && a == 0) items::RaiseItemError(items::kIndexOutOfBounds, items::kItemClass);
  parent->Move(Variant(pIndex), Variant(b), Variant(a));
}

void DropDownItem::SetKey(const std::string& NewKey) {
  // The same key in other letters changes nothing, not even the letters.
  if (host::EqualsNoCase(pKey, NewKey)) return;
  const auto parent = iInitialised ? Parent() : nullptr;
  // Once removed, the item's old Index may be another item's place: there
  // is nothing to re-file, and re-filing would take that item out.
  if (!parent || !parent->Holds(pIndex, *this)) {
    pKey = NewKey;
    return;
  }
  std::int32_t Index = 0;
  RunWithErrorReport("DropDownItem", "Key",
                     {.locals = [&] { return StateDump().Add("Index", Variant(Index)).Str(); },
                      .members = [this] { return MemberDump(); },
                      .parameters = [&] { return StateDump().Add("Key", Variant(NewKey)).Str(); },
                      .passThrough = items::kCallerErrors},
                     [&] {
                       Index = parent->ItemIndex(Variant(NewKey));
                       if (StartsWithDigit(NewKey)) items::RaiseItemError(items::kInvalidKey, items::kItemClass);
                       if (Index != 0 && Index != pIndex) items::RaiseItemError(items::kKeyNotUnique, items::kItemClass);
                       zRefileKey(*parent, NewKey);
                       pKey = NewKey;
                       NotifyParent("Key", Variant(pKey));
                     });
}

// Takes the item out of the store and puts it back under the new key at the
// same position; the last item goes back at the end. When the store refuses
// the new key (one that reads as a number passes the uniqueness check but
// may clash in the store), the item goes back under its old key before the
// error goes on, so a failed change loses nothing.
void DropDownItem::zRefileKey(DropDownItems& parent, const std::string& NewKey) {
  host::Collection& store = parent.InternalCollection();
  const Variant self(shared_from_this());
  const auto file = [&](const std::string& name) {
    const Variant key = name.empty() ? Variant::Missing() : Variant(name);
    if (pIndex <= store.Count()) {
      store.Add(self, key, Variant(pIndex));
    } else {
      store.Add(self, key);
    }
  };
  store.Remove(Variant(pIndex));
  try {
    file(NewKey);
  } catch (...) {
    file(pKey);
    throw;
  }
}

void DropDownItem::Clone(const std::shared_ptr<DropDownItem>& Destination) const {
  zRequireParent();
  if (!Destination) host::Raise(host::err::ObjectNotSet);
  Destination->SetCaption(pCaption);
  Destination->SetChecked(pChecked);
  Destination->SetEnabled(pEnabled);
  Destination->SetVisible(pVisible);
  Destination->SetDefault(pDefault);
  Destination->SetTag(pTag);
}

void DropDownItem::SetParent(const std::shared_ptr<DropDownItems>& collection) {
  pParent.SetReference(collection);
  iInitialised = collection != nullptr;
}

void DropDownItem::NotifyParent(const std::string& Name, const Variant& Value) const {
  // Dropped once the collection has ended.
  if (!iInitialised) return;
  // An item removed from its collection keeps its old Index, which may
  // name another item by now: its changes are not reported as that one's.
  const auto parent = Parent();
  if (!parent || !parent->Holds(pIndex, *this)) return;
  parent->RaisePropertyChanged(pIndex, Name, Value);
}

std::string DropDownItem::MemberDump() const {
  return StateDump()
      .Add("pIndex", Variant(pIndex))
      .Add("pCaption", Variant(pCaption))
      .Add("pKey", Variant(pKey))
      .Add("pEnabled", Variant(pEnabled))
      .Add("pVisible", Variant(pVisible))
      .Add("pChecked", Variant(pChecked))
      .Add("pDefault", Variant(pDefault))
      .Fixed("pParent")
      .Add("pTag", pTag)
      .Add("iInitialised", Variant(iInitialised))
      .Str();
}

}  // namespace zarvel
