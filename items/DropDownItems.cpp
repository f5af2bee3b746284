// DropDownItems: the store is the host's keyed collection, the items at
// positions 1..Count filed under their lower-case keys, and every item's
// Index kept equal to its position.
#include "items/DropDownItems.h"

#include <utility>

#include "errors/ErrorReporting.h"
#include "errors/StateDump.h"
#include "host/values/RuntimeError.h"
#include "host/values/TextFold.h"
#include "items/DropDownItem.h"
#include "items/ItemErrors.h"

namespace zarvel {
namespace {

using host::Variant;

thread_local std::int32_t tFailNext = 0;

void FailIfAsked() {
  if (const std::int32_t failure = std::exchange(tFailNext, 0)) throw host::RuntimeError(failure);
}

// Spaces off both ends (only spaces: a tab stays part of the key).
std::string TrimSpaces(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool StartsWithDigit(const std::string& key) { return !key.empty() && key[0] >= '0' && key[0] <= '9'; }

// The key argument of the store: none for the empty key.
Variant StoreKey(const std::string& key) { return key.empty() ? Variant::Missing() : Variant(host::FoldCase(key)); }

ReportDumps Dumps(const DropDownItems& self, std::function<std::string()> locals,
                  std::function<std::string()> parameters) {
  return {.locals = std::move(locals),
          .members = [&self] { return self.MemberDump(); },
          .parameters = std::move(parameters),
          .passThrough = items::kCallerErrors};
}

}  // namespace

void DropDownItems::FailNextOperation(std::int32_t errorNumber) { tFailNext = errorNumber; }

std::shared_ptr<DropDownItems> DropDownItems::Create() {
  auto collection = std::make_shared<DropDownItems>(Made{});
  RunWithErrorReport("DropDownItems", "Class_Initialize", {.members = [&] { return collection->MemberDump(); }},
                     [&] { collection->pItems = std::make_shared<host::Collection>(); });
  return collection;
}

std::int32_t DropDownItems::ItemIndex(const Variant& Index) const {
  try {
    const std::string text = host::CStr(Index);
    if (host::Val(text) != 0) {
      const std::int32_t position = host::CLng(Index);
      return position >= 1 && position <= Count() ? position : 0;
    }
    if (text.empty()) return 0;
    const std::int32_t position = pItems->PositionOf(host::FoldCase(text));
    return position == 0 ? 0 : zAt(position)->Index();
  } catch (...) {
    return 0;
  }
}

std::shared_ptr<DropDownItem> DropDownItems::zAt(std::int32_t position) const {
  return std::dynamic_pointer_cast<DropDownItem>(pItems->Item(Variant(position)).Object());
}

std::shared_ptr<DropDownItem> DropDownItems::Item(const Variant& Index) const {
  return RunWithErrorReport(
      "DropDownItems", "Item", Dumps(*this, {}, [&] { return StateDump().Add("Index", Index).Str(); }), [&] {
        FailIfAsked();
        const std::int32_t position =
            host::Val(host::CStr(Index)) == 0 ? ItemIndex(Index) : host::CLng(Index);
        if (position < 1 || position > Count()) items::RaiseItemError(items::kIndexOutOfBounds, items::kCollectionClass);
        return zAt(position);
      });
}

void DropDownItems::Remove(const Variant& Index) {
  bool Cancel = false;
  RunWithErrorReport("DropDownItems", "Remove",
                     Dumps(
                         *this, [&] { return StateDump().Add("Cancel", Variant(Cancel)).Str(); },
                         [&] { return StateDump().Add("Index", Index).Str(); }),
                     [&] {
                       FailIfAsked();
                       const std::int32_t i = ItemIndex(Index);
                       if (i < 1 || i > Count()) items::RaiseItemError(items::kIndexOutOfBounds, items::kCollectionClass);
                       const auto item = zAt(i);
                       if (auto e = zEvents()) e->BeforeRemove(item, Cancel);
                       if (Cancel) return;
                       // The item is not detached: it keeps its collection and its last Index.
                       pItems->Remove(Variant(i));
                       zReindexItems(i);
                       if (auto e = zEvents()) e->OnRemove(i);
                     });
}

host::CollectionEnumerator DropDownItems::NewEnum() const { return pItems->NewEnum(); }

void DropDownItems::Move(const Variant& Index, const Variant& Before, const Variant& After) {
  RunWithErrorReport(
      "DropDownItems", "Move",
      Dumps(
          *this, [] { return StateDump().Fixed("Item").Str(); },
          [&] { return StateDump().Add("Index", Index).Add("Before", Before).Add("After", After).Str(); }),
      [&] {
        FailIfAsked();
        // All three are resolved against the order before the move.
        const std::int32_t i = ItemIndex(Index);
        std::int32_t b = ItemIndex(Before), a = ItemIndex(After);
        if (i == 0 || (b == 0 && a == 0)) items::RaiseItemError(items::kIndexOutOfBounds, items::kCollectionClass);
        const auto item = zAt(i);
        pItems->Remove(Variant(i));
        if (b > Count()) b = Count();
        if (a > Count()) a = Count();
        zStore(item, item->Key(), b, a);
        // zStore renumbered from where the item went in; the items that
        // closed the gap it left behind move up too.
        zReindexItems(i);
        if (auto e = zEvents()) e->OnMove();
      });
}

void DropDownItems::Clone(const Variant& Index, const std::shared_ptr<DropDownItem>& Destination) const {
  const std::int32_t i = ItemIndex(Index);
  if (i < 1 || i > Count()) items::RaiseItemError(items::kIndexOutOfBounds, items::kCollectionClass);
  zAt(i)->Clone(Destination);
}

void DropDownItems::Clear() {
  pItems = std::make_shared<host::Collection>();
  if (auto e = zEvents()) e->OnClear();
}

std::shared_ptr<DropDownItem> DropDownItems::Add(const std::string& Key, const std::string& Caption, bool Enabled,
                                                 bool Visible, bool Checked, bool Default, const Variant& Tag,
                                                 const Variant& Before, const Variant& After) {
  const std::string key = TrimSpaces(Key);
  if (StartsWithDigit(key)) items::RaiseItemError(items::kInvalidKey, items::kCollectionClass);
  if (!key.empty() && ItemIndex(Variant(key)) != 0) items::RaiseItemError(items::kKeyNotUnique, items::kCollectionClass);
  // Not attached yet, so setting the properties raises no events.
  auto item = std::make_shared<DropDownItem>(DropDownItem::Made{});
  item->SetKey(key);
  item->SetCaption(Caption);
  item->SetEnabled(Enabled);
  item->SetVisible(Visible);
  item->SetChecked(Checked);
  item->SetDefault(Default);
  item->SetTag(Tag);
  item->SetParent(shared_from_this());
  bool Cancel = false;
  if (auto e = zEvents()) e->BeforeAdd(item, Cancel);
  if (Cancel) return nullptr;
  zStore(item, key, ItemIndex(Before), ItemIndex(After));
  if (auto e = zEvents()) e->OnAdd(item);
  return item;
}

void DropDownItems::zStore(const std::shared_ptr<DropDownItem>& item, const std::string& key, std::int32_t b,
                           std::int32_t a) {
  if (b >= 1 && b <= Count()) {
    pItems->Add(Variant(item), StoreKey(key), Variant(b));
    zReindexItems(b);
  } else if (a >= 1 && a <= Count()) {
    pItems->Add(Variant(item), StoreKey(key), Variant::Missing(), Variant(a));
    zReindexItems(a + 1);
  } else {
    pItems->Add(Variant(item), StoreKey(key));
    item->SetIndex(Count());
  }
}

void DropDownItems::zReindexItems(std::int32_t from) {
  // The store holds nothing but items (only Add, Move and an item's key
  // change put anything in), so no cast needs checking and no reference is
  // taken: this walks every item behind a change, and only those, so that
  // a change near the end of a long list stays cheap.
  auto it = pItems->begin();
  it += from - 1;
  for (std::int32_t position = from; it != pItems->end(); ++it)
    static_cast<DropDownItem*>(it->Object().get())->SetIndex(position++);
}

void DropDownItems::RaisePropertyChanged(std::int32_t Index, const std::string& Name, const Variant& Value) {
  try {
    const auto item = zAt(Index);
    if (auto e = zEvents()) e->PropertyChanged(item, Name, Value);
  } catch (...) {
  }
}

bool DropDownItems::Holds(std::int32_t position, const DropDownItem& item) const {
  return position >= 1 && position <= Count() && zAt(position).get() == &item;
}

std::string DropDownItems::MemberDump() const {
  return StateDump().Add("pItems", pItems ? Variant(pItems) : Variant::Nothing()).Str();
}

}  // namespace zarvel
