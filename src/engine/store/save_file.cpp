/*
 * Keeps a map of settings in an SQLite database. The constructor opens and checks the file and
 * reads every row into the caller's map. A damaged file is renamed aside and a new one begun;
 * after other failures the connection is closed, and an existing file is read without being
 * written. Write then stores changed keys in one transaction. Status codes travel up from the
 * helpers, and become a DiskTrouble, or an exception when another copy holds the lock.
 */
#include "engine/store/save_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include <sqlite3.h>

namespace lanista {
namespace {

constexpr int kCallsBetweenRetries = 120;

class Statement {
 public:
  Statement(sqlite3* database, const char* sql)
      : status_(sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr)) {}
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle_); }

  // A failed prepare comes out here, so callers need only check the step.
  int Step() { return status_ == SQLITE_OK ? sqlite3_step(handle_) : status_; }
  void Reset() { sqlite3_reset(handle_); }

  void Bind(int index, int value) { sqlite3_bind_int(handle_, index, value); }
  void Bind(int index, float value) { sqlite3_bind_double(handle_, index, value); }
  // SQLITE_STATIC makes no copy, so the string must stay alive and unchanged until the statement
  // has been stepped.
  void Bind(int index, const std::string& value) {
    sqlite3_bind_text(handle_, index, value.data(), int(value.size()), SQLITE_STATIC);
  }

  std::string Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(handle_, column))) : std::string();
  }

  StoredValue Value(int column) {
    switch (sqlite3_column_type(handle_, column)) {
      case SQLITE_INTEGER:
        return Narrow<int>(sqlite3_column_int64(handle_, column));
      case SQLITE_FLOAT:
        return Narrow<float>(sqlite3_column_double(handle_, column));
      default:
        return Text(column);
    }
  }

 private:
  // Clamps instead of wrapping: a stored 3000000000 is read as the int 2147483647.
  template <class T, class Wide>
  static T Narrow(Wide value) {
    return T(std::clamp<Wide>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
  }

  // Must stay declared before status_. Members are initialised in this order, and the nullptr
  // would otherwise overwrite the handle that preparing stores here.
  sqlite3_stmt* handle_ = nullptr;
  int status_;
};

// SQLITE_ERROR is a sound database that is not ours.
bool MeansDamage(int status) {
  return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

constexpr std::array<const char*, 4> kEndings{"", "-wal", "-shm", "-journal"};

// The low byte of an extended status is its primary code: 1544 & 0xFF is 8, SQLITE_READONLY.
DiskTrouble TroubleFor(int status, int systemError) {
  if (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG ||
      (status & 0xFF) == SQLITE_FULL)
    return DiskTrouble::kNoSpace;
  if (systemError == EACCES || systemError == EPERM || systemError == EROFS ||
      (status & 0xFF) == SQLITE_READONLY)
    return DiskTrouble::kReadOnly;
  return DiskTrouble::kUnreadable;
}

// The outermost of the folders that hold `path` that is missing, or nothing.
std::filesystem::path FirstMissingFolder(const std::filesystem::path& path) {
  // For /a/b/c/file with only /a present, this goes from /a/b/c to /a/b, stops at /a, and returns
  // /a/b.
  std::filesystem::path missing;
  std::error_code unknown;
  for (std::filesystem::path folder = path.parent_path();
       !folder.empty() && !std::filesystem::exists(folder, unknown); folder = folder.parent_path()) {
    missing = folder;
    if (folder == folder.parent_path()) break;
  }
  return missing;
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

SaveFile::SaveFile(std::string path, Values& values) : path_(std::filesystem::absolute(std::move(path))) {
  std::error_code unknown;
  // Taken before anything is created, so that the cleanup below can tell this constructor's files
  // from those already there.
  std::array<bool, kEndings.size()> wasThere{};
  for (size_t i = 0; i < kEndings.size(); ++i)
    wasThere[i] = std::filesystem::exists(path_ + kEndings[i], unknown);
  const std::filesystem::path parent = std::filesystem::path(path_).parent_path();
  const std::filesystem::path firstFolderMade = FirstMissingFolder(path_);
  std::error_code reportedByOpen;
  std::filesystem::create_directories(parent, reportedByOpen);

  int status = Open(values);
  if (MeansDamage(status)) {
    values.clear();
    const std::error_code moving = MoveAside();
    if (moving) {
      status = SQLITE_CANTOPEN;
      trouble_ = TroubleFor(status, moving.value());
    } else {
      // What stands there now is new.
      for (size_t i = 0; i < kEndings.size(); ++i)
        wasThere[i] = std::filesystem::exists(path_ + kEndings[i], unknown);
      status = Open(values);
    }
  }
  if (status == SQLITE_BUSY)
    throw std::runtime_error("Another running copy is using the saved game " + path_);
  if (status == SQLITE_OK) return;

  // Left as it was found: what this made goes again, and nothing that was there is touched.
  if (trouble_ == DiskTrouble::kNone) {
    // When the folders could not be made, SQLite only knows that it cannot open the file; the
    // error from making them holds the cause.
    trouble_ = reportedByOpen && (status & 0xFF) == SQLITE_CANTOPEN
                   ? TroubleFor(status, reportedByOpen.value())
                   : TroubleOf(status);
  }
  database_.reset();
  // The player's language, at least, can then be read.
  if (values.empty() && wasThere[0]) ReadOnly(values);
  for (size_t i = 0; i < kEndings.size(); ++i) {
    if (!wasThere[i]) std::filesystem::remove(path_ + kEndings[i], unknown);
  }
  if (!firstFolderMade.empty()) {
    // Goes from the innermost folder outward. A folder that holds anything else stays, since
    // remove fails on one that is not empty.
    for (std::filesystem::path folder = parent;; folder = folder.parent_path()) {
      std::filesystem::remove(folder, unknown);
      if (folder == firstFolderMade || folder == folder.parent_path()) break;
    }
  }
}

int SaveFile::Open(Values& values) {
  sqlite3* database = nullptr;
  int status = sqlite3_open(path_.c_str(), &database);
  // Owned before the status is looked at, because SQLite usually hands out a connection even when
  // opening fails, and it must be closed.
  database_.reset(database);
  // A file that may not be written is opened for reading alone, and its lock would fail.
  if (status == SQLITE_OK && sqlite3_db_readonly(database_.get(), "main") == 1) return SQLITE_READONLY;
  // The exclusive lock keeps a second copy out. Nothing is written until the file has proved sound.
  if (status == SQLITE_OK) status = Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; ROLLBACK");
  if (status == SQLITE_OK) status = ReadAll(values);
  if (status != SQLITE_OK) {
    values.clear();
    return status;
  }
  // If this fails, the values already read stay in the map, and the constructor clears them only
  // when the status means damage.
  return Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void SaveFile::ReadOnly(Values& values) {
  // As immutable, which needs no lock and no shared-memory file beside it, such as a read-only folder lacks.
  std::string uri = "file:";
  for (const char letter : path_) {
    // These would start an escape, the query or the fragment of the URI. '#' is 0x23, so it
    // becomes %23.
    if (letter == '%' || letter == '?' || letter == '#') {
      constexpr std::string_view kHex = "0123456789ABCDEF";
      uri += {'%', kHex[uint8_t(letter) >> 4], kHex[uint8_t(letter) & 0xF]};
    } else {
      uri += letter;
    }
  }
  sqlite3* database = nullptr;
  sqlite3_open_v2((uri + "?immutable=1").c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  database_.reset(database);
  if (ReadAll(values) != SQLITE_OK) values.clear();
  database_.reset();
}

int SaveFile::ReadAll(Values& values) {
  Statement check(database_.get(), "PRAGMA quick_check");
  if (const int status = check.Step(); status != SQLITE_ROW) return status;
  // The check reports problems as rows of text, not as a failing status.
  if (check.Text(0) != "ok") return SQLITE_CORRUPT;

  Statement anyTable(database_.get(), "SELECT 1 FROM sqlite_schema");
  // A new, empty file has no tables. Without this, the SELECT below would fail with SQLITE_ERROR,
  // and the file would be taken for a damaged one.
  if (anyTable.Step() == SQLITE_DONE) return SQLITE_OK;

  Statement rows(database_.get(), "SELECT key, value FROM settings");
  int status = rows.Step();
  // A failure midway leaves some rows in the map; both callers clear it then.
  for (; status == SQLITE_ROW; status = rows.Step()) values[rows.Text(0)] = rows.Value(1);
  return status == SQLITE_DONE ? SQLITE_OK : status;
}

std::error_code SaveFile::MoveAside() {
  // Closing would otherwise write the log into the damaged file.
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database_.reset();

  std::string aside = path_ + ".damaged";
  // Earlier damaged files are kept: the next names tried end in .damaged2, .damaged3 and so on.
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = path_ + ".damaged" + std::to_string(n);
  std::error_code moving;
  // The log and journal keep their endings after the new name, so SQLite still finds them beside
  // the database. The -shm file is only an index that it can rebuild.
  for (const char* ending : {"", "-wal", "-journal"}) {
    if (!moving && std::filesystem::exists(path_ + ending))
      std::filesystem::rename(path_ + ending, aside + ending, moving);
  }
  movedAside_ = !moving;
  return moving;
}

// False means that these changes were not stored, either because writing failed or because this
// call was skipped. After a failure the next 120 calls are skipped, and the one after them tries
// again.
bool SaveFile::Write(const Values& values, const std::set<std::string>& changed, bool wipeFirst) {
  if (callsToSkip_ > 0) {
    --callsToSkip_;
    return false;
  }
  // SQLite does not always keep the system's reason for a failed write.
  errno = 0;
  // The wipe shares the transaction with the new rows, so a failure brings the old ones back.
  if (Execute(wipeFirst ? "BEGIN; DELETE FROM settings" : "BEGIN") == SQLITE_OK &&
      WriteRows(values, changed) && Execute("COMMIT") == SQLITE_OK) {
    trouble_ = DiskTrouble::kNone;
    return true;
  }
  // Both errors are read before the rollback, which would replace them.
  const int systemError = sqlite3_system_errno(database_.get());
  trouble_ = TroubleFor(sqlite3_extended_errcode(database_.get()), systemError != 0 ? systemError : errno);
  Execute("ROLLBACK");
  callsToSkip_ = kCallsBetweenRetries;
  return false;
}

bool SaveFile::WriteRows(const Values& values, const std::set<std::string>& changed) {
  Statement write(database_.get(), "INSERT OR REPLACE INTO settings VALUES (?, ?)");
  for (const std::string& key : changed) {
    write.Bind(1, key);
    // The type held by the variant picks the Bind overload. Each changed key must be in `values`,
    // or at() throws.
    std::visit([&](const auto& value) { write.Bind(2, value); }, values.at(key));
    if (write.Step() != SQLITE_DONE) return false;
    // A statement that has been stepped takes no new bindings until it is reset.
    write.Reset();
  }
  return true;
}

// With synchronous at NORMAL, a commit to the log may not have reached the disk yet. The
// checkpoint syncs the log, copies it into the database and empties it.
void SaveFile::Sync() { Execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

DiskTrouble SaveFile::TroubleOf(int status) const {
  return TroubleFor(status, database_ ? sqlite3_system_errno(database_.get()) : 0);
}

// Runs the statements in turn and stops at the first that fails, returning its status.
int SaveFile::Execute(const char* sql) {
  return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

}  // namespace lanista
