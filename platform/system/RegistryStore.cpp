// The registry's key tree, its roots and handle resolution. Reading and
// writing the file is in RegistryFile.cpp.
#include "platform/system/RegistryStore.h"

#include <cstdlib>

namespace win {
namespace {

// Names compare as the platform does for the characters our callers use:
// ASCII letters without regard to case, every other byte exactly.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

constexpr HKEY kFirstRoot = HKEY_CLASSES_ROOT;
constexpr HKEY kLastRoot = HKEY_USERS;

}  // namespace

std::shared_ptr<RegistryNode> RegistryNode::FindKey(std::string_view name) const {
  for (const auto& key : keys_) {
    if (SameName(key->Name(), name)) return key;
  }
  return nullptr;
}

std::shared_ptr<RegistryNode> RegistryNode::AddKey(std::string name) {
  if (auto existing = FindKey(name)) return existing;
  if (depth_ >= kMaxDepth) return nullptr;
  keys_.push_back(std::make_shared<RegistryNode>(std::move(name), depth_ + 1));
  return keys_.back();
}

bool RegistryNode::RemoveKey(std::string_view name) {
  const auto key = FindKey(name);
  if (!key) return false;
  // Marked all the way down, without recursion: keys nest 512 deep.
  std::vector<RegistryNode*> pending = {key.get()};
  while (!pending.empty()) {
    RegistryNode* node = pending.back();
    pending.pop_back();
    node->deleted_ = true;
    for (const auto& child : node->keys_) pending.push_back(child.get());
  }
  std::erase(keys_, key);
  return true;
}

const RegistryValue* RegistryNode::FindValue(std::string_view name) const {
  for (const auto& value : values_) {
    if (SameName(value.name, name)) return &value;
  }
  return nullptr;
}

void RegistryNode::SetValue(RegistryValue value) {
  for (auto& existing : values_) {
    if (SameName(existing.name, value.name)) {
      // The name keeps the case it was first written with.
      existing.type = value.type;
      existing.data = std::move(value.data);
      return;
    }
  }
  values_.push_back(std::move(value));
}

bool RegistryNode::DeleteValue(std::string_view name) {
  for (auto it = values_.begin(); it != values_.end(); ++it) {
    if (SameName(it->name, name)) {
      values_.erase(it);
      return true;
    }
  }
  return false;
}

RegistryStore& RegistryStore::Instance() {
  static RegistryStore store;
  return store;
}

std::shared_ptr<RegistryNode>* RegistryStore::Root(HKEY key) {
  if (key < kFirstRoot || key > kLastRoot) return nullptr;
  return &roots_[key - kFirstRoot];
}

void RegistryStore::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  for (auto& root : roots_) root = std::make_shared<RegistryNode>("");
  Load();
}

LONG RegistryStore::Resolve(HKEY key, std::shared_ptr<RegistryNode>& node, REGSAM& access) {
  EnsureLoaded();
  if (auto* root = Root(key)) {
    node = *root;
    access = KEY_ALL_ACCESS;
    return ERROR_SUCCESS;
  }
  auto object = HandleTable::Instance().Get<RegistryKeyObject>(key);
  if (!object) return ERROR_INVALID_HANDLE;
  if (object->generation != generation_ || object->node->Deleted()) return ERROR_KEY_DELETED;
  node = object->node;
  access = object->access;
  return ERROR_SUCCESS;
}

void RegistryStore::SetFilePath(std::string path) {
  path_ = std::move(path);
  pathChosen_ = true;
  saveFailureReported_ = false;
  loaded_ = false;
  ++generation_;
}

const std::string& RegistryStore::FilePath() {
  if (!pathChosen_) {
    path_ = DefaultRegistryFile();
    pathChosen_ = true;
  }
  return path_;
}

bool SplitRegistryPath(std::string_view path, std::vector<std::string>& parts) {
  parts.clear();
  if (!path.empty() && path.front() == '\\') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return true;
}

std::string DefaultRegistryFile() {
  if (const char* file = std::getenv("ZARVEL_REGISTRY_FILE"); file && *file) return file;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/') {
    return std::string(config) + "/zarvel/registry.json";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::string(home) + "/.config/zarvel/registry.json";
  }
  return {};
}

}  // namespace win
