// The host's standard font object: the attributes of a font and a change
// notification that tells every current listener which attribute changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/values/Currency.h"
#include "host/values/HostObject.h"

namespace host {

class StdFont;

// Implemented by whoever wants to hear about a font's changes. The font
// holds its listeners weakly: a listener that has gone away is dropped,
// never called.
class FontListener {
 public:
  virtual ~FontListener() = default;
  // `propertyName` is the attribute that was set: "Name", "Size", "Bold",
  // "Italic", "Underline", "Strikethrough", "Weight" or "Charset".
  virtual void FontChanged(StdFont& font, const std::string& propertyName) = 0;
};

class StdFont : public HostObject, public std::enable_shared_from_this<StdFont> {
 public:
  static constexpr int16_t kNormalWeight = 400;
  static constexpr int16_t kBoldWeight = 700;

  // A new font: "MS Sans Serif", 8.25 points, weight 400, no styles, character set 0.
  StdFont();
  static std::shared_ptr<StdFont> Create() { return std::make_shared<StdFont>(); }

  const std::string& Name() const { return name_; }
  Currency Size() const { return size_; }
  double SizePoints() const { return size_.ToDouble(); }
  bool Bold() const { return weight_ > kBoldThreshold; }
  bool Italic() const { return italic_; }
  bool Underline() const { return underline_; }
  bool Strikethrough() const { return strikethrough_; }
  int16_t Weight() const { return weight_; }
  int16_t Charset() const { return charset_; }

  // Each setter notifies the listeners when the value changed.
  void SetName(std::string name);
  // Points, kept to four decimals; not above 0 (or not a number) is error 380.
  void SetSize(Currency size);
  void SetSize(double points);
  // Bold makes the weight 700, not bold 400.
  void SetBold(bool bold);
  void SetItalic(bool italic);
  void SetUnderline(bool underline);
  void SetStrikethrough(bool strikethrough);
  // The font is bold when its weight is above 550, halfway from normal to
  // bold. Weights outside 0..1000 are error 380.
  void SetWeight(int16_t weight);
  void SetCharset(int16_t charset);

  // An independent copy with the same attributes and no listeners.
  std::shared_ptr<StdFont> Clone() const;

  void AddListener(std::weak_ptr<FontListener> listener);
  void RemoveListener(const FontListener* listener);

  // Same attributes: name without regard to case, size, weight, styles, charset.
  bool SameAttributes(const StdFont& other) const;

  // HostObject
  std::string TypeName() const override { return "StdFont"; }
  std::shared_ptr<HostObject> PersistentCopy() const override { return Clone(); }
  bool SameValue(const HostObject& other) const override;

 private:
  static constexpr int16_t kBoldThreshold = 550;

  void Notify(const char* propertyName);

  std::string name_ = "MS Sans Serif";
  Currency size_ = Currency::FromScaled(82500);
  int16_t weight_ = kNormalWeight;
  int16_t charset_ = 0;
  bool italic_ = false;
  bool underline_ = false;
  bool strikethrough_ = false;
  std::vector<std::weak_ptr<FontListener>> listeners_;
  // Counts removals, so a notification knows whether its list can have gone stale.
  std::uint64_t removals_ = 0;
};

}  // namespace host
