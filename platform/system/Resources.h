// Resources of libraries: a library registers its resources (bitmaps,
// version block) by its file name, which also makes LoadLibraryA know the
// library; the resource and version calls then read them. Names and types
// are numbers (MAKEINTRESOURCE); a name that is text finds nothing.
//
// The version resource holds a VS_FIXEDFILEINFO followed by the string
// table as NUL-terminated name and value pairs; VerQueryValueA answers "\"
// with the fixed record and "\StringFileInfo\<language>\<name>" with a
// string (any language).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/SystemTypes.h"

namespace win {

using HRSRC = HANDLE;
using HGLOBAL = HANDLE;

inline const char* MAKEINTRESOURCEA(WORD id) { return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(id)); }
inline bool IS_INTRESOURCE(const char* name) { return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0; }
constexpr WORD RT_BITMAP_ID = 2;
constexpr WORD RT_VERSION_ID = 16;
constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;
constexpr DWORD VS_FFI_STRUCVERSION = 0x00010000;

struct VS_FIXEDFILEINFO {
  DWORD dwSignature = VS_FFI_SIGNATURE;
  DWORD dwStrucVersion = VS_FFI_STRUCVERSION;
  DWORD dwFileVersionMS = 0;
  DWORD dwFileVersionLS = 0;
  DWORD dwProductVersionMS = 0;
  DWORD dwProductVersionLS = 0;
  DWORD dwFileFlagsMask = 0;
  DWORD dwFileFlags = 0;
  DWORD dwFileOS = 0;
  DWORD dwFileType = 0;
  DWORD dwFileSubtype = 0;
  DWORD dwFileDateMS = 0;
  DWORD dwFileDateLS = 0;
};

struct ResourceData {
  WORD type = 0;
  WORD id = 0;
  std::vector<BYTE> bytes;
};

// Replaces what the library registered before. False for an empty name.
BOOL RegisterLibraryResources(const char* libraryName, std::vector<ResourceData> resources);
// Whether a library of that canonical name (see ModuleBaseName) registered
// resources.
bool HasLibraryResources(std::string_view canonicalName);

HRSRC FindResourceA(HMODULE module, const char* name, const char* type);
DWORD SizeofResource(HMODULE module, HRSRC resource);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// The resource's bytes, valid while the library keeps its resources.
const void* LockResource(HGLOBAL data);

// The file is a library name or path; 0 when it has no version resource.
DWORD GetFileVersionInfoSizeA(const char* file, DWORD* handle);
BOOL GetFileVersionInfoA(const char* file, DWORD handle, DWORD size, void* data);
BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* length);

// A version resource of the layout above.
std::vector<BYTE> MakeVersionResource(const VS_FIXEDFILEINFO& fixed,
                                      const std::vector<std::pair<std::string, std::string>>& strings);

}  // namespace win
