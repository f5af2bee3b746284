// The standard font object.
#include "host/values/StdFont.h"

#include <algorithm>
#include <cmath>

#include "host/values/RuntimeError.h"
#include "host/values/TextFold.h"

namespace host {

StdFont::StdFont() = default;

void StdFont::SetName(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  Notify("Name");
}

void StdFont::SetSize(Currency size) {
  if (size.scaled <= 0) Raise(err::InvalidPropertyValue);
  if (size == size_) return;
  size_ = size;
  Notify("Size");
}

void StdFont::SetSize(double points) {
  if (!(points > 0) || !std::isfinite(points)) Raise(err::InvalidPropertyValue);
  Currency size;
  try {
    size = Currency::FromDouble(points);
  } catch (const RuntimeError&) {
    Raise(err::InvalidPropertyValue);
  }
  SetSize(size);
}

void StdFont::SetBold(bool bold) {
  if (bold == Bold()) return;
  weight_ = bold ? kBoldWeight : kNormalWeight;
  Notify("Bold");
}

void StdFont::SetItalic(bool italic) {
  if (italic == italic_) return;
  italic_ = italic;
  Notify("Italic");
}

void StdFont::SetUnderline(bool underline) {
  if (underline == underline_) return;
  underline_ = underline;
  Notify("Underline");
}

void StdFont::SetStrikethrough(bool strikethrough) {
  if (strikethrough == strikethrough_) return;
  strikethrough_ = strikethrough;
  Notify("Strikethrough");
}

void StdFont::SetWeight(int16_t weight) {
  if (weight < 0 || weight > 1000) Raise(err::InvalidPropertyValue);
  if (weight == weight_) return;
  weight_ = weight;
  Notify("Weight");
}

void StdFont::SetCharset(int16_t charset) {
  if (charset == charset_) return;
  charset_ = charset;
  Notify("Charset");
}

std::shared_ptr<StdFont> StdFont::Clone() const {
  auto copy = std::make_shared<StdFont>(*this);
  copy->listeners_.clear();
  return copy;
}

void StdFont::AddListener(std::weak_ptr<FontListener> listener) {
  const std::shared_ptr<FontListener> strong = listener.lock();
  if (!strong) return;
  for (const auto& held : listeners_)
    if (held.lock() == strong) return;  // each listener hears a change once
  listeners_.push_back(std::move(listener));
}

void StdFont::RemoveListener(const FontListener* listener) {
  const auto removed = std::erase_if(listeners_, [&](const std::weak_ptr<FontListener>& held) {
    const auto strong = held.lock();
    return !strong || strong.get() == listener;
  });
  if (removed != 0) ++removals_;
}

bool StdFont::SameAttributes(const StdFont& other) const {
  return EqualsNoCase(name_, other.name_) && size_ == other.size_ && weight_ == other.weight_ &&
         italic_ == other.italic_ && underline_ == other.underline_ &&
         strikethrough_ == other.strikethrough_ && charset_ == other.charset_;
}

bool StdFont::SameValue(const HostObject& other) const {
  const auto* font = dynamic_cast<const StdFont*>(&other);
  return font && SameAttributes(*font);
}

void StdFont::Notify(const char* propertyName) {
  std::erase_if(listeners_, [](const std::weak_ptr<FontListener>& held) { return held.expired(); });
  // Listeners may add or remove listeners, change this font again, or let
  // go of it while they are told. Work from the list as it was, skip one
  // that an earlier listener removed, and keep the font and each listener
  // alive for the call. Until a listener is removed the list as it was is
  // the list as it is, and the search for each listener (which made telling
  // n listeners cost n * n) is skipped.
  const std::shared_ptr<StdFont> self = weak_from_this().lock();
  const std::vector<std::weak_ptr<FontListener>> current = listeners_;
  const std::uint64_t removalsBefore = removals_;
  const std::string name = propertyName;
  for (const auto& held : current) {
    const auto listener = held.lock();
    if (!listener) continue;
    const bool stillListening =
        removals_ == removalsBefore ||
        std::any_of(listeners_.begin(), listeners_.end(),
                    [&](const std::weak_ptr<FontListener>& l) { return l.lock() == listener; });
    if (stillListening) listener->FontChanged(*this, name);
  }
}

}  // namespace host
