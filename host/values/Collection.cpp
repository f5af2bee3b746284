// The ordered keyed collection.
#include "host/values/Collection.h"

#include "host/values/RuntimeError.h"
#include "host/values/TextFold.h"

namespace host {
namespace {

// Keeps the elements in a vector and finds keys through a map from folded key to position. Adding
// and removing update the map's keys at once but may leave later positions stale, with keyedUpTo_
// marking where that begins. Each key lookup goes through FindKey, which first renumbers from that
// mark, while lookups by position need no map. Enumerators walk a copied list instead.
bool Given(const Variant& v) { return !v.IsMissing() && !v.IsEmpty(); }

}  // namespace

bool CollectionEnumerator::Next(Variant& item) {
  if (next_ >= items_->size()) return false;
  item = (*items_)[next_++];
  return true;
}

size_t CollectionEnumerator::Skip(size_t count) {
  // next_ never passes the size, so the subtraction cannot wrap: at 3 of 5 elements, Skip(4) moves
  // 2 and returns 2.
  const size_t skipped = std::min(count, items_->size() - next_);
  next_ += skipped;
  return skipped;
}

std::unordered_map<std::string, size_t>::const_iterator Collection::FindKey(const std::string& folded) const {
  // Catches up on renumbering before the map is read. With keys A, B, C and B removed, the mark is
  // at most 1 and C is still filed at 2; this pass files it at 1.
  for (; keyedUpTo_ < entries_.size(); ++keyedUpTo_) {
    const Entry& e = entries_[keyedUpTo_];
    if (e.hasKey) byKey_[e.folded] = keyedUpTo_;
  }
  return byKey_.find(folded);
}

size_t Collection::Resolve(const Variant& index) const {
  if (const std::string* key = index.If<std::string>()) {
    const auto it = FindKey(FoldCase(*key));
    if (it == byKey_.end()) Raise(err::InvalidProcedureCall);
    return it->second;
  }
  const int32_t position = CLng(index);
  if (position < 1 || position > Count()) Raise(err::SubscriptOutOfRange);
  return static_cast<size_t>(position - 1);
}

void Collection::Add(Variant item, const Variant& key, const Variant& before, const Variant& after) {
  if (Given(before) && Given(after)) Raise(err::InvalidProcedureCall);
  Entry entry{std::move(item), {}, {}, false};
  if (Given(key)) {
    const std::string* text = key.If<std::string>();
    if (!text) Raise(err::TypeMismatch);
    entry.key = *text;
    entry.folded = FoldCase(*text);
    entry.hasKey = true;
    if (byKey_.count(entry.folded)) Raise(err::KeyAlreadyAssociated);
  }
  size_t at = entries_.size();
  // Resolving comes before the insertion, so a bad Before or After raises while the collection is
  // still untouched.
  if (Given(before)) at = Resolve(before);
  else if (Given(after)) at = Resolve(after) + 1;

  const bool atEnd = at == entries_.size();
  if (entries_.size() >= static_cast<size_t>(INT32_MAX)) Raise(err::OutOfMemory);
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
  // The key is filed at once, so that a duplicate is caught even while the
  // positions after an earlier change wait to be renumbered.
  if (entries_[at].hasKey) byKey_[entries_[at].folded] = at;
  // An append moves no other element, so a fully numbered map stays so and a run of appends never
  // triggers renumbering.
  if (atEnd && keyedUpTo_ == at) keyedUpTo_ = at + 1;
  else Reindex(at);
}

void Collection::Remove(const Variant& index) {
  const size_t at = Resolve(index);
  // The key must go first, since erasing the entry destroys the folded text that names it.
  if (entries_[at].hasKey) byKey_.erase(entries_[at].folded);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
  Reindex(at);
}

const Variant& Collection::Item(const Variant& index) const { return entries_[Resolve(index)].value; }

void Collection::Clear() {
  entries_.clear();
  byKey_.clear();
  keyedUpTo_ = 0;
}

int32_t Collection::PositionOf(std::string_view key) const {
  const auto it = FindKey(FoldCase(key));
  return it == byKey_.end() ? 0 : static_cast<int32_t>(it->second + 1);
}

const std::string* Collection::KeyAt(int32_t position) const {
  if (position < 1 || position > Count()) Raise(err::SubscriptOutOfRange);
  const Entry& e = entries_[static_cast<size_t>(position - 1)];
  return e.hasKey ? &e.key : nullptr;
}

CollectionEnumerator Collection::NewEnum() const {
  std::vector<Variant> items;
  Enumerate(items);
  return CollectionEnumerator(std::move(items));
}

bool Collection::Enumerate(std::vector<Variant>& items) const {
  items.clear();
  items.reserve(entries_.size());
  for (const Entry& e : entries_) items.push_back(e.value);
  return true;
}

}  // namespace host
