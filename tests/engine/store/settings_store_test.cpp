#include "engine/store/settings_store.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
  const std::string awkward = std::string("O'Brien\"; DROP TABLE settings;") + '\0' + "\xFF 角";
  {
    SettingsStore store(path_);
    store.Set(IntKey{"wiped"}, 1);
    store.Commit();
    store.DeleteAll();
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
  EXPECT_EQ(std::filesystem::file_size(path_ + ".damaged"), 5000);
  EXPECT_EQ(std::filesystem::file_size(path_ + ".damaged2"), 6000);
}

TEST_F(Store, AFailedWriteIsReportedOnceAndRetried) {
  {
    SettingsStore store(path_);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{0, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    WriteMany(store, 7);
    const Notice first = store.TakeNotice();
    for (int frame = 0; frame < 300; ++frame) store.Commit();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(first, Notice::kWriteFailed);
    EXPECT_EQ(store.TakeNotice(), Notice::kNone);

    for (int frame = 0; frame < 300; ++frame) store.Commit();
    EXPECT_EQ(store.CommitCount(), 1);
  }
  EXPECT_EQ(SettingsStore(path_).Get(IntKey{"key5"}), 7);
}

TEST_F(Store, AKillLeavesAWholeFrame) {
  for (int round = 0; round < 25; ++round) {
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      SettingsStore store(path_);
      WriteMany(store, 1);
      close(ready[1]);
      for (int frame = 2;; ++frame) WriteMany(store, frame);
    }
    close(ready[1]);
    char nothing = 0;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    usleep(useconds_t(round * 370));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    SettingsStore store(path_);
    ASSERT_EQ(store.TakeNotice(), Notice::kNone);
    const int frame = store.Get(IntKey{"key0"});
    ASSERT_GT(frame, 0);
    for (int i = 1; i < kManyKeys; ++i) ASSERT_EQ(store.Get(IntKey{"key" + std::to_string(i)}), frame);
  }
}

}  // namespace
}  // namespace lanista
