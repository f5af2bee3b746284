/*
 * Ties the library's entry points to the class registry: each one passes on the shared project
 * description and returns the registry's result, except that a null argument is turned away here.
 */
#include "typelib/ZarvelCtlExports.h"

#include "host/container/ClassRegistry.h"
#include "typelib/ZarvelCtlResources.h"
#include "typelib/ZarvelCtlServer.h"

using host::ClassRegistry;
using zarvel::typelib::ZarvelCtlResources;
using zarvel::typelib::ZarvelCtlServer;

extern "C" {

win::HRESULT DllRegisterServer() {
  ZarvelCtlResources::Register();
  return ClassRegistry::RegisterServer(ZarvelCtlServer::Project());
}

win::HRESULT DllUnregisterServer() { return ClassRegistry::UnregisterServer(ZarvelCtlServer::Project()); }

win::HRESULT DllGetClassObject(const char* clsid, const char* iid, std::shared_ptr<host::ClassFactory>* factory) {
  // The last line dereferences factory, so this check has to come before it.
  if (!clsid || !iid || !factory) return win::E_POINTER;
  ZarvelCtlResources::Register();
  return ClassRegistry::GetClassObject(ZarvelCtlServer::Project(), clsid, iid, *factory);
}

win::HRESULT DllCanUnloadNow() { return ClassRegistry::CanUnloadNow(ZarvelCtlServer::Project()); }

}
