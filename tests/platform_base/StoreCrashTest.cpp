#include "BaseTestSupport.h"

#include "platform/base/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

namespace wp::test {
namespace {

constexpr int KEYS = 20;

std::string KeyOf(int i) { return "com.quorvan.quorvan.REACHED_INDEX_PREF" + std::to_string(i % KEYS); }

// Writes values 0, 1, 2 ... for ever, alternating single writes and pairs, and after each call
// returns tells the parent through `ack` which value it has written. Never returns.
[[noreturn]] void WriteForever(const std::filesystem::path& file, int ack) {
    SqliteKeyValueStore store(file);
    for (int i = 0;; ++i) {
        if (i % 2 == 0)
            store.SetInt(KeyOf(i), i);
        else
            store.SetInts(std::vector<std::pair<std::string, int>>{
                {KeyOf(i), i}, {"pair.first", i}, {"pair.second", i}});
        if (write(ack, &i, sizeof i) != sizeof i) _exit(0);
    }
}

// Kills the child if the test leaves early.
struct ChildGuard {
    pid_t pid;
    ~ChildGuard() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

TEST(StoreCrashTest, EveryWriteThatReturnedSurvivesSigkill) {
    TempDir dir;
    const auto file = dir / SqliteKeyValueStore::FILE_NAME;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        WriteForever(file, fds[1]);
    }
    ChildGuard guard{pid};
    close(fds[1]);

    // Let it get well into the stream, then kill it between two writes or in the middle of one.
    std::vector<int> acknowledged;
    int value = 0;
    while (acknowledged.size() < 300 && read(fds[0], &value, sizeof value) == sizeof value)
        acknowledged.push_back(value);
    ASSERT_EQ(acknowledged.size(), 300u);
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    while (read(fds[0], &value, sizeof value) == sizeof value) acknowledged.push_back(value);
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    guard.pid = 0;
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    // The last acknowledged value of each key must be there, or a later one of the same key.
    std::map<std::string, int> lastOfKey;
    for (int i : acknowledged) lastOfKey[KeyOf(i)] = i;
    const int lastPair = acknowledged.back() % 2 == 1 ? acknowledged.back() : acknowledged.back() - 1;

    LogCapture log;
    SqliteKeyValueStore store(file);
    EXPECT_TRUE(store.MovedAsideTo().empty());
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
    for (const auto& [key, last] : lastOfKey) {
        SCOPED_TRACE(key);
        const int stored = store.GetInt(key, -1);
        EXPECT_GE(stored, last);
        EXPECT_EQ(KeyOf(stored), key);
    }
    // A pair is written all or none.
    const int first = store.GetInt("pair.first", -1);
    EXPECT_GE(first, lastPair);
    EXPECT_EQ(store.GetInt("pair.second", -1), first);
}

}  // namespace
}  // namespace wp::test
