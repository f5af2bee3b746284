// Registration keys and the per-library use counts.
#include "host/container/ClassRegistry.h"

#include <map>

#include "host/values/TextFold.h"
#include "platform/system/Registry.h"

namespace host {
namespace {

using win::HKEY_CLASSES_ROOT;

bool SetDefault(const std::string& path, const std::string& value) {
  win::HKEY key = 0;
  if (win::RegCreateKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, win::KEY_WRITE, nullptr, &key, nullptr) !=
      win::ERROR_SUCCESS) {
    return false;
  }
  const auto* data = reinterpret_cast<const win::BYTE*>(value.c_str());
  const win::LONG status = win::RegSetValueExA(key, nullptr, 0, win::REG_SZ, data, static_cast<win::DWORD>(value.size() + 1));
  win::RegCloseKey(key);
  return status == win::ERROR_SUCCESS;
}

std::string ReadDefault(const std::string& path) {
  win::HKEY key = 0;
  if (win::RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, win::KEY_READ, &key) != win::ERROR_SUCCESS) return {};
  char buffer[256] = {};
  win::DWORD size = sizeof(buffer) - 1;
  const win::LONG status = win::RegQueryValueExA(key, nullptr, nullptr, nullptr, reinterpret_cast<win::BYTE*>(buffer), &size);
  win::RegCloseKey(key);
  return status == win::ERROR_SUCCESS ? std::string(buffer) : std::string();
}

std::string ModuleDirectory(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool RegisterClass(const ProjectDescription& project, const ClassEntry& c) {
  const std::string key = "CLSID\\" + c.clsid;
  return SetDefault(key, c.name) && SetDefault(key + "\\ProgID", c.progId) &&
         SetDefault(key + "\\InprocServer32", project.modulePath) && SetDefault(key + "\\TypeLib", project.libid) &&
         SetDefault(c.progId, c.name) && SetDefault(c.progId + "\\CLSID", c.clsid);
}

bool RegisterTypeLib(const ProjectDescription& project) {
  const std::string key = "TypeLib\\" + project.libid + "\\" + project.version;
  return SetDefault(key, project.name) && SetDefault(key + "\\0\\win32", project.modulePath) &&
         SetDefault(key + "\\HELPDIR", ModuleDirectory(project.modulePath));
}

std::shared_ptr<ServerLife>& LifeOf(const ProjectDescription& project) {
  thread_local std::map<std::string, std::shared_ptr<ServerLife>> lives;
  auto& life = lives[project.name];
  if (!life) life = std::make_shared<ServerLife>();
  return life;
}

}  // namespace

win::HRESULT ClassRegistry::RegisterServer(const ProjectDescription& project) {
  for (const ClassEntry& c : project.classes) {
    if (!RegisterClass(project, c)) return win::SELFREG_E_CLASS;
  }
  return RegisterTypeLib(project) ? win::S_OK : win::SELFREG_E_TYPELIB;
}

win::HRESULT ClassRegistry::UnregisterServer(const ProjectDescription& project) {
  // Missing keys are fine: unregistering twice, or after a partial
  // registration, is not an error.
  for (const ClassEntry& c : project.classes) {
    win::RegDeleteTreeA(HKEY_CLASSES_ROOT, ("CLSID\\" + c.clsid).c_str());
    win::RegDeleteTreeA(HKEY_CLASSES_ROOT, c.progId.c_str());
  }
  win::RegDeleteTreeA(HKEY_CLASSES_ROOT, ("TypeLib\\" + project.libid).c_str());
  return win::S_OK;
}

win::HRESULT ClassRegistry::GetClassObject(const ProjectDescription& project, std::string_view clsid,
                                           std::string_view iid, std::shared_ptr<ClassFactory>& factory) {
  factory = nullptr;
  for (const ClassEntry& c : project.classes) {
    if (!EqualsNoCase(c.clsid, clsid)) continue;
    if (!c.make) return win::CLASS_E_CLASSNOTAVAILABLE;
    if (!EqualsNoCase(iid, kIUnknown) && !EqualsNoCase(iid, kIClassFactory)) return win::E_NOINTERFACE;
    factory = std::make_shared<ClassFactory>(c.name, c.make, LifeOf(project));
    return win::S_OK;
  }
  return win::CLASS_E_CLASSNOTAVAILABLE;
}

win::HRESULT ClassRegistry::CanUnloadNow(const ProjectDescription& project) {
  return LifeOf(project)->InUse() ? win::S_FALSE : win::S_OK;
}

win::HRESULT ClassRegistry::ClassIdFromProgId(const std::string& progId, std::string& clsid) {
  clsid = ReadDefault(progId + "\\CLSID");
  return clsid.empty() ? win::E_INVALIDARG : win::S_OK;
}

}  // namespace host
