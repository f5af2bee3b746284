// The demo script reader.
#include "apps/zarvel-demo/DemoScript.h"

#include <charconv>
#include <cstring>

#include "platform/Files.h"

#include "platform/VirtualKeys.h"

namespace demo {

namespace {

// Coordinates stay in the range a form file allows; waits under ten minutes.
constexpr int kMaxCoordinate = 32767;
// Both limits have at most nine digits, which ParseNumber relies on: a longer number is refused
// before its value is looked at.
constexpr int kMaxWaitMs = 600000;
constexpr std::size_t kMaxScriptBytes = 1 << 20;

// Splits at runs of blanks and tabs. The words are views into `line`, so they last only as long as
// the script text does. A blank line gives an empty vector, which Parse must filter out before
// ParseLine reads words[0].
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Digits only (no sign, no spaces, no suffix), within [0, max].
bool ParseNumber(std::string_view word, int max, int& out) {
  // Nine digits reach 999999999 at most, which fits an int, so the conversion below cannot
  // overflow and its result needs no check. Leading zeros count as digits: "007" is 7.
  if (word.empty() || word.size() > 9) return false;
  for (char c : word)
    if (c < '0' || c > '9') return false;
  std::from_chars(word.data(), word.data() + word.size(), out);
  // `out` has been written even when the number is over `max`, so a caller may use it only after a
  // true result.
  return out <= max;
}

struct NamedKey {
  std::string_view name;
  int vk;
};
constexpr NamedKey kNamedKeys[] = {
    {"Enter", win::VK_RETURN}, {"Tab", win::VK_TAB},     {"Space", win::VK_SPACE}, {"Escape", win::VK_ESCAPE},
    {"Up", win::VK_UP},        {"Down", win::VK_DOWN},   {"Left", win::VK_LEFT},   {"Right", win::VK_RIGHT},
    {"Backspace", win::VK_BACK}, {"Home", win::VK_HOME}, {"End", win::VK_END},     {"Apps", win::VK_APPS},
};
constexpr NamedKey kModifiers[] = {{"Alt", win::VK_MENU}, {"Shift", win::VK_SHIFT}, {"Ctrl", win::VK_CONTROL}};

// A letter or digit is its own virtual key (upper case); F1..F12 follow on.
std::optional<int> KeyCode(std::string_view name) {
  if (name.size() == 1) {
    const char c = name[0];
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    return std::nullopt;
  }
  // Names match exactly, case included: "Enter" is known, "enter" is not. Only single letters are
  // taken in either case.
  for (const NamedKey& k : kNamedKeys)
    if (k.name == name) return k.vk;
  int n = 0;
  // "F12" gives n = 12 and so VK_F1 + 11; "F0" and "F13" fall through to nothing. A bare "F" was
  // already taken as the letter above. Reading name[0] needs a name that is not empty, which
  // ParseKey ensures.
  if (name[0] == 'F' && ParseNumber(name.substr(1), 12, n) && n >= 1) return win::VK_F1 + n - 1;
  return std::nullopt;
}

// "Alt+Shift+S": the modifiers in order, then the key.
bool ParseKey(std::string_view text, ScriptStep& step, std::string& why) {
  while (true) {
    const std::size_t plus = text.find('+');
    // A '+' at the very start or end is not a separator, so the text left over is never empty.
    // "Alt+" stops here and is then refused as the unknown key 'Alt+'.
    if (plus == std::string_view::npos || plus == 0 || plus + 1 == text.size()) break;
    const std::string_view name = text.substr(0, plus);
    bool known = false;
    for (const NamedKey& m : kModifiers)
      if (m.name == name) step.modifiers.push_back(m.vk), known = true;
    // Modifiers are checked from left to right, so "Foo+Bar" is reported for 'Foo' and its key is
    // never looked up.
    if (!known) {
      why = "unknown modifier '" + std::string(name) + "'";
      return false;
    }
    text.remove_prefix(plus + 1);
  }
  const auto vk = KeyCode(text);
  if (!vk) {
    why = "unknown key '" + std::string(text) + "'";
    return false;
  }
  step.key = *vk;
  return true;
}

// The screenshot's file: everything after the word, outer blanks trimmed.
std::string_view RestAfterWord(std::string_view line, std::string_view word) {
  // Only blanks can stand before the first word, so the first match of `word` is the command
  // itself, even when the file name contains it again. "screenshot  my shots/a.png " gives "my
  // shots/a.png", with the inner blank kept.
  std::string_view rest = line.substr(line.find(word) + word.size());
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
  return rest;
}

// Fills `step` from one line that holds at least one word. On false `why` holds the reason without
// the line number, which Parse adds, and `step` may be half filled and must be dropped.
bool ParseLine(std::string_view line, ScriptStep& step, std::string& why) {
  const auto words = Words(line);
  const std::string_view verb = words[0];
  const std::size_t args = words.size() - 1;
  // Compares the number of words after the command with `n`. It has to pass before words[1] or
  // words[2] is read, since those exist only then.
  auto expect = [&](std::size_t n) {
    if (args == n) return true;
    why = "'" + std::string(verb) + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") + ", not " +
          std::to_string(args);
    return false;
  };
  auto point = [&] {
    if (!expect(2)) return false;
    if (ParseNumber(words[1], kMaxCoordinate, step.x) && ParseNumber(words[2], kMaxCoordinate, step.y)) return true;
    why = "coordinates are whole numbers from 0 to " + std::to_string(kMaxCoordinate);
    return false;
  };
  using K = ScriptStep::Kind;
  // The comma sets the kind first, then returns what the argument check says.
  if (verb == "move") return step.kind = K::Move, point();
  if (verb == "click") return step.kind = K::Click, point();
  if (verb == "down") return step.kind = K::Down, expect(0);
  if (verb == "up") return step.kind = K::Up, expect(0);
  // The && keeps ParseKey from reading words[1] when the argument is missing.
  if (verb == "key") return step.kind = K::Key, expect(1) && ParseKey(words[1], step, why);
  if (verb == "wait") {
    step.kind = K::Wait;
    if (!expect(1)) return false;
    if (ParseNumber(words[1], kMaxWaitMs, step.ms)) return true;
    why = "a wait is a whole number of milliseconds up to " + std::to_string(kMaxWaitMs);
    return false;
  }
  if (verb == "screenshot") {
    step.kind = K::Screenshot;
    // No argument count is checked here, because a file name with blanks splits into several
    // words. The name is taken from the line itself.
    step.path = std::string(RestAfterWord(line, verb));
    if (!step.path.empty()) return true;
    why = "'screenshot' needs a file name";
    return false;
  }
  why = "unknown command '" + std::string(verb) + "'";
  return false;
}

}  // namespace

// All or nothing: the first bad line ends the parse and the steps read so far are thrown away. An
// empty text, or one with only comments, gives a script without steps.
std::optional<DemoScript> DemoScript::Parse(std::string_view text, std::string& error) {
  DemoScript script;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // Without a further newline `end` is npos and substr takes the rest, so a last line with no
    // line end is still read. A newline at the very end adds no extra line.
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    // Drops the CR of a CRLF line end. It must come before the check below, which would refuse it
    // as a control character.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    for (char c : line) {
      // The cast keeps bytes from 0x80 up, such as UTF-8 in a file name, from counting as negative
      // where char is signed. Comment lines are checked too.
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
        error = "line " + std::to_string(number) + ": a control character";
        return std::nullopt;
      }
    }
    const auto words = Words(line);
    // The first word decides, so an indented '#' also starts a comment. Skipped lines were already
    // counted above, which keeps `number` equal to the line in the file.
    if (words.empty() || words[0].front() == '#') continue;
    ScriptStep step;
    step.line = number;
    std::string why;
    if (!ParseLine(line, step, why)) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    }
    script.steps_.push_back(std::move(step));
  }
  return script;
}

std::optional<DemoScript> DemoScript::Load(const std::string& path, std::string& error) {
  const win::FileRead file = win::ReadWholeFile(path, kMaxScriptBytes);
  switch (file.status) {
    case win::FileRead::Status::Ok: break;
    case win::FileRead::Status::NotFound: error = path + ": no such file"; return std::nullopt;
    case win::FileRead::Status::NotAFile: error = path + ": " + file.kind + ", not a script file"; return std::nullopt;
    case win::FileRead::Status::TooLarge:
      error = path + ": larger than " + std::to_string(kMaxScriptBytes) + " bytes";
      return std::nullopt;
    default: error = path + ": cannot be read (" + std::strerror(file.error) + ")"; return std::nullopt;
  }
  auto script = Parse(file.bytes, error);
  if (!script) error = path + ": " + error;
  return script;
}

}  // namespace demo
