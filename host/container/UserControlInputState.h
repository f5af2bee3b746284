// The modifier-key and mouse-button masks the host passes with mouse and
// key notifications: shift from the key state as of the message being
// handled, buttons from the key flags of a mouse message.
#pragma once

#include <cstdint>

#include "platform/Types.h"

namespace host {

constexpr int16_t vbShiftMask = 1;
constexpr int16_t vbCtrlMask = 2;
constexpr int16_t vbAltMask = 4;

int16_t CurrentShiftState();

// Buttons: 1 left, 2 right, 4 middle.
int16_t HeldMouseButtons(win::WPARAM keyFlags);

}  // namespace host
