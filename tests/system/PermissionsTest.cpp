/*
 * Checks that permission answers reach the caller through the main thread's queue and not from
 * inside the request. A request goes to a fake or desktop service, the answer is queued, and
 * MainThread::RunPending delivers it to a handler that writes to the fixture's list. The fake also
 * needs an explicit Answer before there is anything to deliver.
 */
#include "platform/system/DesktopPermissions.h"
#include "platform/system/FakePermissions.h"

#include "core/MainThread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wp {
namespace {

class PermissionsTest : public ::testing::Test {
protected:
    // The queue outlives a single fixture, so work left by an earlier test is run before this one
    // starts.
    void SetUp() override { MainThread::RunPending(); }

    // The handler keeps the fixture and the raw text pointer, so it must run while the fixture
    // lives; the callers pass string literals, which last.
    Permissions::AnswerHandler Record(const char* outcome) {
        return [this, outcome](const std::string& name) { answers.push_back(std::string(outcome) + " " + name); };
    }

    std::vector<std::string> answers;
};

TEST_F(PermissionsTest, FakeAnswersLaterOnTheMainThread) {
    FakePermissions permissions;
    const std::string mic(MICROPHONE_PERMISSION);
    EXPECT_FALSE(permissions.IsGranted(mic));

    permissions.Request(mic, Record("granted"), Record("denied"));
    EXPECT_EQ(permissions.PendingRequests(), 1);
    MainThread::RunPending();
    EXPECT_TRUE(answers.empty()) << "no answer before the player gave one";

    permissions.Answer(false);
    EXPECT_TRUE(answers.empty()) << "the answer waits for the main thread";
    MainThread::RunPending();
    EXPECT_EQ(answers, std::vector<std::string>{"denied " + mic});
    EXPECT_FALSE(permissions.IsGranted(mic));

    // Asking again after a denial is a new request, and this time the grant must also change
    // IsGranted.
    permissions.Request(mic, Record("granted"), Record("denied"));
    permissions.Answer(true);
    MainThread::RunPending();
    EXPECT_EQ(answers.back(), "granted " + mic);
    EXPECT_TRUE(permissions.IsGranted(mic));
    EXPECT_EQ(permissions.PendingRequests(), 0);
}

TEST_F(PermissionsTest, FakeCanBeSetAndRevoked) {
    FakePermissions permissions;
    permissions.SetGranted(MICROPHONE_PERMISSION, true);
    EXPECT_TRUE(permissions.IsGranted(MICROPHONE_PERMISSION));
    permissions.SetGranted(MICROPHONE_PERMISSION, false);
    EXPECT_FALSE(permissions.IsGranted(MICROPHONE_PERMISSION));
}

TEST_F(PermissionsTest, DesktopHoldsEveryPermissionAndGrantsOnTheMainThread) {
    DesktopPermissions permissions;
    EXPECT_TRUE(permissions.IsGranted(MICROPHONE_PERMISSION));
    permissions.Request(MICROPHONE_PERMISSION, Record("granted"), Record("denied"));
    EXPECT_TRUE(answers.empty());
    MainThread::RunPending();
    EXPECT_EQ(answers, std::vector<std::string>{"granted " + std::string(MICROPHONE_PERMISSION)});
}

}  // namespace
}  // namespace wp
