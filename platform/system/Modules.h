// Module loading by name. The platform's own libraries are built in, so
// loading one only hands out a reference-counted module handle (so does a
// library that registered its resources, see Resources.h); the
// visual-styles library "uxtheme.dll" is there only while the platform
// setting says so. There is no GetProcAddress: callers use the built-in
// entry points directly once the load has succeeded.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/system/SystemTypes.h"

namespace win {

// A bare name gets ".dll"; a directory part is ignored. 0 for a library
// that is not part of the platform.
HMODULE LoadLibraryA(const char* name);
BOOL FreeLibrary(HMODULE module);
// Handle 0 names the running program. Returns the length copied; a buffer
// that is too small gets the name cut to size - 1 characters and NUL, and the
// result is size.
DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size);

// A library's canonical name: lower case, no directory, ".dll" added to a
// bare name (a trailing point means no extension).
std::string ModuleBaseName(std::string_view name);

// Settings: whether the visual-styles library is installed (default yes).
// Modules already loaded stay loaded.
void SetVisualStylesLibraryPresent(bool present);
bool VisualStylesLibraryPresent();
// Called after the setting above has changed (the window layer tells every
// window that the theme changed).
void SetVisualStylesChangedHook(std::function<void()> hook);

}  // namespace win
