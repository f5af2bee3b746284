// The registry's contents: a tree of keys holding typed values, one tree per
// predefined root, kept in a JSON file. Key and value names compare without
// regard to case and keep the case they were created with. The file is read
// on first use; every change writes it again (to a temporary file renamed
// over the old one, so a crash never leaves half a file). A missing or
// unreadable file is an empty registry, reported once on the debugger output.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HandleTable.h"
#include "platform/system/SystemTypes.h"

namespace win {

struct RegistryValue {
  std::string name;  // empty: the key's default value
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

class RegistryNode {
 public:
  // Keys nest at most this deep below their root, as on the platform; the
  // limit also bounds the recursion that reads and writes the file.
  static constexpr int kMaxDepth = 512;

  explicit RegistryNode(std::string name, int depth = 0) : name_(std::move(name)), depth_(depth) {}

  const std::string& Name() const { return name_; }
  int Depth() const { return depth_; }

  std::shared_ptr<RegistryNode> FindKey(std::string_view name) const;
  // The existing key of that name, else a new one; null beyond kMaxDepth.
  std::shared_ptr<RegistryNode> AddKey(std::string name);
  const std::vector<std::shared_ptr<RegistryNode>>& Keys() const { return keys_; }
  // Drops the subkey with everything below it; false when there is none.
  // Handles still open on them then fail with ERROR_KEY_DELETED.
  bool RemoveKey(std::string_view name);
  bool Deleted() const { return deleted_; }

  const RegistryValue* FindValue(std::string_view name) const;
  void SetValue(RegistryValue value);
  bool DeleteValue(std::string_view name);
  const std::vector<RegistryValue>& Values() const { return values_; }

 private:
  std::string name_;
  int depth_ = 0;
  bool deleted_ = false;
  std::vector<std::shared_ptr<RegistryNode>> keys_;
  std::vector<RegistryValue> values_;
};

// An open key handle. It names the tree it was opened in by generation, so a
// handle kept across a reload of the file fails instead of reaching a key of
// the new tree.
class RegistryKeyObject : public HandleObject {
 public:
  ObjectKind Kind() const override { return ObjectKind::RegistryKey; }
  static bool HasKind(ObjectKind kind) { return kind == ObjectKind::RegistryKey; }

  std::shared_ptr<RegistryNode> node;
  std::uint64_t generation = 0;
  REGSAM access = 0;  // specific rights (generic ones already mapped)
};

class RegistryStore {
 public:
  static RegistryStore& Instance();

  // The node behind a predefined root or an open handle, with the rights the
  // handle grants. ERROR_INVALID_HANDLE or ERROR_KEY_DELETED on failure.
  LONG Resolve(HKEY key, std::shared_ptr<RegistryNode>& node, REGSAM& access);
  std::uint64_t Generation() const { return generation_; }

  // Writes the file again after a change. A failed write keeps the change in
  // memory and is reported on the debugger output.
  void Save();

  // Points the store at another file and forgets the loaded tree; the file is
  // read on next use. An empty path keeps the registry in memory only.
  void SetFilePath(std::string path);
  const std::string& FilePath();

 private:
  RegistryStore() = default;
  void EnsureLoaded();
  void Load();
  std::shared_ptr<RegistryNode>* Root(HKEY key);

  bool loaded_ = false;
  bool pathChosen_ = false;
  bool saveFailureReported_ = false;
  std::string path_;
  std::uint64_t generation_ = 1;
  std::shared_ptr<RegistryNode> roots_[4];
};

// Splits a subkey path at its backslashes. Empty components (doubled or
// trailing backslashes) are skipped; a path that begins with a backslash is
// refused, as the platform does. False when the path is refused.
bool SplitRegistryPath(std::string_view path, std::vector<std::string>& parts);

// The default file: ZARVEL_REGISTRY_FILE, else zarvel/registry.json under
// XDG_CONFIG_HOME or ~/.config; empty when none of them is known.
std::string DefaultRegistryFile();

}  // namespace win
