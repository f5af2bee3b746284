// The registry calls. They return the platform's error codes (ERROR_SUCCESS,
// ERROR_FILE_NOT_FOUND, ERROR_INVALID_HANDLE, ERROR_MORE_DATA, ...) and never
// throw. Names are Windows-1252 bytes; subkey paths are separated by
// backslashes and compare without regard to case.
#pragma once

#include <string>

#include "platform/system/SystemTypes.h"

namespace win {

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, REGSAM desired, HKEY* result);
LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, char* keyClass, DWORD options, REGSAM desired,
                     const SECURITY_ATTRIBUTES* security, HKEY* result, DWORD* disposition);
// With data null and size given, reports the type and the size the data
// needs; a buffer that is too small gets ERROR_MORE_DATA and the needed size.
LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LONG RegDeleteValueA(HKEY key, const char* valueName);
// Deletes the subkey with all its subkeys and values; with no subkey, the
// key's own subkeys and values (the key itself stays).
LONG RegDeleteTreeA(HKEY key, const char* subKey);
LONG RegCloseKey(HKEY key);

// Settings and inspection: the file the registry lives in (see
// RegistryStore.h for the default). Setting it drops the loaded contents and
// invalidates open key handles; the new file is read on next use.
void SetRegistryFile(const std::string& path);
std::string RegistryFile();

}  // namespace win
