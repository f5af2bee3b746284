// The window classes of the host's own windows (forms, controls, the
// tooltip): registered on first use, with the arrow as their cursor.
#pragma once

#include "platform/Types.h"
#include "platform/user/UserTypes.h"

namespace host {

// Registers the class unless it is registered already.
void EnsureWindowClass(const char* className, win::WNDPROC procedure);

}  // namespace host
