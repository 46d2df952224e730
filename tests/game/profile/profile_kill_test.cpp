// A process killed while it saves never leaves half a profile: the file on disk is always the
// previous or the new version.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "tests/game/profile/player_files_test.h"

namespace tolvarin_test {
namespace {

using tolvarin::CurrentProfile;

TEST_F(PlayerFilesTest, AKilledSaveLeavesThePreviousOrTheNewProfile) {
  AddPlayer(0, "Ann", 0);
  tolvarin::ProfileList.active_num = 0;
  // Two versions of clearly different sizes, so that a torn file could not pass for either.
  tolvarin::ResetProfile(true);
  CurrentProfile.gold = 1;
  const tolvarin::PlayerProfile small = CurrentProfile;
  for (std::string& name : CurrentProfile.castle_name) name.assign(300, 'x');
  CurrentProfile.gold = 2;
  const tolvarin::PlayerProfile large = CurrentProfile;
  const auto text_of = [](const tolvarin::PlayerProfile& p) {
    return tolvarin::ProfileText(p, tolvarin::Options, tolvarin::_TROPHY_AGENT::GetNewQueue());
  };
  const std::string small_text = text_of(small);
  const std::string large_text = text_of(large);

  // The fixed seed repeats the same delays on each run, though where a kill lands still depends on
  // scheduling.
  std::mt19937 random(20240611);
  int torn_temporaries = 0;
  for (int round = 0; round < 25; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      for (long n = 0;; ++n) {
        CurrentProfile = n % 2 == 0 ? large : small;
        tolvarin::SaveProfile();
        // Reports once, after the first complete save, so the parent does not kill before a whole
        // file exists. _exit skips the exit handlers inherited from the test process.
        if (n == 0 && write(ready[1], "x", 1) != 1) _exit(2);
      }
    }
    // Without this the parent would hold the write end open itself, and the read would block
    // forever if the child died before sending its byte.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    usleep(std::uniform_int_distribution<int>(0, 4000)(random));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Confirms that the signal ended the child, not its own _exit(2).
    ASSERT_TRUE(WIFSIGNALED(status));
    for (const auto& entry : std::filesystem::directory_iterator(UserFolder()))
      torn_temporaries += entry.path().filename().string().rfind("profile_0.lua.tmp.", 0) == 0;

    // A blank record matches neither version, so a load that changed nothing would fail the
    // comparison.
    CurrentProfile = tolvarin::PlayerProfile();
    ASSERT_TRUE(tolvarin::LoadProfile()) << "round " << round;
    const std::string loaded = text_of(CurrentProfile);
    EXPECT_TRUE(loaded == small_text || loaded == large_text) << "round " << round;
  }
  // Recorded rather than checked, since timing decides whether a kill leaves a temporary file
  // behind.
  RecordProperty("killed_mid_write", torn_temporaries);
}

}  // namespace
}  // namespace tolvarin_test
