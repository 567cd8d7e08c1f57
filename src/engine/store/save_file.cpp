#include "engine/store/save_file.h"

#include <algorithm>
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

  int Step() { return status_ == SQLITE_OK ? sqlite3_step(handle_) : status_; }
  void Reset() { sqlite3_reset(handle_); }

  void Bind(int index, int value) { sqlite3_bind_int(handle_, index, value); }
  void Bind(int index, float value) { sqlite3_bind_double(handle_, index, value); }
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
  template <class T, class Wide>
  static T Narrow(Wide value) {
    return T(std::clamp<Wide>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
  }

  sqlite3_stmt* handle_ = nullptr;
  int status_;
};

// SQLITE_ERROR is a sound database that is not ours.
bool MeansDamage(int status) {
  return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

SaveFile::SaveFile(std::string path, Values& values) : path_(std::filesystem::absolute(std::move(path))) {
  std::error_code reportedByOpen;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), reportedByOpen);

  int status = Open(values);
  if (MeansDamage(status)) {
    MoveAside();
    values.clear();
    status = Open(values);
  }
  if (status == SQLITE_BUSY)
    throw std::runtime_error("Another running copy is using the saved game " + path_);
  if (status != SQLITE_OK)
    throw std::runtime_error("Cannot open the saved game " + path_ + ": " + sqlite3_errstr(status));
}

int SaveFile::Open(Values& values) {
  sqlite3* database = nullptr;
  int status = sqlite3_open(path_.c_str(), &database);
  database_.reset(database);
  // The exclusive lock keeps a second copy out. Nothing is written until the file has proved sound.
  if (status == SQLITE_OK) status = Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; ROLLBACK");
  if (status == SQLITE_OK) status = ReadAll(values);
  if (status != SQLITE_OK) return status;
  return Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

int SaveFile::ReadAll(Values& values) {
  Statement check(database_.get(), "PRAGMA quick_check");
  if (const int status = check.Step(); status != SQLITE_ROW) return status;
  if (check.Text(0) != "ok") return SQLITE_CORRUPT;

  Statement anyTable(database_.get(), "SELECT 1 FROM sqlite_schema");
  if (anyTable.Step() == SQLITE_DONE) return SQLITE_OK;

  Statement rows(database_.get(), "SELECT key, value FROM settings");
  int status = rows.Step();
  for (; status == SQLITE_ROW; status = rows.Step()) values[rows.Text(0)] = rows.Value(1);
  return status == SQLITE_DONE ? SQLITE_OK : status;
}

void SaveFile::MoveAside() {
  // Closing would otherwise write the log into the damaged file.
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database_.reset();

  std::string aside = path_ + ".damaged";
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = path_ + ".damaged" + std::to_string(n);
  for (const char* ending : {"", "-wal", "-journal"}) {
    if (std::filesystem::exists(path_ + ending)) std::filesystem::rename(path_ + ending, aside + ending);
  }
  movedAside_ = true;
}

bool SaveFile::Write(const Values& values, const std::set<std::string>& changed, bool wipeFirst) {
  if (callsToSkip_ > 0) {
    --callsToSkip_;
    return false;
  }
  if (Execute(wipeFirst ? "BEGIN; DELETE FROM settings" : "BEGIN") == SQLITE_OK &&
      WriteRows(values, changed) && Execute("COMMIT") == SQLITE_OK) {
    return true;
  }
  Execute("ROLLBACK");
  callsToSkip_ = kCallsBetweenRetries;
  return false;
}

bool SaveFile::WriteRows(const Values& values, const std::set<std::string>& changed) {
  Statement write(database_.get(), "INSERT OR REPLACE INTO settings VALUES (?, ?)");
  for (const std::string& key : changed) {
    write.Bind(1, key);
    std::visit([&](const auto& value) { write.Bind(2, value); }, values.at(key));
    if (write.Step() != SQLITE_DONE) return false;
    write.Reset();
  }
  return true;
}

void SaveFile::Sync() { Execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

int SaveFile::Execute(const char* sql) {
  return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

}  // namespace lanista
