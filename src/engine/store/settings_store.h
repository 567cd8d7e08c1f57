#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace lanista {

class SaveFile;

// A key knows the type of its value, so it cannot be read as another. It only views its name: one that is
// put together at run time, `IntKey{"saveslot" + Plain(n)}`, must be used within the same expression.
template <class T>
struct StoreKey {
  std::string_view name;
};
using IntKey = StoreKey<int>;
using FloatKey = StoreKey<float>;
using StringKey = StoreKey<std::string>;

using StoredValue = std::variant<int, float, std::string>;

// Why the disk turned the saved game down, as the player can be told it.
enum class DiskTrouble { kNone, kReadOnly, kNoSpace, kUnreadable };

// The saved game and the settings. Reads come from memory; a frame's changes reach the disk as one
// transaction.
class SettingsStore {
 public:
  // An empty path keeps everything in memory. Throws when another running copy has the file. A file that
  // cannot be opened for writing is left as it was, and the store keeps to memory; OpenTrouble says why.
  explicit SettingsStore(const std::string& path = {});
  ~SettingsStore();

  // A key that is absent, or holds another type, reads as 0 or empty; but a number key whose text is
  // wholly a number reads as that number.
  int Get(IntKey key) const;
  float Get(FloatKey key) const;
  const std::string& Get(StringKey key) const;
  template <class T>
  bool Has(StoreKey<T> key) const {
    return std::get_if<T>(Find(key.name)) != nullptr;
  }
  const StoredValue* Find(std::string_view name) const;

  // Writing the value a key already has is free.
  void Set(IntKey key, int value);
  void Set(FloatKey key, float value);
  void Set(StringKey key, std::string_view value);
  void Add(IntKey key, int amount);
  void Add(FloatKey key, float amount) { Set(key, Get(key) + amount); }
  void DeleteAll();

  // Writes what has changed. After a failure the changes are kept, and tried again a little later.
  void Commit();
  // Commits now, and waits until the disk has it all.
  void Flush();
  int CommitCount() const { return commitCount_; }
  // Whether the last commit left changes that the disk turned down, and why.
  DiskTrouble WriteTrouble() const { return failing_ ? writeTrouble_ : DiskTrouble::kNone; }
  // The next commit goes to the disk even in the pause that follows a failure.
  void TryTheDiskNow();

  DiskTrouble OpenTrouble() const { return openTrouble_; }
  const std::string& Path() const { return path_; }

  // What the player should be told, once.
  enum class Notice { kNone, kUnreadableFileMovedAside, kWriteFailed };
  Notice TakeNotice();

 private:
  void Put(std::string_view name, StoredValue value);

  std::map<std::string, StoredValue, std::less<>> values_;
  std::set<std::string> changed_;
  std::unique_ptr<SaveFile> file_;
  std::string path_;
  DiskTrouble openTrouble_ = DiskTrouble::kNone;
  DiskTrouble writeTrouble_ = DiskTrouble::kNone;
  Notice notice_ = Notice::kNone;
  bool wiped_ = false;
  bool failing_ = false;
  int commitCount_ = 0;
};

}  // namespace lanista
