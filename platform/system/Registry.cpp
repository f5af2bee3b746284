// The registry calls, over the key tree of RegistryStore.
#include "platform/system/Registry.h"

#include <cstring>
#include <vector>

#include "platform/system/RegistryStore.h"

namespace win {
namespace {

// Generic rights stand for sets of specific ones.
REGSAM SpecificRights(REGSAM desired) {
  REGSAM rights = desired & 0x3F;
  if (desired & (GENERIC_ALL | MAXIMUM_ALLOWED)) rights |= KEY_ALL_ACCESS & 0x3F;
  if (desired & GENERIC_READ) rights |= KEY_READ & 0x3F;
  if (desired & GENERIC_WRITE) rights |= KEY_WRITE & 0x3F;
  return rights;
}

HKEY OpenHandle(std::shared_ptr<RegistryNode> node, REGSAM desired) {
  auto object = std::make_shared<RegistryKeyObject>();
  object->node = std::move(node);
  object->generation = RegistryStore::Instance().Generation();
  object->access = SpecificRights(desired);
  return HandleTable::Instance().Add(std::move(object));
}

std::string_view NameOf(const char* valueName) { return valueName ? std::string_view(valueName) : std::string_view(); }

}  // namespace

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD /*options*/, REGSAM desired, HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = 0;
  std::shared_ptr<RegistryNode> node;
  REGSAM access = 0;
  if (LONG status = RegistryStore::Instance().Resolve(key, node, access); status != ERROR_SUCCESS) return status;
  std::vector<std::string> parts;
  if (!SplitRegistryPath(NameOf(subKey), parts)) return ERROR_BAD_PATHNAME;
  for (const auto& part : parts) {
    node = node->FindKey(part);
    if (!node) return ERROR_FILE_NOT_FOUND;
  }
  *result = OpenHandle(std::move(node), desired);
  return *result ? ERROR_SUCCESS : ERROR_NOT_ENOUGH_MEMORY;
}

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, char* /*keyClass*/, DWORD /*options*/,
                     REGSAM desired, const SECURITY_ATTRIBUTES* /*security*/, HKEY* result, DWORD* disposition) {
  if (!result || !subKey || reserved != 0) return ERROR_INVALID_PARAMETER;
  *result = 0;
  RegistryStore& store = RegistryStore::Instance();
  std::shared_ptr<RegistryNode> node;
  REGSAM access = 0;
  if (LONG status = store.Resolve(key, node, access); status != ERROR_SUCCESS) return status;
  std::vector<std::string> parts;
  if (!SplitRegistryPath(subKey, parts)) return ERROR_BAD_PATHNAME;

  std::size_t existing = 0;
  while (existing < parts.size()) {
    auto next = node->FindKey(parts[existing]);
    if (!next) break;
    node = std::move(next);
    ++existing;
  }
  const bool creating = existing < parts.size();
  if (creating && !(access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
  if (node->Depth() + static_cast<int>(parts.size() - existing) > RegistryNode::kMaxDepth) {
    return ERROR_INVALID_PARAMETER;
  }
  for (std::size_t i = existing; i < parts.size(); ++i) node = node->AddKey(parts[i]);
  if (creating) store.Save();

  *result = OpenHandle(std::move(node), desired);
  if (!*result) return ERROR_NOT_ENOUGH_MEMORY;
  if (disposition) *disposition = creating ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size) {
  if (reserved || (data && !size)) return ERROR_INVALID_PARAMETER;
  std::shared_ptr<RegistryNode> node;
  REGSAM access = 0;
  if (LONG status = RegistryStore::Instance().Resolve(key, node, access); status != ERROR_SUCCESS) return status;
  if (!(access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
  const RegistryValue* value = node->FindValue(NameOf(valueName));
  if (!value) return ERROR_FILE_NOT_FOUND;

  const auto needed = static_cast<DWORD>(value->data.size());
  if (type) *type = value->type;
  if (!data) {
    if (size) *size = needed;
    return ERROR_SUCCESS;
  }
  const DWORD room = *size;
  *size = needed;
  if (room < needed) return ERROR_MORE_DATA;
  if (needed) std::memcpy(data, value->data.data(), needed);
  return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
  if (reserved != 0 || (!data && size != 0)) return ERROR_INVALID_PARAMETER;
  RegistryStore& store = RegistryStore::Instance();
  std::shared_ptr<RegistryNode> node;
  REGSAM access = 0;
  if (LONG status = store.Resolve(key, node, access); status != ERROR_SUCCESS) return status;
  if (!(access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  RegistryValue value;
  value.name = std::string(NameOf(valueName));
  value.type = type;
  if (size) value.data.assign(data, data + size);
  node->SetValue(std::move(value));
  store.Save();
  return ERROR_SUCCESS;
}

LONG RegDeleteValueA(HKEY key, const char* valueName) {
  RegistryStore& store = RegistryStore::Instance();
  std::shared_ptr<RegistryNode> node;
  REGSAM access = 0;
  if (LONG status = store.Resolve(key, node, access); status != ERROR_SUCCESS) return status;
  if (!(access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  if (!node->DeleteValue(NameOf(valueName))) return ERROR_FILE_NOT_FOUND;
  store.Save();
  return ERROR_SUCCESS;
}

LONG RegDeleteTreeA(HKEY key, const char* subKey) {
  RegistryStore& store = RegistryStore::Instance();
  std::shared_ptr<RegistryNode> node;
  REGSAM access = 0;
  if (LONG status = store.Resolve(key, node, access); status != ERROR_SUCCESS) return status;
  std::vector<std::string> parts;
  if (!SplitRegistryPath(NameOf(subKey), parts)) return ERROR_BAD_PATHNAME;
  if (parts.empty()) {
    while (!node->Keys().empty()) node->RemoveKey(node->Keys().front()->Name());
    while (!node->Values().empty()) node->DeleteValue(node->Values().front().name);
  } else {
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
      node = node->FindKey(parts[i]);
      if (!node) return ERROR_FILE_NOT_FOUND;
    }
    if (!node->RemoveKey(parts.back())) return ERROR_FILE_NOT_FOUND;
  }
  store.Save();
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  if (key >= HKEY_CLASSES_ROOT && key <= HKEY_USERS) return ERROR_SUCCESS;
  if (!HandleTable::Instance().Get<RegistryKeyObject>(key)) return ERROR_INVALID_HANDLE;
  HandleTable::Instance().Remove(key);
  return ERROR_SUCCESS;
}

void SetRegistryFile(const std::string& path) { RegistryStore::Instance().SetFilePath(path); }

std::string RegistryFile() { return RegistryStore::Instance().FilePath(); }

}  // namespace win
