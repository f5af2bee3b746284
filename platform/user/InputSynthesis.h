// Input as a device delivers it, for tests and displays. Each call updates
// the key and button state and posts the messages a real mouse or keyboard
// would cause: mouse messages go to the capture window, else to the topmost
// visible, enabled window under the pointer (a disabled window gets nothing;
// a disabled child passes input to its parent), with client coordinates;
// key messages go to the focus window (else, as system keys, to the active
// window), never to a disabled one. Time is read from the platform clock
// (double clicks, hover) and never advanced here.
#pragma once

#include "platform/Types.h"
#include "platform/VirtualKeys.h"

namespace win {

// Screen coordinates, kept inside the screen.
void MouseMoveTo(int x, int y);
void MouseDown(MouseButton button);
void MouseUp(MouseButton button);
// A press and release at the pointer.
void MouseClick(MouseButton button);

void KeyDown(int vk);
void KeyUp(int vk);
// A character from an input method: WM_CHAR (WM_SYSCHAR with Alt held) to
// the focus window, without key messages.
void TypeChar(char ch);

}  // namespace win
