// Message boxes. A display that delivers input shows the real modal window;
// without one a box is written to standard error and answered with its
// default button.
// Tests capture the boxes shown and choose the answers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace win {

// Buttons.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_CANCELTRYCONTINUE = 0x6;
// Icons.
constexpr UINT MB_ICONHAND = 0x10;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x40;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
// Default button.
constexpr UINT MB_DEFBUTTON1 = 0x000;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;
constexpr UINT MB_DEFBUTTON4 = 0x300;
// Modality and other flags.
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr UINT MB_HELP = 0x4000;
constexpr UINT MB_SETFOREGROUND = 0x10000;
constexpr UINT MB_TOPMOST = 0x40000;
constexpr UINT MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONMASK = 0xF0;
constexpr UINT MB_DEFMASK = 0xF00;

// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDTRYAGAIN = 10;
constexpr int IDCONTINUE = 11;

// Text and caption are Windows-1252; a null caption is "Error". Returns the
// button chosen, or 0 for a type with no known set of buttons.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

// The button a box of this type answers when nobody chooses: its default
// button (the first when the default names none). 0 for an unknown type.
int DefaultMessageBoxAnswer(UINT type);

// The buttons of a box of this type, left to right; empty for an unknown type.
std::vector<int> MessageBoxButtons(UINT type);

// Another way to show a box (tests); it returns the button chosen. Without
// one, a display that delivers input shows the box as a window
// (MessageBoxWindow), and a display without input prints it.
using MessageBoxDisplay = std::function<int(HWND owner, const std::string& text, const std::string& caption, UINT type)>;
void SetMessageBoxDisplay(MessageBoxDisplay display);

// Inspection. While a capture runs every box is recorded and none is shown
// or printed. An answer pushed beforehand is given to the next box instead
// of its default (or of asking the display), captured or not.
struct MessageBoxRecord {
  HWND owner = 0;
  std::string text;
  std::string caption;
  UINT type = 0;
  int answer = 0;
};
void StartMessageBoxCapture();
void StopMessageBoxCapture();
const std::vector<MessageBoxRecord>& CapturedMessageBoxes();
void PushMessageBoxAnswer(int answer);

}  // namespace win
