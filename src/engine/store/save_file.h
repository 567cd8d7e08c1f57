#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>

#include "engine/store/settings_store.h"

struct sqlite3;

namespace lanista {

// The SQLite file behind the store. It is locked for as long as this lives.
class SaveFile {
 public:
  using Values = std::map<std::string, StoredValue, std::less<>>;

  // Reads the file into `values`. A damaged file is moved aside and a new one begun. When another running
  // copy has it, throws. A file that cannot be opened for writing is left as it was, with no new file or
  // folder left behind; `values` then holds what could be read of it, and Trouble says why.
  SaveFile(std::string path, Values& values);

  const std::string& Path() const { return path_; }
  bool MovedDamagedFileAside() const { return movedAside_; }
  // Why the file could not be opened, or why the last write failed.
  DiskTrouble Trouble() const { return trouble_; }
  // All or nothing. After a failure, calls are turned down for a while, so a full disk is not tried every
  // frame.
  bool Write(const Values& values, const std::set<std::string>& changed, bool wipeFirst);
  void StopBackingOff() { callsToSkip_ = 0; }
  void Sync();

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  int Open(Values& values);
  int ReadAll(Values& values);
  // Without a lock or a write, for what can be shown of a file that cannot be opened.
  void ReadOnly(Values& values);
  bool WriteRows(const Values& values, const std::set<std::string>& changed);
  std::error_code MoveAside();
  int Execute(const char* sql);
  DiskTrouble TroubleOf(int status) const;

  std::string path_;
  std::unique_ptr<sqlite3, Closer> database_;
  bool movedAside_ = false;
  DiskTrouble trouble_ = DiskTrouble::kNone;
  int callsToSkip_ = 0;
};

}  // namespace lanista
