/*
 * Runs the settings store against real files in a scratch folder, mostly by closing one store and
 * opening another on the same path to see what was kept. Where the writer must be refused by the
 * file system or killed, it runs in a forked child, and the parent judges the exit code or the
 * file left behind. Many keys written with one shared value make a half-written commit visible as
 * keys that disagree.
 */
#include "engine/store/settings_store.h"

#include <csignal>
#include <fstream>
#include <optional>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/full_disk.h"
#include "support/scratch_folder.h"

namespace lanista {
namespace {

using Notice = SettingsStore::Notice;

constexpr IntKey kDay{"day"};
constexpr FloatKey kMoney{"money"};
constexpr StringKey kName{"name"};
constexpr int kManyKeys = 300;

void WriteMany(SettingsStore& store, int value) {
  for (int i = 0; i < kManyKeys; ++i) store.Set(IntKey{"key" + std::to_string(i)}, value);
  store.Commit();
}

class Store : public testing::Test {
 protected:
  ScratchFolder folder_;
  std::string path_ = folder_.File("save.db");
};

TEST_F(Store, KeepsValuesAndTheirTypes) {
  // The zero byte is added as a char, because a literal passed as a C string would end there. The
  // quote, the zero and the invalid UTF-8 byte must all come back unchanged.
  const std::string awkward = std::string("O'Brien\"; DROP TABLE settings;") + '\0' + "\xFF 角";
  {
    SettingsStore store(path_);
    store.Set(IntKey{"wiped"}, 1);
    store.Commit();
    store.DeleteAll();
    // Zero is also what a missing number reads as, so Has must tell a stored 0 from no value. No
    // Commit follows these calls: closing the store has to save them.
    store.Set(kDay, 0);
    store.Set(kMoney, 12);
    store.Set(kName, awkward);
  }
  const SettingsStore store(path_);
  EXPECT_TRUE(store.Has(kDay));
  EXPECT_FALSE(store.Has(IntKey{"wiped"}));
  EXPECT_EQ(store.Get(kMoney), 12);
  EXPECT_EQ(store.Get(IntKey{"money"}), 0);
  EXPECT_EQ(store.Get(kName), awkward);
}

TEST_F(Store, AnUnchangedValueIsNotWritten) {
  SettingsStore store(path_);
  WriteMany(store, 1);
  WriteMany(store, 1);
  EXPECT_EQ(store.CommitCount(), 1);
}

TEST_F(Store, ASecondCopyIsRefused) {
  // The second round shows that the refused opening did no lasting harm and that the first store
  // gave the file up when it closed.
  for (int opening = 0; opening < 2; ++opening) {
    const SettingsStore first(path_);
    EXPECT_THAT([&] { SettingsStore second(path_); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another running copy")));
  }
}

TEST_F(Store, DamagedFilesAreKeptAsideAndReported) {
  folder_.Write("save.db", std::string(5000, 'x'));
  {
    SettingsStore store(path_);
    EXPECT_EQ(store.TakeNotice(), Notice::kUnreadableFileMovedAside);
    WriteMany(store, 123456);
  }
  std::filesystem::resize_file(path_, 6000);

  SettingsStore store(path_);
  EXPECT_EQ(store.TakeNotice(), Notice::kUnreadableFileMovedAside);
  // The two sizes differ, so these checks show which file got which name: the later one must not
  // replace the earlier one.
  EXPECT_EQ(std::filesystem::file_size(path_ + ".damaged"), 5000);
  EXPECT_EQ(std::filesystem::file_size(path_ + ".damaged2"), 6000);
}

TEST_F(Store, AFailedWriteIsReportedOnceAndRetried) {
  {
    SettingsStore store(path_);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A soft limit of zero makes writes fail as they would on a full disk. The hard limit stays as
    // it was, so the soft one can be raised again without special rights.
    const rlimit fullDisk{0, usual.rlim_max};
    // By default this signal ends the process; when it is ignored, the write returns an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    WriteMany(store, 7);
    // Kept in a variable and checked after the limit is lifted, since the limit holds for the
    // whole process, including any test output that goes to a file.
    const Notice first = store.TakeNotice();
    for (int frame = 0; frame < 300; ++frame) store.Commit();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(first, Notice::kWriteFailed);
    EXPECT_EQ(store.TakeNotice(), Notice::kNone);

    // The retry may come at any of these commits, but the 300 keys must arrive in one, and the
    // failed attempts must not be counted.
    for (int frame = 0; frame < 300; ++frame) store.Commit();
    EXPECT_EQ(store.CommitCount(), 1);
  }
  EXPECT_EQ(SettingsStore(path_).Get(IntKey{"key5"}), 7);
}

TEST_F(Store, ANumberKeyReadsANumberStoredAsText) {
  SettingsStore store;
  // The whole text has to be a number that fits the type. "12.5" is 0 as an int rather than 12,
  // "50 " fails on its trailing space, and 9999999999 is too big for an int but fine as a float.
  const std::tuple<const char*, int, float> cases[] = {
      {"50", 50, 50}, {"-7", -7, -7}, {"12.5", 0, 12.5F},      {"", 0, 0}, {"50 ", 0, 0}, {"ten", 0, 0},
      {"inf", 0, 0},  {"nan", 0, 0},  {"9999999999", 0, 1e10F}};
  for (const auto& [text, asInt, asFloat] : cases) {
    store.Set(kName, text);
    EXPECT_EQ(store.Get(IntKey{kName.name}), asInt) << text;
    EXPECT_EQ(store.Get(FloatKey{kName.name}), asFloat) << text;
  }
}

// Runs `open` in a process of its own, as a user whom the file system can refuse: root may write anything.
template <class Open>
int AsAUser(Open open) {
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group goes first, because a process that has given up root may no longer change it.
    // Leaving through _exit keeps the child from running the parent's cleanup, such as that of the
    // fixture's folder.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(100);
    _exit(open());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(Store, AFileThatCannotBeWrittenIsLeftAsItWasAndSaysWhy) {
  using Trouble = DiskTrouble;
  namespace fs = std::filesystem;
  {
    SettingsStore game(path_);
    game.Set(kName, "german");
  }
  const std::string saved = Contents(path_);
  ASSERT_FALSE(saved.empty());
  fs::permissions(folder_.Path(), fs::perms::all);

  struct Case {
    const char* what;
    std::string path;
    fs::perms folder;
    fs::perms file;
    bool fullDisk;
    Trouble trouble;
  };
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // A folder needs the execute bits to be entered. Without write bits, files in it can be opened
  // but none can be created.
  const fs::perms open = readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  const Case cases[] = {
      {"a read-only file", path_, fs::perms::all, readOnly, false, Trouble::kReadOnly},
      {"a read-only folder with a game", path_, open, fs::perms::all, false, Trouble::kReadOnly},
      {"a read-only folder", folder_.File("new/save.db"), open, fs::perms::all, false, Trouble::kReadOnly},
      {"a full disk", folder_.File("new/deeper/save.db"), fs::perms::all, fs::perms::all, true,
       Trouble::kNoSpace},
      {"a file in the place of a folder", path_ + "/save.db", fs::perms::all, fs::perms::all, false,
       Trouble::kUnreadable}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    fs::permissions(path_, test.file);
    fs::permissions(folder_.Path(), test.folder);
    const int answer = AsAUser([&] {
      // Declared before the store and so destroyed after it, which means the store also closes
      // while the disk is full.
      std::optional<FullDisk> full;
      if (test.fullDisk) full.emplace();
      SettingsStore store(test.path);
      // It plays on in memory.
      store.Set(kDay, 3);
      store.Commit();
      const bool readWhatItCould = test.path != path_ || store.Get(kName) == "german";
      // A wrong value in memory adds 10, so the right trouble alone does not pass. The saved name
      // is expected just where the case opens the original file.
      return int(store.OpenTrouble()) + (readWhatItCould && store.Get(kDay) == 3 ? 0 : 10);
    });
    fs::permissions(folder_.Path(), fs::perms::all);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(answer, int(test.trouble));
    EXPECT_EQ(Contents(path_), saved);
    // The listing is recursive, so a leftover "new" folder, an empty database or a file moved
    // aside would all show up here.
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(folder_.Path()))
      left.push_back(entry.path().filename());
    EXPECT_THAT(left, testing::ElementsAre("save.db"));
  }

  // A damaged file is still kept aside on a full disk, and no empty one takes its place.
  const std::string damaged = folder_.Write("damaged.db", std::string(5000, 'x'));
  fs::permissions(damaged, fs::perms::all);
  const int answer = AsAUser([&] {
    const FullDisk full;
    return int(SettingsStore(damaged).OpenTrouble());
  });
  EXPECT_EQ(answer, int(Trouble::kNoSpace));
  EXPECT_FALSE(fs::exists(damaged));
  EXPECT_EQ(fs::file_size(damaged + ".damaged"), 5000);
}

TEST_F(Store, AKillLeavesAWholeFrame) {
  for (int round = 0; round < 25; ++round) {
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      SettingsStore store(path_);
      WriteMany(store, 1);
      // Closing the last write end tells the parent that the first frame is committed. The parent
      // has closed its own copy, or its read would never see the end of the pipe.
      close(ready[1]);
      for (int frame = 2;; ++frame) WriteMany(store, frame);
    }
    close(ready[1]);
    char nothing = 0;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    // The delay grows from 0 to 8880 microseconds, so the kills land at different moments of a
    // write.
    usleep(useconds_t(round * 370));
    kill(writer, SIGKILL);
    // The writer must be gone before the file is opened again, or the store could be refused as a
    // second running copy.
    waitpid(writer, nullptr, 0);

    SettingsStore store(path_);
    ASSERT_EQ(store.TakeNotice(), Notice::kNone);
    const int frame = store.Get(IntKey{"key0"});
    // Missing keys read as 0 and would agree with each other, so the frame has to be above zero
    // before the comparison means anything.
    ASSERT_GT(frame, 0);
    for (int i = 1; i < kManyKeys; ++i) ASSERT_EQ(store.Get(IntKey{"key" + std::to_string(i)}), frame);
  }
}

}  // namespace
}  // namespace lanista
