/*
 * Drives Core through its life on the headless back end: callbacks are set, Init starts the
 * platform, frames run and Shutdown saves and releases. The callbacks record their calls in
 * globals, and the tests compare that record, the log and the state of the fake window with what
 * the engine promises. StepFrame runs one frame by hand, while Core::Start runs the loop until
 * something ends it. Other tests cover starts that are refused, by a second instance, a missing
 * frame function or a window that does not open.
 */
#include "qelt_engine/core/qelt_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/close_signal.h"
#include "platform/os.h"
#include "qelt_engine/core/qelt_utils.h"
#include "tests/support/headless_engine.h"

namespace qelt_engine {
namespace {

// The callbacks are plain functions without a context pointer, so their record lives in globals,
// which SetUp clears for each test.
std::vector<std::string> g_calls;
int g_frames = 0;
// The frame count is at least 1 when it is compared, so -1 means that no frame quits.
int g_quit_at = -1;
bool g_allow_exit = true;

bool RecordingFrame() {
  g_calls.push_back("frame");
  ++g_frames;
  // The count goes up first, so g_quit_at = 3 quits during the third frame.
  if (g_frames == g_quit_at) Core::Quit();
  return false;
}

bool RecordingRender() {
  g_calls.push_back("render");
  platform::hgeQuad q{};
  q.blend = platform::BLEND_DEFAULT;
  Core::GetHge()->Gfx_RenderQuad(&q);
  return false;
}

bool AnswerExit() {
  g_calls.push_back("exit");
  return g_allow_exit;
}

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    g_frames = 0;
    g_quit_at = -1;
    g_allow_exit = true;
  }

  // The callbacks are handed over before Init, which fails without a frame function. The result is
  // returned and not asserted, so that tests of a refused start can use this too.
  bool StartEngine() {
    Core::SetFrameFunc(RecordingFrame);
    Core::SetRenderFunc(RecordingRender);
    Core::SetExitFunc(AnswerExit);
    return Core::Init(nullptr);
  }

  bool LogHas(const std::string& text) const {
    const auto& lines = engine_.hge()->log_lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

  qelt_test::HeadlessEngine engine_;
};

TEST_F(CoreTest, EachFrameRunsTheGameFrameThenRendersIntoOneScene) {
  ASSERT_TRUE(StartEngine());
  auto* hge = engine_.hge();
  hge->StepFrame();
  hge->StepFrame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"frame", "render", "frame", "render"}));
  // The quad drawn by the render callback lands between begin and end of the frame's scene.
  EXPECT_EQ(hge->last_frame_quads().size(), 1u);
}

TEST_F(CoreTest, QuitDuringAFrameEndsTheLoopAtItsEnd) {
  ASSERT_TRUE(StartEngine());
  g_quit_at = 3;
  Core::Start();
  EXPECT_EQ(g_frames, 3);
  // The frame that quit still rendered.
  EXPECT_EQ(g_calls.back(), "render");
}

TEST_F(CoreTest, ExitCallbackDecidesWhetherTheWindowCloses) {
  ASSERT_TRUE(StartEngine());
  auto* hge = engine_.hge();
  g_allow_exit = false;
  // Frame 2 asks to close and is refused, frame 4 asks again and is allowed. That makes four
  // frames and two calls of the exit callback.
  hge->SetFrameHook([&](int frame) {
    if (frame == 2) hge->RequestClose();  // refused: the loop goes on
    if (frame == 4) {
      g_allow_exit = true;
      hge->RequestClose();
    }
  });
  Core::Start();
  EXPECT_EQ(g_frames, 4);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "exit"), 2);
}

TEST_F(CoreTest, WithoutFocusEachFrameSleepsAndTheGameFrameStillRuns) {
  ASSERT_TRUE(StartEngine());
  auto* hge = engine_.hge();
  hge->SetFocus(false);
  EXPECT_FALSE(Core::HasFocus());
  const auto start = std::chrono::steady_clock::now();
  hge->StepFrame();
  hge->StepFrame();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // Two frames without focus must take 100 ms or more together, about 50 ms each. There is no
  // upper limit, so a slow machine cannot fail the test.
  EXPECT_GE(elapsed, std::chrono::milliseconds(100));
  EXPECT_EQ(g_frames, 2);
  hge->SetFocus(true);
  EXPECT_TRUE(Core::HasFocus());
}

TEST_F(CoreTest, AWindowModeSwitchMadeByThePlatformShowsAtTheNextFrame) {
  ASSERT_TRUE(StartEngine());
  EXPECT_FALSE(EngineSettings.fullscreen);
  // Goes to the platform directly, past Core::SetFullscreen, so EngineSettings can only learn of
  // the switch from the next frame.
  engine_.hge()->System_SetStateBool(platform::HGE_WINDOWED, false);
  engine_.hge()->StepFrame();
  EXPECT_TRUE(EngineSettings.fullscreen);
}

// The game reads the frame rate and the window mode through Core, also when no platform runs.
TEST_F(CoreTest, FrameRateAndWindowModeComeFromThePlatformWhileItRuns) {
  EXPECT_EQ(Core::GetFps(), 0);
  EXPECT_FALSE(Core::IsWindowed());
  ASSERT_TRUE(StartEngine());
  // A frame of 0.02 seconds gives 1 / 0.02 = 50 frames per second.
  engine_.hge()->SetFrameDelta(0.02f);
  engine_.hge()->StepFrame();
  EXPECT_EQ(Core::GetFps(), 50);
  EXPECT_TRUE(Core::IsWindowed());
  Core::SetFullscreen(true);
  EXPECT_FALSE(Core::IsWindowed());
  Core::Shutdown();
  EXPECT_EQ(Core::GetFps(), 0);
  EXPECT_FALSE(Core::IsWindowed());
}

TEST_F(CoreTest, SwitchingToAWindowCentresItOnTheWorkArea) {
  platform::os::TestOverrides().work_area_width = 1280;
  // An odd height pins the rounding: (1001 - 768) / 2 is 116.5 and becomes 116. Across, (1280 -
  // 1024) / 2 is 128.
  platform::os::TestOverrides().work_area_height = 1001;
  EngineSettings.screen_width = 1024;
  EngineSettings.screen_heigth = 768;
  EngineSettings.fullscreen = true;
  ASSERT_TRUE(StartEngine());
  Core::SetFullscreen(false);
  int x = 0, y = 0;
  engine_.hge()->window().GetPosition(&x, &y);
  EXPECT_EQ(x, 128);
  EXPECT_EQ(y, 116);
  EXPECT_TRUE(engine_.hge()->windowed());
}

TEST_F(CoreTest, ASecondInstanceIsRefusedAndTheFirstIsAskedToRaiseItsWindow) {
  ASSERT_TRUE(StartEngine());
  auto second = platform::os::CreateSingleInstance("qelt_engine", engine_.UserFolder());
  EXPECT_FALSE(second->Acquired());
  EXPECT_TRUE(second->AskOwnerToRaise());
  // The request to raise waits until the owner runs a frame, so one step is needed before the
  // window is checked.
  engine_.hge()->StepFrame();
  EXPECT_EQ(engine_.hge()->window().raise_count(), 1);
}

TEST_F(CoreTest, InitRefusedWhileAnotherProcessHoldsTheName) {
  // Init has not run yet, so the folder that the instance lock belongs to has to be made by hand.
  std::filesystem::create_directories(engine_.UserFolder());
  auto other = platform::os::CreateSingleInstance("qelt_engine", engine_.UserFolder());
  ASSERT_TRUE(other->Acquired());
  EXPECT_FALSE(StartEngine());
  // The refused start must have asked the owner to raise its window before giving up.
  EXPECT_TRUE(other->PollRaiseRequest());
}

// A SIGTERM while the user's files are read must not be lost (nor kill the process unsaved): the
// handler is in place before config.lua is read, even in a start that fails later.
TEST_F(CoreTest, CloseSignalsAreHeardFromTheStartOfInit) {
  // Puts the default action back first: an earlier test in the same process may have left the
  // engine's handler in place, and the check below would then prove nothing.
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  ASSERT_EQ(sigaction(SIGTERM, &plain, nullptr), 0);
  EXPECT_FALSE(Core::Init(nullptr));  // no frame function: it fails after config.lua was read
  struct sigaction now {};
  // With a null second argument sigaction changes nothing and just reports the current handler.
  ASSERT_EQ(sigaction(SIGTERM, nullptr, &now), 0);
  EXPECT_NE(now.sa_handler, SIG_DFL);
  // raise returns after the handler has run, so the signal can be looked for at once.
  ASSERT_EQ(raise(SIGTERM), 0);
  EXPECT_TRUE(platform::TakeCloseSignal());
  Core::Shutdown();
}

// Another start on the same data holds the lock: this one reads nothing of the folder (a damaged
// config.lua is not even kept aside) and writes nothing into it.
TEST_F(CoreTest, ARefusedStartNeitherReadsNorWritesThePerUserFolder) {
  std::filesystem::create_directories(engine_.UserFolder());
  engine_.home().Write("QuendryGames/qelt_engine/config.lua", "CONFIG = {");
  const auto holder = platform::os::CreateSingleInstance("qelt_engine", engine_.UserFolder());
  ASSERT_TRUE(holder->Acquired());
  EXPECT_FALSE(StartEngine());
  EXPECT_EQ(Core::GetInitFailure(), Core::InitFailure::kSecondInstance);
  Core::Shutdown();
  EXPECT_EQ(engine_.home().Read("QuendryGames/qelt_engine/config.lua"), "CONFIG = {");
  for (const auto& entry : std::filesystem::directory_iterator(engine_.UserFolder())) {
    const std::string name = entry.path().filename().string();
    // Files of the instance lock start with "qelt_engine." and may be there. Any other name, such
    // as engine.log or config.lua.damaged, means that the refused start wrote into the folder.
    EXPECT_TRUE(name == "config.lua" || name.rfind("qelt_engine.", 0) == 0) << name;
  }
}

TEST_F(CoreTest, NoFrameFunctionIsCritical) {
  Core::SetRenderFunc(RecordingRender);
  EXPECT_FALSE(Core::Init(nullptr));
  EXPECT_TRUE(LogHas("| Critical  | frame function not set. | at qelt_core:"));
  Core::Shutdown();
}

TEST_F(CoreTest, APlatformThatCannotOpenItsWindowFailsInitCleanly) {
  platform::headless::FailNextInitiate("no display");
  EXPECT_FALSE(StartEngine());
  EXPECT_EQ(g_frames, 0);
  Core::Shutdown();
  EXPECT_EQ(Core::GetHge(), nullptr);
}

TEST_F(CoreTest, ShutdownAfterZeroFramesLogsZeroAverages) {
  ASSERT_TRUE(StartEngine());
  auto* hge = engine_.hge();
  Core::Shutdown();
  (void)hge;  // released by Shutdown; its lines went to the log file
  // The back end is gone after Shutdown, so the lines are read from the log file. With no frames
  // there is nothing to divide by, and the averages must come out as 0.
  const std::string log = engine_.home().Read("QuendryGames/qelt_engine/engine.log");
  EXPECT_NE(log.find("| Notice    | average update time: 0. | at qelt_core:"), std::string::npos);
  EXPECT_NE(log.find("average render time: 0."), std::string::npos);
  EXPECT_NE(log.find("average FPS: 0."), std::string::npos);
}

TEST_F(CoreTest, PerUserFolderIsMadeUnderTheDataHome) {
  // The name becomes part of the folder that Init makes, so it has to be set before the start.
  Core::SetAppName("Tolvarin 3");
  ASSERT_TRUE(StartEngine());
  EXPECT_EQ(ToNarrow(Core::GetUserDataPath()), engine_.UserFolder("Tolvarin 3"));
  EXPECT_TRUE(platform::os::FolderExists(engine_.UserFolder("Tolvarin 3")));
}

}  // namespace
}  // namespace qelt_engine
