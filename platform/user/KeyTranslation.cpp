// Virtual keys to characters.
#include "platform/user/KeyTranslation.h"

#include "platform/VirtualKeys.h"

namespace win {

namespace {

struct Punctuation {
  int vk;
  char plain;
  char shifted;
};

constexpr Punctuation kPunctuation[] = {
    {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'}, {0xBE, '.', '>'}, {0xBF, '/', '?'},
    {0xC0, '`', '~'}, {0xDB, '[', '{'}, {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'},
    {VK_MULTIPLY, '*', '*'}, {VK_ADD, '+', '+'}, {VK_SUBTRACT, '-', '-'}, {VK_DECIMAL, '.', '.'}, {VK_DIVIDE, '/', '/'},
};

constexpr char kShiftedDigits[] = ")!@#$%^&*(";

}  // namespace

int KeyTranslation::CharacterOf(int vk, const Input& input) {
  // The state as of the key message being translated, not as the device has it now.
  const bool shift = input.WasDown(VK_SHIFT);
  const bool control = input.WasDown(VK_CONTROL);
  const bool caps = (input.threadKeys[VK_CAPITAL] & 0x01) != 0;
  if (vk >= 'A' && vk <= 'Z') {
    if (control) return vk - 'A' + 1;  // Ctrl+A is 1
    return (shift != caps) ? vk : vk - 'A' + 'a';
  }
  if (control) {
    switch (vk) {
      case VK_RETURN: return '\n';
      case VK_BACK: return 0x7F;
      case VK_ESCAPE: return 0x1B;
      case 0xDB: return 0x1B;  // Ctrl+[
      case 0xDC: return 0x1C;
      case 0xDD: return 0x1D;
      default: return -1;
    }
  }
  if (vk >= '0' && vk <= '9') return shift ? kShiftedDigits[vk - '0'] : vk;
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return '0' + (vk - VK_NUMPAD0);
  switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 0x1B;
    default: break;
  }
  for (const Punctuation& p : kPunctuation) {
    if (p.vk == vk) return static_cast<unsigned char>(shift ? p.shifted : p.plain);
  }
  return -1;
}

}  // namespace win
