// Parsing form file text: the parser's events build the JSON here, so that
// each limit is checked before anything it bounds is allocated and every
// refusal can say where it happened.
#include "host/persistence/FormFileParse.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/persistence/FormFileError.h"
#include "host/persistence/PropertyBagJsonKinds.h"

namespace host {
namespace {

// "line 3, column 14" for a byte offset, both counted from 1. A line ends
// at LF, CR LF or a CR alone, so files from any system count alike.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    const bool lineEnd = text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'));
    if (lineEnd) ++line, column = 1;
    else ++column;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's message with what it quotes from the file (the token it
// last read, a number it could not hold) cut to its last bytes, which is
// where the fault is: a token can be as long as the file.
std::string ShortParserMessage(std::string what) {
  constexpr std::size_t kQuoted = 40;
  const std::size_t open = what.find('\'');
  const std::size_t close = what.rfind('\'');
  if (open == std::string::npos || close <= open || close - open - 1 <= kQuoted) return what;
  std::size_t from = close - kQuoted;
  // Start on a whole UTF-8 character.
  while (from < close && (static_cast<unsigned char>(what[from]) & 0xC0) == 0x80) ++from;
  return what.substr(0, open + 1) + "..." + what.substr(from);
}

// The parser quotes the file's bytes as they are; a byte that is not part
// of a UTF-8 character is shown as <0xFF>, so the message stays text.
std::string AsUtf8(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0x80 || (i + length <= text.size() && bagjson::IsUtf8(std::string_view(text).substr(i, length)))) {
      out.append(text, i, length);
      i += length;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "<0x%02X>", lead);
      out += hex;
      ++i;
    }
  }
  return out;
}

// The longest number a form file holds: no whole number or real needs
// more characters than this to be written exactly.
constexpr std::size_t kMaxNumberCharacters = 1024;

// A pass over the text before the parser for two faults the parser only
// reports after copying the whole token several times over (to build and
// to quote it): a control character inside text, whose token can run to
// the end of the file, and a number of millions of digits.
void CheckTokens(std::string_view text, const std::string& file) {
  auto refuse = [&](std::size_t at, const std::string& problem) {
    throw FormFileError(FormFileError::kInvalidFormat, file, LineAndColumn(text, at), problem);
  };
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < n && text[i] != '"'; i += text[i] == '\\' ? 2 : 1) {
        const auto u = static_cast<unsigned char>(text[i]);
        if (u < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "U+%04X", u);
          refuse(i, std::string("the JSON is malformed: the control character ") + code +
                        " inside text must be written as an escape");
        }
      }
      ++i;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      const std::size_t start = i;
      while (i < n && (text[i] == '-' || text[i] == '+' || text[i] == '.' || text[i] == 'e' || text[i] == 'E' ||
                       (text[i] >= '0' && text[i] <= '9')))
        ++i;
      if (i - start > kMaxNumberCharacters)
        refuse(start, "the number is " + std::to_string(i - start) + " characters long, more than the " +
                          std::to_string(kMaxNumberCharacters) + " any number in a form file needs");
    } else {
      ++i;
    }
  }
}

class Builder final : public nlohmann::json_sax<FormJson> {
 public:
  Builder(std::string_view text, const std::string& file, const FormFileLimits& limits)
      : text_(text), file_(file), limits_(limits) {}

  FormJson Take() { return std::move(root_); }

  bool null() override { return Put(FormJson(nullptr)); }
  bool boolean(bool value) override { return Put(FormJson(value)); }
  bool number_integer(number_integer_t value) override { return Put(FormJson(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Put(FormJson(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Put(FormJson(value)); }
  bool string(string_t& value) override {
    if (value.size() > limits_.maxPictureBytes / 3 * 4 + 4 && value.size() > limits_.maxStringBytes)
      Refuse("the text is " + std::to_string(value.size()) + " bytes long, longer than anything a form file holds");
    return Put(FormJson(std::move(value)));
  }
  bool binary(binary_t&) override { Refuse("binary data has no place in a form file"); }

  bool start_object(std::size_t) override { return Open(FormJson::object(), false); }
  bool start_array(std::size_t) override { return Open(FormJson::array(), true); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& key) override {
    Level& level = levels_.back();
    if (!level.keys.insert(key).second) {
      level.key = key;
      Refuse("the key " + JsonPath::Quote(key) + " appears twice in one object");
    }
    level.key = key;
    // Straight onto the end: the key is known to be new, and a search per
    // key would make a large object quadratic.
    auto& members = static_cast<FormJson::object_t::Container&>(level.json->get_ref<FormJson::object_t&>());
    members.emplace_back(std::move(key), nullptr);
    slot_ = &members.back().second;
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    std::string what = e.what();
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    if (colon != std::string::npos) what = what.substr(colon + 2);
    else if (const std::size_t bracket = what.find("] "); bracket != std::string::npos) what = what.substr(bracket + 2);
    throw FormFileError(FormFileError::kInvalidFormat, file_, LineAndColumn(text_, position == 0 ? 0 : position - 1),
                        "the JSON is malformed: " + AsUtf8(ShortParserMessage(std::move(what))));
  }

 private:
  struct Level {
    FormJson* json;
    bool isArray;
    std::string key;
    std::size_t count = 0;
    std::unordered_set<std::string> keys;
  };

  // Where the next value goes; counts it and checks the value limit.
  FormJson* NextSlot() {
    if (++values_ > limits_.maxValues)
      Refuse("the file holds more than the " + std::to_string(limits_.maxValues) + " values a form file may have");
    if (levels_.empty()) return &root_;
    Level& level = levels_.back();
    if (!level.isArray) return slot_;
    ++level.count;
    auto& elements = level.json->get_ref<FormJson::array_t&>();
    elements.emplace_back();
    return &elements.back();
  }

  bool Put(FormJson value) {
    *NextSlot() = std::move(value);
    return true;
  }

  bool Open(FormJson container, bool isArray) {
    FormJson* slot = NextSlot();
    if (levels_.size() + 1 > static_cast<std::size_t>(limits_.maxDepth))
      Refuse("nests deeper than the " + std::to_string(limits_.maxDepth) + " levels a form file may have");
    *slot = std::move(container);
    levels_.push_back(Level{slot, isArray, {}, 0, {}});
    return true;
  }

  bool Close() {
    levels_.pop_back();
    return true;
  }

  // The JSON path of the value being read.
  std::string Place() const {
    std::string text;
    for (const Level& level : levels_) {
      if (level.isArray) JsonPath::AppendIndex(text, level.count == 0 ? 0 : level.count - 1);
      else JsonPath::AppendKey(text, level.key);
    }
    return text.empty() ? "the top level" : text;
  }

  [[noreturn]] void Refuse(const std::string& problem) const {
    throw FormFileError(FormFileError::kInvalidFormat, file_, Place(), problem);
  }

  std::string_view text_;
  const std::string& file_;
  const FormFileLimits& limits_;
  FormJson root_;
  FormJson* slot_ = nullptr;
  std::vector<Level> levels_;
  std::size_t values_ = 0;
};

}  // namespace

FormJson ParseFormJson(std::string_view text, const std::string& file, const FormFileLimits& limits) {
  if (text.size() > limits.maxFileBytes)
    throw FormFileError(FormFileError::kInvalidFormat, file, {},
                        "the file is " + std::to_string(text.size()) + " bytes, more than the " +
                            std::to_string(limits.maxFileBytes) + " a form file may have");
  // The parser takes a NUL for the end of the text and would quietly drop
  // whatever follows it; no form file holds one.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
    throw FormFileError(FormFileError::kInvalidFormat, file, LineAndColumn(text, nul),
                        "the file holds a NUL byte, which no form file has");
  CheckTokens(text, file);
  Builder builder(text, file, limits);
  FormJson::sax_parse(text.begin(), text.end(), &builder);
  return builder.Take();
}

}  // namespace host
