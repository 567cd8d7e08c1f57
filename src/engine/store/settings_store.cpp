/*
 * Keeps the saved values in memory and sends their changes to a SaveFile in batches. Reads look in
 * values_ alone; a Set that alters something goes through Put, which also notes the name in
 * changed_. Commit hands values_, changed_ and wiped_ to the file, and forgets the changes once
 * they are written. Without a file, because the path was empty or the file would not open, the
 * same calls work on memory alone.
 */
#include "engine/store/settings_store.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/store/save_file.h"

namespace lanista {
namespace {

template <class T>
const T& ValueOrNothing(const StoredValue* stored) {
  // Static, because the caller gets a reference that must outlive this call. An absent key arrives
  // as null, for which get_if gives null too.
  static const T kNothing{};
  const T* value = std::get_if<T>(stored);
  return value ? *value : kNothing;
}

// A number that was stored as text, as another program may have written it, reads as that number.
template <class Number>
Number NumberOf(const StoredValue* stored) {
  if (const Number* number = std::get_if<Number>(stored)) return *number;
  const std::string* text = std::get_if<std::string>(stored);
  Number number{};
  if (!text) return number;
  const char* end = text->data() + text->size();
  const auto [last, error] = std::from_chars(text->data(), end, number);
  // The whole text must be a number: "12" reads as 12, but "12px", or "1.5" read as an int, stops
  // early and gives 0.
  if (error != std::errc() || last != end) return Number{};
  if constexpr (std::is_floating_point_v<Number>) {
    // from_chars accepts "inf" and "nan", which Set never stores.
    if (!std::isfinite(number)) return Number{};
  }
  return number;
}

}  // namespace

SettingsStore::SettingsStore(const std::string& path) {
  if (path.empty()) return;
  file_ = std::make_unique<SaveFile>(path, values_);
  path_ = file_->Path();
  if (file_->MovedDamagedFileAside()) notice_ = Notice::kUnreadableFileMovedAside;
  openTrouble_ = file_->Trouble();
  // Path and trouble are copied out first. With file_ gone, Commit writes nothing and still counts
  // as done.
  if (openTrouble_ != DiskTrouble::kNone) file_.reset();
}

SettingsStore::~SettingsStore() {
  // An exception may have cut a frame short, and half a frame must not reach the disk.
  if (std::uncaught_exceptions() == 0) Flush();
}

int SettingsStore::Get(IntKey key) const { return NumberOf<int>(Find(key.name)); }
float SettingsStore::Get(FloatKey key) const { return NumberOf<float>(Find(key.name)); }
const std::string& SettingsStore::Get(StringKey key) const {
  return ValueOrNothing<std::string>(Find(key.name));
}

const StoredValue* SettingsStore::Find(std::string_view name) const {
  const auto entry = values_.find(name);
  return entry == values_.end() ? nullptr : &entry->second;
}

void SettingsStore::Set(IntKey key, int value) { Put(key.name, value); }

// Only numbers are kept: a NaN would spread through every sum that reads it.
void SettingsStore::Set(FloatKey key, float value) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  // Infinity becomes the largest finite float. A NaN would also differ from itself in Put, and so
  // count as a change at each Set.
  Put(key.name, std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest));
}

void SettingsStore::Set(StringKey key, std::string_view value) { Put(key.name, std::string(value)); }

void SettingsStore::Add(IntKey key, int amount) {
  using Limits = std::numeric_limits<int>;
  // Summed in 64 bits, so 2147483647 + 1 stays at 2147483647 instead of overflowing.
  Set(key, int(std::clamp<int64_t>(int64_t{Get(key)} + amount, Limits::min(), Limits::max())));
}

void SettingsStore::DeleteAll() {
  values_.clear();
  // These names have no values any more. What is set after the wipe is noted afresh, and goes out
  // together with wiped_.
  changed_.clear();
  wiped_ = true;
}

void SettingsStore::Commit() {
  if (changed_.empty() && !wiped_) return;
  if (file_ && !file_->Write(values_, changed_, wiped_)) {
    writeTrouble_ = file_->Trouble();
    // One notice for a run of failures; only a commit that succeeds arms it again. changed_ and
    // wiped_ stay, so the next try covers these changes and any newer ones.
    if (!std::exchange(failing_, true)) notice_ = Notice::kWriteFailed;
    return;
  }
  changed_.clear();
  wiped_ = false;
  failing_ = false;
  ++commitCount_;
}

void SettingsStore::TryTheDiskNow() {
  if (file_) file_->StopBackingOff();
}

void SettingsStore::Flush() {
  // Must come before Commit, since Write turns calls down during the pause after a failure.
  TryTheDiskNow();
  Commit();
  if (file_) file_->Sync();
}

SettingsStore::Notice SettingsStore::TakeNotice() { return std::exchange(notice_, Notice::kNone); }

void SettingsStore::Put(std::string_view name, StoredValue value) {
  // The type counts as well: the text "5" replaced by the int 5 is a change.
  if (const StoredValue* old = Find(name); old && *old == value) return;
  values_.insert_or_assign(*changed_.emplace(name).first, std::move(value));
}

}  // namespace lanista
