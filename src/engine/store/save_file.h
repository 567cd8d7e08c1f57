#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/store/settings_store.h"

struct sqlite3;

namespace lanista {

// The SQLite file behind the store. It is locked for as long as this lives.
class SaveFile {
 public:
  using Values = std::map<std::string, StoredValue, std::less<>>;

  // Reads the file into `values`. A damaged file is moved aside and a new one begun; any other failure
  // throws.
  SaveFile(std::string path, Values& values);

  bool MovedDamagedFileAside() const { return movedAside_; }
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
  bool WriteRows(const Values& values, const std::set<std::string>& changed);
  void MoveAside();
  int Execute(const char* sql);

  std::string path_;
  std::unique_ptr<sqlite3, Closer> database_;
  bool movedAside_ = false;
  int callsToSkip_ = 0;
};

}  // namespace lanista
