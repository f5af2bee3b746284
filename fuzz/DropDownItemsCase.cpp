#include "fuzz/DropDownItemsCase.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/DropDownItemsModel.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzFault.h"
#include "fuzz/FuzzVariants.h"
#include "fuzz/HeadlessSession.h"
#include "host/values/RuntimeError.h"
#include "host/values/TextFold.h"
#include "items/DropDownItem.h"
#include "items/DropDownItems.h"
#include "items/ItemErrors.h"

namespace zarvel::fuzz {
namespace {

using host::Variant;
using Entry = DropDownItemsModel::Entry;

constexpr int kMaxSteps = 200;
constexpr std::size_t kMaxKept = 8;

// Keys from a small pool, so that clashes happen: spaces that Add trims,
// a leading digit (refused). No key reads as a number ("-1", "&H1"): such
// a key is looked up as a position, so a second item given it passes the
// uniqueness check and the store refuses it, which the rules leave to the
// store (Add raises its error; a Key change is reported and the item keeps
// its old key and place), and the model does not follow that far.
constexpr const char* kKeys[] = {"", "", "a", "B", "c", "dd", " e", "f ", "9lives", "0", "x y", "\t"};

// The collection and the model disagree (as opposed to an error the
// library does not define, which is a FuzzFault of its own).
class ModelMismatch : public FuzzFault {
 public:
  using FuzzFault::FuzzFault;
};

// Counts the events and cancels when told to. A handler may also change
// the collection while it is in the middle of a change (`reenter`, run
// once by the next event).
class Events : public DropDownItemsEvents {
 public:
  void BeforeAdd(const std::shared_ptr<DropDownItem>&, bool& cancel) override {
    cancel = cancelAdd;
    Reenter();
  }
  void BeforeRemove(const std::shared_ptr<DropDownItem>&, bool& cancel) override {
    cancel = cancelRemove;
    Reenter();
  }
  void OnAdd(const std::shared_ptr<DropDownItem>&) override {
    ++adds;
    Reenter();
  }
  void OnRemove(std::int32_t) override {
    ++removes;
    Reenter();
  }
  void OnClear() override { Reenter(); }
  void PropertyChanged(const std::shared_ptr<DropDownItem>&, const std::string&, const Variant&) override { Reenter(); }
  void OnMove() override { Reenter(); }

  bool cancelAdd = false, cancelRemove = false;
  int adds = 0, removes = 0;
  std::function<void()> reenter;

 private:
  void Reenter() {
    if (auto run = std::exchange(reenter, nullptr)) run();
  }
};

std::int32_t ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const host::RuntimeError& e) {
    FuzzFault::CheckError(e, "an item operation");
    return e.Number();
  }
  return 0;
}

// Tags are the same when they hold the same kind and value (NaN equal to
// itself, an object the same object).
bool SameTag(const Variant& a, const Variant& b) {
  if (a.VarType() != b.VarType()) return false;
  if (a.IsObject()) return a.Object() == b.Object();
  if (const double* x = a.If<double>()) return std::memcmp(x, b.If<double>(), sizeof(double)) == 0;
  if (const float* x = a.If<float>()) return std::memcmp(x, b.If<float>(), sizeof(float)) == 0;
  if (a.IsArray() || a.IsRecord() || a.IsEmpty() || a.IsNull()) return true;
  try {
    return host::CStr(a) == host::CStr(b);
  } catch (const host::RuntimeError&) {
    return true;  // error values: the kind is what can differ
  }
}

class Sequence {
 public:
  explicit Sequence(std::span<const std::uint8_t> bytes) : bytes_(bytes), values_(bytes_, noObjects_) {
    items_->SetEvents(events_);
  }

  void Run() {
    for (int step = 0; step < kMaxSteps && !bytes_.Empty(); ++step) {
      what_ = "step " + std::to_string(step) + ": ";
      Step();
      Check();
    }
  }

 private:
  void Step() {
    switch (bytes_.Pick(14)) {
      case 0: case 1: Add(); break;
      case 2: Remove(); break;
      case 3: Move(); break;
      case 4: Item(); break;
      case 5: Lookups(); break;
      case 6: if (bytes_.Pick(4) == 0) Clear(); break;
      case 7: ChangeKey(); break;
      case 8: ChangeValues(); break;
      case 9: MoveOrRemoveItem(); break;
      case 10: CloneItem(); break;
      case 11: UseKeptItem(); break;
      default: ReenteringStep(); break;
    }
  }

  // A step during which a handler changes the collection too. How the two
  // changes combine is left open; the step must raise only the library's
  // errors and leave the collection whole. The model then takes what the
  // collection holds.
  void ReenteringStep() {
    const int change = bytes_.Pick(4);
    const std::string key = AnyKey();
    events_->reenter = [this, change, key] {
      ErrorOf([&] {
        switch (change) {
          case 0: items_->Clear(); break;
          case 1: items_->Remove(Variant(std::int32_t{1})); break;
          case 2: items_->Add(key, "reentered"); break;
          default: items_->Move(Variant(std::int32_t{1}), Variant(""), Variant(items_->Count())); break;
        }
      });
    };
    try {
      Step();
    } catch (const ModelMismatch&) {
      // The model could not foresee the handler's change; what counts is
      // below.
    } catch (const host::RuntimeError& e) {
      FuzzFault::CheckError(e, what_ + "an item of the model gone meanwhile");
    }
    events_->reenter = nullptr;
    TakeModelFromCollection();
  }

  // ---- Arguments ----
  std::string AnyKey() {
    std::string k = kKeys[bytes_.Pick(static_cast<int>(std::size(kKeys)))];
    if (!k.empty() && bytes_.Flag()) k[k.size() - 1] = static_cast<char>(k.back() ^ 0x20);  // other letters
    return k;
  }
  // A position (maybe outside), a half position, numeric text, a key or empty.
  Variant AnyIndex() {
    const int n = model_.Count() + 3;
    switch (bytes_.Pick(5)) {
      case 0: return Variant(static_cast<std::int32_t>(bytes_.Pick(n) - 1));
      case 1: return Variant((bytes_.Pick(2 * n) - 2) / 2.0);
      case 2: return Variant(std::to_string(bytes_.Pick(n) - 1));
      case 3: return Variant(AnyKey());
      default: return Variant("");
    }
  }
  std::int32_t AnyPosition() { return 1 + bytes_.Pick(model_.Count()); }
  std::shared_ptr<DropDownItem> At(std::int32_t position) const { return items_->Item(Variant(position)); }

  void Expect(std::int32_t actual, std::int32_t expected, const std::string& call) {
    if (actual != expected) {
      throw ModelMismatch(what_ + call + " gave error " + std::to_string(actual) + ", expected " +
                      std::to_string(expected));
    }
  }
  void Keep(const std::shared_ptr<DropDownItem>& item) {
    if (kept_.size() < kMaxKept) {
      kept_.push_back(item);
    } else {
      kept_[bytes_.Pick(kMaxKept)] = item;
    }
  }

  // ---- Collection operations ----
  void Add() {
    const std::string key = AnyKey();
    Entry e{key, bytes_.Text(8), bytes_.Flag(), bytes_.Flag(), bytes_.Flag(), bytes_.Flag(), values_.Any()};
    const Variant before = bytes_.Flag() ? AnyIndex() : Variant(""), after = bytes_.Flag() ? AnyIndex() : Variant("");
    events_->cancelAdd = bytes_.Pick(8) == 0;
    const std::string trimmed = DropDownItemsModel::AddedKey(key);
    std::int32_t expected = 0;
    if (DropDownItemsModel::IsInvalidKey(trimmed)) {
      expected = items::kInvalidKey;
    } else if (!trimmed.empty() && model_.Resolve(Variant(trimmed)) != 0) {
      expected = items::kKeyNotUnique;
    }
    std::shared_ptr<DropDownItem> added;
    const int adds = events_->adds;
    Expect(ErrorOf([&] {
             added = items_->Add(key, e.caption, e.enabled, e.visible, e.checked, e.isDefault, e.tag, before, after);
           }),
           expected, "Add '" + key + "'");
    if (expected != 0) return;
    if (events_->cancelAdd) {
      if (added) throw ModelMismatch(what_ + "a cancelled Add returned an item");
      return;
    }
    if (!added || events_->adds != adds + 1) throw ModelMismatch(what_ + "Add returned no item or raised no OnAdd");
    e.key = trimmed;
    model_.Store(std::move(e), model_.Resolve(before), model_.Resolve(after));
    if (bytes_.Flag()) Keep(added);
  }

  void Remove() {
    const Variant index = AnyIndex();
    RemoveAt(model_.Resolve(index), [&] { items_->Remove(index); }, "Remove " + host::CStr(index));
  }

  // Removes through `call` what the model holds at i (0: nothing there).
  void RemoveAt(std::int32_t i, const std::function<void()>& call, const std::string& what) {
    events_->cancelRemove = bytes_.Pick(8) == 0;
    const auto removed = i != 0 ? At(i) : nullptr;
    Expect(ErrorOf(call), i == 0 ? items::kIndexOutOfBounds : 0, what);
    if (i == 0 || events_->cancelRemove) return;
    model_.Remove(i);
    Keep(removed);
  }

  void Move() {
    const Variant index = AnyIndex(), before = AnyIndex(), after = AnyIndex();
    const std::int32_t i = model_.Resolve(index), b = model_.Resolve(before), a = model_.Resolve(after);
    const bool fails = i == 0 || (b == 0 && a == 0);
    Expect(ErrorOf([&] { items_->Move(index, before, after); }), fails ? items::kIndexOutOfBounds : 0,
           "Move " + host::CStr(index) + " " + host::CStr(before) + " " + host::CStr(after));
    if (!fails) model_.Move(i, b, a);
  }

  // Text that reads as 0 is looked up as ItemIndex is; anything else is a
  // position as it stands. Text that starts as a number and goes on
  // ("9lives") is no whole number: that failure is reported, and the
  // caller gets 65535.
  void Item() {
    const Variant index = AnyIndex();
    std::int32_t p = 0, expected = 0;
    try {
      p = host::Val(host::CStr(index)) == 0 ? model_.Resolve(index) : host::CLng(index);
      if (p < 1 || p > model_.Count()) expected = items::kIndexOutOfBounds;
    } catch (const host::RuntimeError&) {
      expected = host::err::ApplicationDefined;
    }
    const bool inside = expected == 0;
    std::shared_ptr<DropDownItem> item;
    Expect(ErrorOf([&] { item = items_->Item(index); }), expected, "Item " + host::CStr(index));
    if (inside && (!item || item->Index() != p)) throw ModelMismatch(what_ + "Item " + host::CStr(index) + " is not item " + std::to_string(p));
  }

  void Lookups() {
    const Variant index = AnyIndex();
    const std::int32_t expected = model_.Resolve(index);
    if (items_->ItemIndex(index) != expected || items_->Exists(index) != (expected != 0)) {
      throw ModelMismatch(what_ + "ItemIndex/Exists " + host::CStr(index) + " should be " + std::to_string(expected));
    }
  }

  void Clear() {
    for (std::int32_t i = 1; i <= model_.Count() && bytes_.Flag(); ++i) Keep(At(i));
    items_->Clear();
    model_.entries.clear();
  }

  // ---- Item operations ----
  void ChangeKey() {
    if (model_.Count() == 0) return;
    const std::int32_t i = AnyPosition();
    const std::string key = AnyKey();  // not trimmed: only Add trims
    Entry& e = model_.entries[i - 1];
    std::int32_t expected = 0;
    const std::int32_t other = model_.Resolve(Variant(key));
    const bool same = host::EqualsNoCase(e.key, key);
    if (!same && DropDownItemsModel::IsInvalidKey(key)) {
      expected = items::kInvalidKey;
    } else if (!same && other != 0 && other != i) {
      expected = items::kKeyNotUnique;
    }
    Expect(ErrorOf([&] { At(i)->SetKey(key); }), expected, "Key " + std::to_string(i) + " '" + key + "'");
    if (!same && expected == 0) e.key = key;
  }

  void ChangeValues() {
    if (model_.Count() == 0) return;
    const std::int32_t i = AnyPosition();
    const auto item = At(i);
    Entry& e = model_.entries[i - 1];
    switch (bytes_.Pick(6)) {
      case 0: item->SetCaption(e.caption = bytes_.Text(8)); break;
      case 1: item->SetEnabled(e.enabled = bytes_.Flag()); break;
      case 2: item->SetVisible(e.visible = bytes_.Flag()); break;
      case 3: item->SetChecked(e.checked = bytes_.Flag()); break;
      case 4: item->SetDefault(e.isDefault = bytes_.Flag()); break;
      default: {
        e.tag = values_.Any();
        Expect(ErrorOf([&] { item->SetTag(e.tag); }), 0, "Tag");
        break;
      }
    }
  }

  void MoveOrRemoveItem() {
    if (model_.Count() == 0) return;
    const std::int32_t i = AnyPosition();
    const auto item = At(i);
    if (bytes_.Flag()) {
      RemoveAt(i, [&] { item->Remove(); }, "item Remove " + std::to_string(i));
      return;
    }
    const Variant before = AnyIndex(), after = AnyIndex();
    const std::int32_t b = model_.Resolve(before), a = model_.Resolve(after);
    Expect(ErrorOf([&] { item->Move(before, after); }), b == 0 && a == 0 ? items::kIndexOutOfBounds : 0,
           "item Move " + std::to_string(i) + " " + host::CStr(before) + " " + host::CStr(after));
    if (b != 0 || a != 0) model_.Move(i, b, a);
  }

  // Through the collection (by index) or the item, onto another item or none.
  void CloneItem() {
    const Variant index = AnyIndex();
    const std::int32_t i = model_.Resolve(index);
    const std::int32_t d = model_.Count() == 0 || bytes_.Pick(6) == 0 ? 0 : AnyPosition();
    const auto destination = d != 0 ? At(d) : nullptr;
    std::int32_t expected = d == 0 ? host::err::ObjectNotSet : 0;
    if (bytes_.Flag()) {
      if (i == 0) expected = items::kIndexOutOfBounds;
      Expect(ErrorOf([&] { items_->Clone(index, destination); }), expected, "Clone " + host::CStr(index));
    } else {
      if (i == 0) return;
      Expect(ErrorOf([&] { At(i)->Clone(destination); }), expected, "item Clone " + std::to_string(i));
    }
    if (expected != 0) return;
    const Entry source = model_.entries[i - 1];
    Entry& e = model_.entries[d - 1];
    e.caption = source.caption;
    e.enabled = source.enabled;
    e.visible = source.visible;
    e.checked = source.checked;
    e.isDefault = source.isDefault;
    e.tag = source.tag;
  }

  // An item the program kept after it was removed, or after a Clear. What
  // it does then is left open; it must raise only the library's errors and
  // leave the collection whole. The model then takes what the collection
  // holds.
  void UseKeptItem() {
    if (kept_.empty()) return;
    const auto item = kept_[bytes_.Pick(static_cast<int>(kept_.size()))];
    const auto destination = model_.Count() != 0 && bytes_.Flag() ? At(AnyPosition()) : nullptr;
    ErrorOf([&] {  // any error the library defines
      switch (bytes_.Pick(6)) {
        case 0: item->SetKey(AnyKey()); break;
        case 1: item->Move(AnyIndex(), AnyIndex()); break;
        case 2: item->Remove(); break;
        case 3: item->Clone(destination); break;
        case 4: if (destination) destination->Clone(item); break;
        default: item->SetCaption(bytes_.Text(8)); break;
      }
    });
    TakeModelFromCollection();
  }

  void TakeModelFromCollection() {
    model_.entries.clear();
    for (std::int32_t i = 1; i <= items_->Count(); ++i) {
      const auto item = At(i);
      model_.entries.push_back({item->Key(), item->Caption(), item->Enabled(), item->Visible(), item->Checked(),
                                item->Default(), item->Tag()});
    }
  }

  // ---- The check after every step ----
  void Check() const {
    if (items_->Count() != model_.Count()) {
      throw ModelMismatch(what_ + "Count " + std::to_string(items_->Count()) + ", expected " +
                      std::to_string(model_.Count()));
    }
    for (std::int32_t i = 1; i <= model_.Count(); ++i) {
      const auto item = At(i);
      const Entry& e = model_.entries[i - 1];
      const bool same = item->Index() == i && item->Key() == e.key && item->Caption() == e.caption &&
                        item->Enabled() == e.enabled && item->Visible() == e.visible &&
                        item->Checked() == e.checked && item->Default() == e.isDefault && SameTag(item->Tag(), e.tag);
      if (!same) throw ModelMismatch(what_ + "item " + std::to_string(i) + " differs from the model");
      // A key that reads as a number is found as that position instead.
      if (!e.key.empty() && host::Val(e.key) == 0 && items_->ItemIndex(Variant(e.key)) != i) {
        throw ModelMismatch(what_ + "key '" + e.key + "' does not find item " + std::to_string(i));
      }
    }
  }

  FuzzBytes bytes_;
  const std::vector<host::ObjectRef> noObjects_;  // tags hold no objects: no cycles
  FuzzVariants values_;
  std::shared_ptr<DropDownItems> items_ = DropDownItems::Create();
  std::shared_ptr<Events> events_ = std::make_shared<Events>();
  DropDownItemsModel model_;
  std::vector<std::shared_ptr<DropDownItem>> kept_;
  std::string what_;
};

}  // namespace

void DropDownItemsCase::Run(std::span<const std::uint8_t> bytes) {
  HeadlessSession::Run([&] { Sequence(bytes).Run(); });
}

}  // namespace zarvel::fuzz
