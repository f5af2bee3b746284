// Message boxes: the answer rules, the capture and the fall-back to standard
// error.
#include "platform/user/MessageBox.h"

#include <cstdio>
#include <deque>

#include "platform/display/Display.h"
#include "platform/gdi/TextEncoding.h"
#include "platform/user/MessageBoxWindow.h"

namespace win {
namespace {

// The buttons of each type, left to right; the default button counts along
// this row. MB_HELP adds a Help button that never closes the box.
struct ButtonSet {
  int buttons[3];
  int count;
};
constexpr ButtonSet kButtonSets[] = {
    {{IDOK}, 1},                            // MB_OK
    {{IDOK, IDCANCEL}, 2},                  // MB_OKCANCEL
    {{IDABORT, IDRETRY, IDIGNORE}, 3},      // MB_ABORTRETRYIGNORE
    {{IDYES, IDNO, IDCANCEL}, 3},           // MB_YESNOCANCEL
    {{IDYES, IDNO}, 2},                     // MB_YESNO
    {{IDRETRY, IDCANCEL}, 2},               // MB_RETRYCANCEL
    {{IDCANCEL, IDTRYAGAIN, IDCONTINUE}, 3},  // MB_CANCELTRYCONTINUE
};

struct MessageBoxState {
  bool capturing = false;
  std::vector<MessageBoxRecord> captured;
  std::deque<int> answers;
  MessageBoxDisplay display;
};

MessageBoxState& State() {
  static MessageBoxState state;
  return state;
}

std::string ToTerminal(const std::string& ansi) {
  return text::ToUtf8(text::FromCp1252(ansi.data(), static_cast<int>(ansi.size())));
}

}  // namespace

int DefaultMessageBoxAnswer(UINT type) {
  const UINT set = type & MB_TYPEMASK;
  if (set >= std::size(kButtonSets)) return 0;
  const ButtonSet& buttons = kButtonSets[set];
  const int index = static_cast<int>((type & MB_DEFMASK) >> 8);
  return buttons.buttons[index < buttons.count ? index : 0];
}

std::vector<int> MessageBoxButtons(UINT type) {
  const UINT set = type & MB_TYPEMASK;
  if (set >= std::size(kButtonSets)) return {};
  const ButtonSet& buttons = kButtonSets[set];
  return std::vector<int>(buttons.buttons, buttons.buttons + buttons.count);
}

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
  const int fallback = DefaultMessageBoxAnswer(type);
  if (fallback == 0) return 0;
  MessageBoxState& state = State();
  MessageBoxRecord box{owner, text ? text : "", caption ? caption : "Error", type, 0};
  if (!state.answers.empty()) {
    box.answer = state.answers.front();
    state.answers.pop_front();
  }

  if (state.capturing) {
    if (!box.answer) box.answer = fallback;
    state.captured.push_back(box);
    return box.answer;
  }
  if (state.display) return box.answer ? box.answer : state.display(owner, box.text, box.caption, type);
  // A display that delivers input shows the box as a window of its own.
  if (Display::Current().HasInputSource())
    return box.answer ? box.answer : MessageBoxWindow::Show(owner, box.text, box.caption, type);
  std::fprintf(stderr, "%s\n%s\n\n", ToTerminal(box.caption).c_str(), ToTerminal(box.text).c_str());
  std::fflush(stderr);
  return box.answer ? box.answer : fallback;
}

void SetMessageBoxDisplay(MessageBoxDisplay display) { State().display = std::move(display); }

void StartMessageBoxCapture() {
  MessageBoxState& state = State();
  state.captured.clear();
  state.capturing = true;
}

void StopMessageBoxCapture() { State().capturing = false; }

const std::vector<MessageBoxRecord>& CapturedMessageBoxes() { return State().captured; }

void PushMessageBoxAnswer(int answer) { State().answers.push_back(answer); }

}  // namespace win
