// Registration through the library's exports: the keys written and
// removed, objects made by the class factory, and the unload answer while
// they live and after the last one ends.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "control/Zarvel.h"
#include "host/container/ClassRegistry.h"
#include "platform/system/Registry.h"
#include "typelib/TypeLibrary.h"
#include "typelib/ZarvelCtlExports.h"

namespace zarvel::test {
namespace {

namespace tl = typelib;
using host::ClassRegistry;

// Gives the default value of a key under the classes root. An absent key gives "<missing>", while
// a key without a default value gives an empty string, so the two can be told apart.
std::string ReadKey(const std::string& path) {
  win::HKEY key = 0;
  if (win::RegOpenKeyExA(win::HKEY_CLASSES_ROOT, path.c_str(), 0, win::KEY_READ, &key) != win::ERROR_SUCCESS) {
    return "<missing>";
  }
  char buffer[512] = {};
  // One byte is held back so that the zeroed buffer still ends the text when a value fills the
  // rest.
  win::DWORD size = sizeof(buffer) - 1;
  win::RegQueryValueExA(key, nullptr, nullptr, nullptr, reinterpret_cast<win::BYTE*>(buffer), &size);
  win::RegCloseKey(key);
  return buffer;
}

// FindCoClass returns null for an unknown name and the result is dereferenced here, so pass only
// names the library has.
const tl::CoClassInfo& CoClass(std::string_view name) { return *tl::FindCoClass(name); }
std::string Clsid(std::string_view name) { return std::string(CoClass(name).clsid); }

// Each test starts with the keys written and ends with them removed. A test may unregister by
// itself, because a second DllUnregisterServer succeeds as well.
class Registration : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(DllRegisterServer(), win::S_OK); }
  void TearDown() override { DllUnregisterServer(); }

  // The result code goes into last_, which the next call overwrites, so check it before asking for
  // another factory. The identifier is copied into a string because a string_view need not end in
  // a null.
  std::shared_ptr<host::ClassFactory> Factory(const std::string& clsid,
                                              std::string_view iid = ClassRegistry::kIClassFactory) {
    std::shared_ptr<host::ClassFactory> factory;
    last_ = DllGetClassObject(clsid.c_str(), std::string(iid).c_str(), &factory);
    return factory;
  }
  win::HRESULT last_ = 0;
};

TEST_F(Registration, WritesEveryClassAndTheTypeLibrary) {
  for (const char* name : {"Zarvel", "ZarvelEnums", "DropDownItems", "DropDownItem"}) {
    const std::string progId = std::string("ZarvelCtl.") + name;
    std::string clsid;
    // Asserted, not just expected, because every key path below is built from the identifier found
    // here.
    ASSERT_EQ(ClassRegistry::ClassIdFromProgId(progId, clsid), win::S_OK) << name;
    EXPECT_EQ(clsid, Clsid(name));
    EXPECT_EQ(ReadKey("CLSID\\" + clsid), name);
    EXPECT_EQ(ReadKey("CLSID\\" + clsid + "\\ProgID"), progId);
    EXPECT_NE(ReadKey("CLSID\\" + clsid + "\\InprocServer32"), "<missing>");
    EXPECT_EQ(ReadKey("CLSID\\" + clsid + "\\TypeLib"), tl::Library().libid);
  }
  EXPECT_EQ(ReadKey("TypeLib\\" + std::string(tl::Library().libid) + "\\1.2"), "ZarvelCtl");
}

TEST_F(Registration, UnregisterRemovesTheKeysAndMayBeRepeated) {
  EXPECT_EQ(DllUnregisterServer(), win::S_OK);
  std::string clsid;
  EXPECT_EQ(ClassRegistry::ClassIdFromProgId("ZarvelCtl.Zarvel", clsid), win::E_INVALIDARG);
  EXPECT_EQ(ReadKey("CLSID\\" + Clsid("Zarvel")), "<missing>");
  EXPECT_EQ(ReadKey("TypeLib\\" + std::string(tl::Library().libid)), "<missing>");
  EXPECT_EQ(DllUnregisterServer(), win::S_OK);
  // Other keys of the root are left alone.
  win::HKEY other = 0;
  // A key of another class beside the library's own shows that unregistering deletes single class
  // keys and not the whole CLSID branch.
  ASSERT_EQ(win::RegCreateKeyExA(win::HKEY_CLASSES_ROOT, "CLSID\\{other}", 0, nullptr, 0, win::KEY_WRITE, nullptr,
                                 &other, nullptr),
            win::ERROR_SUCCESS);
  win::RegCloseKey(other);
  ASSERT_EQ(DllRegisterServer(), win::S_OK);
  DllUnregisterServer();
  EXPECT_NE(ReadKey("CLSID\\{other}"), "<missing>");
  // TearDown removes only the library's keys, so this one has to be deleted by hand or it would
  // stay for later tests.
  win::RegDeleteTreeA(win::HKEY_CLASSES_ROOT, "CLSID\\{other}");
}

// Unloading is allowed only with no live object and no server lock. With a and b alive the answer
// is S_FALSE, it stays so while b remains, and turns to S_OK when b goes.
TEST_F(Registration, TheFactoryMakesControlsAndTheUnloadAnswerFollowsThem) {
  std::string clsid;
  ASSERT_EQ(ClassRegistry::ClassIdFromProgId("ZarvelCtl.Zarvel", clsid), win::S_OK);
  const auto factory = Factory(clsid);
  ASSERT_EQ(last_, win::S_OK);
  EXPECT_EQ(DllCanUnloadNow(), win::S_OK);  // a factory alone keeps nothing loaded

  std::shared_ptr<host::HostObject> a, b;
  ASSERT_EQ(factory->CreateInstance(nullptr, a), win::S_OK);
  ASSERT_EQ(factory->CreateInstance(nullptr, b), win::S_OK);
  EXPECT_NE(std::dynamic_pointer_cast<Zarvel>(a), nullptr);
  EXPECT_EQ(DllCanUnloadNow(), win::S_FALSE);
  a.reset();
  EXPECT_EQ(DllCanUnloadNow(), win::S_FALSE);
  b.reset();
  EXPECT_EQ(DllCanUnloadNow(), win::S_OK);

  EXPECT_EQ(factory->LockServer(true), win::S_OK);
  EXPECT_EQ(DllCanUnloadNow(), win::S_FALSE);
  factory->LockServer(false);
  // The lock count goes 1, 0 and stays at 0. If it fell to -1, a later lock would bring it to 0
  // and the library would report itself unloadable while locked.
  factory->LockServer(false);  // an unlock too many is ignored
  EXPECT_EQ(DllCanUnloadNow(), win::S_OK);
}

TEST_F(Registration, WhatTheFactoryRefuses) {
  std::shared_ptr<host::HostObject> object;
  const auto factory = Factory(Clsid("Zarvel"), ClassRegistry::kIUnknown);
  ASSERT_EQ(last_, win::S_OK);
  // A non-null first argument asks for aggregation, which is refused, and the output pointer stays
  // null.
  EXPECT_EQ(factory->CreateInstance(std::make_shared<Zarvel>(), object), win::CLASS_E_NOAGGREGATION);
  EXPECT_EQ(object, nullptr);
  // Lower-case identifiers name the same class.
  std::string lower = Clsid("Zarvel");
  // The cast matters because tolower is undefined for negative values, which a plain char can
  // hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_NE(Factory(lower), nullptr);
  // These classes are registered with identifiers like the control, but no factory is given for
  // them.
  for (const char* handedOut : {"DropDownItems", "DropDownItem", "ZarvelEnums"}) {
    EXPECT_EQ(Factory(Clsid(handedOut)), nullptr);
    EXPECT_EQ(last_, win::CLASS_E_CLASSNOTAVAILABLE) << handedOut;
  }
  EXPECT_EQ(Factory("{00000000-0000-0000-0000-000000000000}"), nullptr);
  EXPECT_EQ(last_, win::CLASS_E_CLASSNOTAVAILABLE);
  // A known class with an unknown interface answers differently from an unknown class, so a caller
  // can tell which identifier was wrong.
  EXPECT_EQ(Factory(Clsid("Zarvel"), "{11111111-0000-0000-C000-000000000046}"), nullptr);
  EXPECT_EQ(last_, win::E_NOINTERFACE);
  EXPECT_EQ(DllGetClassObject(nullptr, "x", nullptr), win::E_POINTER);
}

// The shared library a host loads carries the same four exports.
TEST(SharedLibrary, ExportsTheFourEntryPoints) {
  const std::string path = std::string(ZARVEL_TEST_OUTPUT_DIR) + "/../libZarvelCtl.so";
  // RTLD_NOW resolves every function at load, so a missing symbol fails here with a message and
  // not later at a call. RTLD_LOCAL keeps the library's symbols out of the resolution of other
  // libraries.
  void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << ::dlerror();
  for (const char* name : {"DllRegisterServer", "DllUnregisterServer", "DllGetClassObject", "DllCanUnloadNow"}) {
    EXPECT_NE(::dlsym(library, name), nullptr) << name;
  }
  using CanUnload = win::HRESULT (*)();
  // No object was made through this copy of the library, so it may unload at once.
  EXPECT_EQ(reinterpret_cast<CanUnload>(::dlsym(library, "DllCanUnloadNow"))(), win::S_OK);
  ::dlclose(library);
}

}  // namespace
}  // namespace zarvel::test
