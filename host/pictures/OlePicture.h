// The platform's picture-from-description call. It lives with the host
// because what it makes is the host's standard picture object.
#pragma once

#include <memory>

#include "host/pictures/StdPicture.h"
#include "platform/Types.h"
#include "platform/system/OleColor.h"

namespace win {

constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);

// Interface identifiers.
struct GUID {
  DWORD Data1 = 0;
  WORD Data2 = 0;
  WORD Data3 = 0;
  BYTE Data4[8] = {};
  bool operator==(const GUID&) const = default;
};
using IID = GUID;

inline constexpr IID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDispatch{0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IPicture{0x7BF80980, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};
inline constexpr IID IID_IPictureDisp{0x7BF80981, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

// Picture kinds of a description.
constexpr UINT PICTYPE_UNINITIALIZED = static_cast<UINT>(-1);
constexpr UINT PICTYPE_NONE = 0;
constexpr UINT PICTYPE_BITMAP = 1;
constexpr UINT PICTYPE_METAFILE = 2;
constexpr UINT PICTYPE_ICON = 3;
constexpr UINT PICTYPE_ENHMETAFILE = 4;

// A picture's description: its size (20), its kind, then the handles of
// that kind.
struct PICTDESC {
  UINT cbSizeofstruct = 20;
  UINT picType = PICTYPE_NONE;
  union {
    struct {
      HBITMAP hbitmap;
      HPALETTE hpal;
    } bmp = {0, 0};
    struct {
      HANDLE hmeta;
      INT xExt;
      INT yExt;
    } wmf;
    struct {
      HICON hicon;
    } icon;
    struct {
      HANDLE hemf;
    } emf;
  };
};
static_assert(sizeof(PICTDESC) == 20);

// Makes a picture from the description. With `own` the picture deletes
// the handle when it goes. A null description makes an empty picture. A
// wrong size or kind, or a bitmap or icon handle that names no live
// object, is E_INVALIDARG; an interface other than the picture's own,
// its dispatch interface or IUnknown is E_NOINTERFACE.
HRESULT OleCreatePictureIndirect(const PICTDESC* desc, const IID& riid, BOOL own,
                                 std::shared_ptr<host::StdPicture>* out);

}  // namespace win
