// The picture-from-description call.
#include "host/pictures/OlePicture.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Icon.h"

namespace win {

// Wraps handles the caller already holds in a picture object, after checking the arguments in
// turn: out pointer, interface, description, structure size, kind. The output is cleared right
// after the first check, so a later failure leaves null there and not an earlier picture. A null
// or uninitialized description succeeds before the size is looked at.
HRESULT OleCreatePictureIndirect(const PICTDESC* desc, const IID& riid, BOOL own,
                                 std::shared_ptr<host::StdPicture>* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!(riid == IID_IPictureDisp || riid == IID_IPicture || riid == IID_IDispatch || riid == IID_IUnknown)) {
    return E_NOINTERFACE;
  }
  if (!desc || desc->picType == PICTYPE_UNINITIALIZED) {
    *out = host::StdPicture::None();
    return S_OK;
  }
  if (desc->cbSizeofstruct != sizeof(PICTDESC)) return E_INVALIDARG;
  const bool owns = own != FALSE;
  const HandleTable& table = HandleTable::Instance();
  switch (desc->picType) {
    case PICTYPE_NONE: *out = host::StdPicture::None(); return S_OK;
    case PICTYPE_BITMAP:
      if (!table.Get<Bitmap>(desc->bmp.hbitmap)) return E_INVALIDARG;
      *out = host::StdPicture::FromBitmap(desc->bmp.hbitmap, desc->bmp.hpal, owns);
      return S_OK;
    case PICTYPE_ICON:
      if (!table.Get<Icon>(desc->icon.hicon)) return E_INVALIDARG;
      *out = host::StdPicture::FromIcon(desc->icon.hicon, owns);
      return S_OK;
    case PICTYPE_METAFILE: *out = host::StdPicture::FromMetafile(desc->wmf.hmeta, owns); return S_OK;
    // PICTYPE_ENHMETAFILE ends here as well: it has a union member but no case.
    default: return E_INVALIDARG;
  }
}

}  // namespace win
