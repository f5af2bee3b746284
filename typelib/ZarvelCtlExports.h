// The library's four exports. They hand over to the host run time's class
// registry with the library's project description and do nothing of their
// own, beyond making the library's resources known on the calling thread.
#pragma once

#include <memory>

#include "host/container/ClassFactory.h"

extern "C" {
win::HRESULT DllRegisterServer();
win::HRESULT DllUnregisterServer();
// clsid and iid as registry text ("{...}"); E_POINTER for a null argument.
win::HRESULT DllGetClassObject(const char* clsid, const char* iid, std::shared_ptr<host::ClassFactory>* factory);
// S_OK when the library may be unloaded, S_FALSE while an object it made
// lives or a lock is held.
win::HRESULT DllCanUnloadNow();
}
