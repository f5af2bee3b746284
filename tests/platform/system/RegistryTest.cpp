// The registry: keys and values, the size query, errors, and the file the
// registry lives in (round trip, corrupt contents, atomic replacement).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/system/DebugOutput.h"
#include "platform/system/Registry.h"

namespace win {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSwitchKey = "Software\\Tallisk\\SubClassing\\Zarvel";

class Registry : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(ZARVEL_TEST_OUTPUT_DIR) / "registry" /
           testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = (dir_ / "registry.json").string();
    SetRegistryFile(file_);
    StartDebugCapture();
  }
  void TearDown() override {
    StopDebugCapture();
    SetRegistryFile("");  // later tests start from an empty, memory-only registry
  }

  void WriteFile(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
  std::string ReadFile() {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  static HKEY Create(const char* path) {
    HKEY key = 0;
    DWORD disposition = 0;
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    return key;
  }
  static LONG SetString(HKEY key, const char* name, const std::string& text) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1));
  }
  // Reads a value with the size query first, the way callers do.
  static LONG Query(HKEY key, const char* name, DWORD& type, std::string& bytes) {
    DWORD size = 0;
    if (LONG status = RegQueryValueExA(key, name, nullptr, &type, nullptr, &size); status != ERROR_SUCCESS) {
      return status;
    }
    bytes.assign(size, '\x7F');
    return RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size);
  }

  fs::path dir_;
  std::string file_;
};

TEST_F(Registry, ValuesSurviveAReloadOfTheFile) {
  HKEY key = 0;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSwitchKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  EXPECT_EQ(SetString(key, "Trace", "True"), ERROR_SUCCESS);
  EXPECT_EQ(SetString(key, "Accent", "caf\xE9"), ERROR_SUCCESS);  // Windows-1252 e acute
  const DWORD number = 0xDEADBEEF;
  EXPECT_EQ(RegSetValueExA(key, "Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), ERROR_SUCCESS);
  const BYTE raw[] = {0, 1, 0xFF};
  EXPECT_EQ(RegSetValueExA(key, "Raw", 0, REG_BINARY, raw, 3), ERROR_SUCCESS);
  EXPECT_EQ(SetString(key, nullptr, "default"), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

  // The file is plain JSON, readable and editable by hand, and the write left
  // no temporary file behind.
  const auto json = nlohmann::json::parse(ReadFile());
  const auto& values = json["HKEY_LOCAL_MACHINE"]["keys"]["Software"]["keys"]["Tallisk"]["keys"]["SubClassing"]
                           ["keys"]["Zarvel"]["values"];
  EXPECT_EQ(values["Trace"], "True");
  EXPECT_EQ(values["Accent"], "caf\xC3\xA9");
  EXPECT_EQ(values["Count"], 0xDEADBEEF);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  SetRegistryFile(file_);
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\tallisk\\subclassing\\ZARVEL\\", 0, KEY_READ, &key),
            ERROR_SUCCESS);
  DWORD type = 0;
  std::string bytes;
  EXPECT_EQ(Query(key, "trace", type, bytes), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(bytes, std::string("True\0", 5));
  EXPECT_EQ(Query(key, "Accent", type, bytes), ERROR_SUCCESS);
  EXPECT_EQ(bytes, std::string("caf\xE9\0", 5));
  EXPECT_EQ(Query(key, "Count", type, bytes), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(bytes, std::string("\xEF\xBE\xAD\xDE", 4));
  EXPECT_EQ(Query(key, "Raw", type, bytes), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_BINARY);
  EXPECT_EQ(bytes, std::string("\0\1\xFF", 3));
  EXPECT_EQ(Query(key, "", type, bytes), ERROR_SUCCESS);
  EXPECT_EQ(bytes, std::string("default\0", 8));
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

  // Creating it again opens it; a name keeps the spelling it was made with.
  key = 0;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "software\\TALLISK", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  RegCloseKey(key);
  EXPECT_NE(ReadFile().find("\"Tallisk\""), std::string::npos);
}

TEST_F(Registry, SizeQueryAndShortBuffers) {
  HKEY key = Create(kSwitchKey);
  SetString(key, "Trace", "True");
  DWORD type = 0, size = 0;
  EXPECT_EQ(RegQueryValueExA(key, "Trace", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 5u);  // the terminating NUL counts

  char buffer[8] = "xxxxxxx";
  size = 4;
  EXPECT_EQ(RegQueryValueExA(key, "Trace", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 5u);
  EXPECT_STREQ(buffer, "xxxxxxx");  // nothing is written on a short buffer
  size = 0;  // a zero-size buffer is short too
  EXPECT_EQ(RegQueryValueExA(key, "Trace", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size), ERROR_MORE_DATA);
  size = sizeof(buffer);
  EXPECT_EQ(RegQueryValueExA(key, "Trace", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 5u);
  EXPECT_STREQ(buffer, "True");
  // A buffer without a size is refused; asking for nothing but the type works.
  EXPECT_EQ(RegQueryValueExA(key, "Trace", nullptr, &type, reinterpret_cast<BYTE*>(buffer), nullptr),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegQueryValueExA(key, "Trace", nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST_F(Registry, DeletedValuesStayDeleted) {
  HKEY key = Create(kSwitchKey);
  SetString(key, "Disabled", "True");
  EXPECT_EQ(RegDeleteValueA(key, "DISABLED"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueA(key, "Disabled"), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
  SetRegistryFile(file_);
  key = Create(kSwitchKey);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExA(key, "Disabled", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
}

TEST_F(Registry, DeleteTreeRemovesEverythingBelowAndOpenHandlesFail) {
  HKEY leaf = Create("Software\\Tree\\A\\B");
  HKEY sibling = Create("Software\\Tree2");
  SetString(leaf, "Value", "x");
  EXPECT_EQ(RegDeleteTreeA(HKEY_LOCAL_MACHINE, "software\\TREE"), ERROR_SUCCESS);
  EXPECT_EQ(SetString(leaf, "Value", "y"), ERROR_KEY_DELETED);
  HKEY opened = 0;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Tree\\A", 0, KEY_READ, &opened), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteTreeA(HKEY_LOCAL_MACHINE, "Software\\Tree"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(SetString(sibling, "Kept", "z"), ERROR_SUCCESS);  // a key whose name only starts alike stays
  // No subkey: the key's contents go, the key stays.
  EXPECT_EQ(RegDeleteTreeA(sibling, nullptr), ERROR_SUCCESS);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExA(sibling, "Kept", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(SetString(sibling, "Again", "z"), ERROR_SUCCESS);
  RegCloseKey(leaf);
  RegCloseKey(sibling);
  SetRegistryFile(file_);  // the deletion was saved
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Tree", 0, KEY_READ, &opened), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, FailuresReturnThePlatformsCodes) {
  HKEY key = Create(kSwitchKey);
  HKEY out = 0x1234;
  DWORD size = 0;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\NoSuchKey", 0, KEY_READ, &out), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(out, 0u);  // a failed open leaves no handle behind
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kSwitchKey, 0, KEY_READ, &out), ERROR_FILE_NOT_FOUND);  // other root
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "\\Software", 0, KEY_READ, &out), ERROR_BAD_PATHNAME);
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegOpenKeyExA(0x1234, "Software", 0, KEY_READ, &out), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegQueryValueExA(0, "Trace", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);

  // A key opened for reading cannot be written.
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSwitchKey, 0, KEY_READ, &out), ERROR_SUCCESS);
  EXPECT_EQ(SetString(out, "Trace", "True"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValueA(out, "Trace"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegCloseKey(out), ERROR_SUCCESS);

  // A closed handle, and a handle into a registry that was reloaded since.
  EXPECT_EQ(RegCloseKey(out), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegQueryValueExA(out, "Trace", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
  SetRegistryFile(file_);
  EXPECT_EQ(SetString(key, "Trace", "True"), ERROR_KEY_DELETED);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);  // roots are always open
}

TEST_F(Registry, KeysNestAtMost512Deep) {
  std::string path = "k";
  for (int i = 1; i < 512; ++i) path += "\\k";
  HKEY key = 0;
  EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, (path + "\\k").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_INVALID_PARAMETER);
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  HKEY deeper = 0;
  EXPECT_EQ(RegCreateKeyExA(key, "k", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &deeper, nullptr),
            ERROR_INVALID_PARAMETER);
  RegCloseKey(key);

  // A file nested deeper than that is not read (nor recursed into without end).
  std::string deep;
  for (int i = 0; i < 600; ++i) deep += R"({"keys": {"k": )";
  deep += "{}";
  for (int i = 0; i < 600; ++i) deep += "}}";
  WriteFile(R"({"HKEY_CURRENT_USER": )" + deep + "}");
  SetRegistryFile(file_);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "k", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, UnreadableFilesAreAnEmptyRegistryReportedOnce) {
  // Each row probes one way a file can be wrong; none may crash or half-load.
  const char* const contents[] = {
      "{not json",                                                                // not JSON at all
      "[1, 2]",                                                                   // not an object
      R"({"HKEY_LOCAL_MACHINE": 5})",                                             // a root that is no key
      R"({"HKEY_NOWHERE": {}})",                                                  // an unknown root
      R"({"HKEY_LOCAL_MACHINE": {"values": {"A": true}}})",                       // a value of no type
      R"({"HKEY_LOCAL_MACHINE": {"values": {"A": 4294967296}}})",                 // too big for a DWORD
      R"({"HKEY_LOCAL_MACHINE": {"values": {"A": {"type": 3, "hex": "0g"}}}})",  // bad hex
      R"({"HKEY_LOCAL_MACHINE": {"keys": {"Software": {"keys": {"a\\b": {}}}}}})",  // a backslash in a name
  };
  for (const char* text : contents) {
    SCOPED_TRACE(text);
    WriteFile(text);
    SetRegistryFile(file_);
    StartDebugCapture();
    HKEY key = 0;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(CapturedDebugOutput().size(), 1u);
    EXPECT_NE(CapturedDebugOutput()[0].find(file_), std::string::npos);
  }

  // A missing file is reported the same way; the first change creates it.
  fs::remove(file_);
  SetRegistryFile(file_);
  StartDebugCapture();
  HKEY key = Create(kSwitchKey);
  EXPECT_EQ(CapturedDebugOutput().size(), 1u);
  RegCloseKey(key);
  EXPECT_TRUE(fs::exists(file_));
}

TEST_F(Registry, AValueThatIsNotPlainTextKeepsItsExactBytes) {
  // A string written without its NUL, or with one inside, must read back as
  // written after a reload; so must a DWORD written with the wrong size.
  HKEY key = Create(kSwitchKey);
  RegSetValueExA(key, "NoNul", 0, REG_SZ, reinterpret_cast<const BYTE*>("ab"), 2);
  RegSetValueExA(key, "Inner", 0, REG_SZ, reinterpret_cast<const BYTE*>("a\0b"), 4);
  RegSetValueExA(key, "Short", 0, REG_DWORD, reinterpret_cast<const BYTE*>("\1\2"), 2);
  RegSetValueExA(key, "Empty", 0, REG_SZ, nullptr, 0);
  RegCloseKey(key);
  SetRegistryFile(file_);
  key = Create(kSwitchKey);
  const std::pair<const char*, std::string> expected[] = {
      {"NoNul", "ab"}, {"Inner", std::string("a\0b\0", 4)}, {"Short", "\1\2"}, {"Empty", ""}};
  for (const auto& [name, bytes] : expected) {
    DWORD type = 0;
    std::string actual;
    EXPECT_EQ(Query(key, name, type, actual), ERROR_SUCCESS) << name;
    EXPECT_EQ(actual, bytes) << name;
  }
  RegCloseKey(key);
}

}  // namespace
}  // namespace win
