/*
 * Checks that a save survives failed system calls, sudden kills and unreadable files. A disk that
 * logs its calls can fail or kill at a chosen one, so tests walk through the steps of a save and
 * then read the file back. It must hold the whole old content or the whole new one, with the
 * rename as the point between them.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "engine/core/Assets.h"
#include "engine/display/Stage.h"
#include "engine/store/DataFolder.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

/// Writes a few bytes at a time, and fails the system call of one number.
class FlakyDisk : public Disk {
public:
    std::vector<std::string> calls;
    std::size_t failAt = 0;  // counted from 1
    int error = ENOSPC;
    bool failureKills = false;

private:
    bool fails(const char* call) {
        // Logged before the comparison, so the count includes this call. The kill or failure then
        // comes before the real call, except in close.
        calls.emplace_back(call);
        if (failureKills && calls.size() == failAt) raise(SIGKILL);
        errno = error;
        return calls.size() == failAt;
    }
    int open(const char* path, int flags) override {
        return fails("open") ? -1 : Disk::open(path, flags);
    }
    ssize_t write(int descriptor, std::string_view bytes) override {
        // Five bytes at most, so the 8 bytes of {"n":2} and its newline take two writes, as listed
        // in steps.
        return fails("write") ? -1 : Disk::write(descriptor, bytes.substr(0, 5));
    }
    int sync(int descriptor) override { return fails("sync") ? -1 : Disk::sync(descriptor); }
    int close(int descriptor) override {
        const int result = Disk::close(descriptor);
        return fails("close") ? -1 : result;
    }
    int rename(const char* from, const char* to) override {
        return fails("rename") ? -1 : Disk::rename(from, to);
    }
};

pid_t inAChild(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child > 0) return child;
    work();
    // Ends the child without running destructors or exit handlers, so it cannot delete the
    // parent's temporary folder or go on with the test run.
    _exit(0);
}

bool wasKilled(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && testing::KilledBySignal(SIGKILL)(status);
}

class StoreTest : public support::EngineTest {
protected:
    std::string onDisk(const std::string& name) const { return readAsset(folder.path() / name); }

    // Up to and including this call a failure leaves the old content; after it the new file is
    // already in place.
    static constexpr std::size_t kRenameStep = 6;
    const std::vector<std::string> steps{"open",   "write", "write", "sync", "close",
                                         "rename", "open",  "sync",  "close"};

    support::TempFolder folder;
    std::shared_ptr<FlakyDisk> disk = std::make_shared<FlakyDisk>();
    DataFolder& stores = provide(std::make_shared<DataFolder>(folder.path(), disk));
};

TEST_F(StoreTest, AFailureAtAnyStepLeavesAWholeFileAndIsTriedAgain) {
    for (std::size_t failing = 1; failing <= steps.size(); ++failing) {
        SCOPED_TRACE(failing);
        Store saved(folder.write("a.json", "{\"n\":1}\n"), *disk);
        saved.setNumber("n", 2);
        disk->calls.clear();
        disk->failAt = failing;
        CaptureStderr();
        EXPECT_FALSE(saved.flush());
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("a.json: " + steps[failing - 1] + ": No space"));
        EXPECT_EQ(onDisk("a.json"), failing <= kRenameStep ? "{\"n\":1}\n" : "{\"n\":2}\n");
        EXPECT_FALSE(fs::exists(folder.path() / "a.json.tmp"));

        disk->calls.clear();
        disk->failAt = 0;
        // The failed flush left the change pending, so a second one goes through the full list
        // again, even when the new file was already in place.
        EXPECT_TRUE(saved.flush());
        EXPECT_EQ(disk->calls, steps);
        EXPECT_EQ(onDisk("a.json"), "{\"n\":2}\n");
    }
}

TEST_F(StoreTest, AKillAtAnyStepLeavesTheOldFileOrTheNew) {
    for (std::size_t fatal = 1; fatal <= steps.size(); ++fatal) {
        const auto file = folder.write("a.json", "{\"n\":1}\n");
        ASSERT_TRUE(wasKilled(inAChild([&] {
            // Set in the child's own copy of memory, so the parent's disk goes on without
            // failures.
            disk->failAt = fatal;
            disk->failureKills = true;
            store("a").setNumber("n", 2);
            store("a").flush();
        })));
        EXPECT_EQ(Store(file, *disk).number("n", 0, 9), fatal <= kRenameStep ? 1 : 2) << fatal;
    }
}

TEST_F(StoreTest, AGameKilledWhileItSavesInALoopLosesNoFinishedSave) {
    constexpr int kKills = 40;
    const auto file = folder.path() / "a.json";
    // Of varying length, so that what a killed save left behind can be longer than the next.
    const auto padding = [](int n) { return std::string(20'000 * (1 + n % 3), 'x'); };
    Disk realDisk;
    for (int round = 0; round < kKills; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = inAChild([&] {
            close(reports[0]);
            Store saved(file, realDisk);
            for (int n = saved.data().value("n", 0) + 1;; ++n) {
                saved.data() = {{"n", n}, {"padding", padding(n)}};
                if (!saved.flush() || write(reports[1], &n, sizeof n) < 0) return;
            }
        });
        // With the parent's write end closed, the reads below end once the child is dead instead
        // of waiting forever.
        close(reports[1]);
        int finished = 0;
        // Waits for the first finished save, so a kill cannot come before there is one to lose.
        EXPECT_GT(read(reports[0], &finished, sizeof finished), 0);
        // From 0 to 39 * 173 = 6747 microseconds, so the kills fall at different points of a save.
        usleep(round * 173);
        kill(child, SIGKILL);
        EXPECT_TRUE(wasKilled(child));
        while (read(reports[0], &finished, sizeof finished) > 0) continue;
        close(reports[0]);

        Store survivor(file, realDisk);
        const int n = survivor.data().value("n", 0);
        // One more than reported is right too: the kill may fall between the rename and the
        // report.
        ASSERT_THAT(n, testing::AnyOf(finished, finished + 1));
        ASSERT_TRUE(survivor.data()["padding"] == padding(n));
    }
}

TEST_F(StoreTest, AnInterruptedWriteGoesOnAndBrokenTextIsMended) {
    // The second call is the first write. EINTR means interrupted, so the flush repeats it and
    // succeeds, where a full disk made it fail.
    disk->failAt = 2;
    disk->error = EINTR;
    store("a").data()["text"] = "x\xFF";
    EXPECT_TRUE(store("a").flush());
    EXPECT_EQ(Store(folder.path() / "a.json", *disk).data()["text"], "x\uFFFD");
}

TEST_F(StoreTest, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    // Cut off, empty, not an object, a number too large, a bad byte, and nesting 200,000 deep.
    const std::vector<std::string> broken{
        "{\"n\":",
        "",
        "[1]",
        "{\"n\":1e999}",
        "{\"n\":\"\xFF\"}",
        "{\"n\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}"};
    for (const auto& content : broken) {
        CaptureStderr();
        Store saved(folder.write("a.json", content), *disk);
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("a.json.broken"));
        EXPECT_EQ(saved.data(), nlohmann::json::object());
        saved.setNumber("n", 1);
        EXPECT_TRUE(saved.flush());
    }
    for (std::size_t i = 0; i < broken.size(); ++i) {
        EXPECT_EQ(onDisk("a.json.broken" + (i == 0 ? "" : std::to_string(i + 1))), broken[i]);
    }
}

TEST_F(StoreTest, AnUnreadableFileThatCannotBeMovedIsNotOverwritten) {
    folder.write("a.json", "oops");
    // Call 1 is the move made when the store opens and call 2 the one tried again by flush. While
    // it fails, flush returns false and the old file stays; the third try succeeds and the save
    // goes on.
    disk->failAt = 1;
    store("a").setNumber("n", 1);
    disk->failAt = 2;
    EXPECT_FALSE(store("a").flush());
    EXPECT_EQ(onDisk("a.json"), "oops");
    EXPECT_TRUE(store("a").flush());
    EXPECT_EQ(onDisk("a.json.broken"), "oops");
}

TEST_F(StoreTest, ChangedStoresAreWrittenAfterTheGameHasSettledUp) {
    store("untouched");
    int paid = 0;
    for (const EventType leaving : {Event::DEACTIVATE, Event::EXITING}) {
        // This handler is added after the folder is set up, yet its change is in the file when the
        // dispatch returns, so saving must wait for handlers added later.
        appOwner().listenOnce(stage(), leaving, [&] { store("a").setNumber("n", ++paid); });
        stage().dispatchEvent(leaving);
        EXPECT_EQ(Store(folder.path() / "a.json", *disk).number("n", 0, 9), paid);
    }
    EXPECT_FALSE(fs::exists(folder.path() / "untouched.json"));
}

TEST_F(StoreTest, AFolderServesOneGameAtATime) {
    const auto fresh = folder.path() / "new" / "saves";
    const auto failsWith = [](const char* text) {
        return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text));
    };
    {
        const DataFolder first(fresh);
        EXPECT_THAT([&] { DataFolder second(fresh); }, failsWith("already running"));
    }
    EXPECT_NO_THROW(DataFolder{fresh});
    EXPECT_THAT([&] { DataFolder file(folder.write("file", "")); }, failsWith("cannot use"));
}

}  // namespace
}  // namespace engine
