// A fixture for the level scene on the small level set: the game's own frame (input, update and
// transitions of every open screen) stepped in frames of 10 ms, and a trace of the calls the level
// makes, each entry stamped with the game time at the end of its frame.
//
// The levels' chips are of one colour, so that each small field has a move and comes to rest.
//
// A frame lasts 10.01 ms of delta: the game's millisecond clocks count 10 a frame, and a delayed
// call of D ms fires in the frame whose end is D ms after the frame it was queued in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/level_scene.h"
#include "game/level/level_screen.h"
#include "game/level/windows/level_start.h"
#include "game/profile/player_profile.h"
#include "platform/hge.h"
#include "tests/game/level/level_test_support.h"

namespace tolvarin_test {

struct TraceEntry {
  int ms;
  std::string call;
  bool operator==(const TraceEntry& o) const { return ms == o.ms && call == o.call; }
};
using Trace = std::vector<TraceEntry>;

inline std::ostream& operator<<(std::ostream& out, const TraceEntry& e) {
  return out << e.ms << " ms: " << e.call;
}

class LevelSceneTest : public LevelTest {
 protected:
  static constexpr int kFrameMs = 10;

  static bool Frame() { return tolvarin::GameFrame(); }
  static bool Render() { return tolvarin::GameRender(); }

  void SetUp() override {
    LevelTest::SetUp();
    tolvarin::InitKeyBindings();
    qelt_engine::Core::SetFrameFunc(Frame);
    qelt_engine::Core::SetRenderFunc(Render);
    tolvarin::CurrentProfile.is_time = true;
    // Chips of one colour: the small levels' three cells always hold a move, so their fields
    // come to rest.
    Game("for file in pairs(levels_chips) do levels_chips[file] = { num = 1, skin = { 0 } } end");
  }

  void Step() {
    hge_->SetFrameDelta(0.01001f);
    hge_->StepFrame();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }

  // Level n (0-based) of the first chapter's basic list, opened as transition 18 opens it.
  void OpenLevel(int n = 0) {
    tolvarin::CurrentProfile.chapter = 0;
    tolvarin::CurrentProfile.level_type = "level_basic";
    tolvarin::CurrentProfile.level_num = n;
    tolvarin::CurrentProfile.level_common = n;
    tolvarin::OpenLevelScreen();
    tolvarin::PlayLevelMusic();
    tolvarin::StartLevelScene();
  }

  // The left button pressed in one frame; its release comes with the next (traced) frame.
  void PressClick() {
    hge_->KeyDown(platform::HGEK_LBUTTON);
    Step();
    hge_->KeyUp(platform::HGEK_LBUTTON);
  }

  // The start window takes a click once its prompt shows.
  void ClickTheStartWindow() {
    for (int i = 0; i < 200 && !tolvarin::_A35_LEVELSTART::prompt_shown; ++i) Step();
    PressClick();
  }

  // A transition started from the level's own update, just before its Tick asks for one.
  static void StartTransitionBeforeTheTick(tolvarin::TransitionId id) {
    tolvarin::CurrentLevel.delayed_calls.Add([id] { tolvarin::StartTransition(id); }, 0);
  }

  // Runs frames with the call log on and keeps what the level scene set going; `each` runs before
  // every frame with the frame's index. The first frame ends at 10 ms.
  template <typename Each>
  Trace Run(int frames, Each each) {
    Trace trace;
    bool running = tolvarin::CurrentLevel.running;
    for (int k = 0; k < frames; ++k) {
      each(k);
      tolvarin::CallLog::Start();
      Step();
      tolvarin::CallLog::Stop();
      const int ms = kFrameMs * (k + 1);
      for (const std::string& call : tolvarin::CallLog::Entries())
        if (Kept(call)) trace.push_back({ms, call});
      if (tolvarin::CurrentLevel.running != running) {
        running = tolvarin::CurrentLevel.running;
        trace.push_back({ms, running ? "running" : "stopped"});
      }
    }
    return trace;
  }
  Trace Run(int frames) {
    return Run(frames, [](int) {});
  }

  // Runs until the level runs and its field has come to rest.
  void RunUntilIdle() {
    for (int k = 0; k < 2000 && !(tolvarin::CurrentLevel.running &&
                                  tolvarin::GameField().fieldIdle && !IsTransitionRunningNow());
         ++k)
      Step();
    ASSERT_TRUE(tolvarin::CurrentLevel.running);
    ASSERT_TRUE(tolvarin::GameField().fieldIdle);
  }
  static bool IsTransitionRunningNow() { return tolvarin::IsTransitionRunning(); }

  // The level's own calls; the transitions' sounds are theirs.
  static bool Kept(const std::string& call) {
    if (call.find("(trans_") != std::string::npos) return false;
    for (const char* prefix :
         {"_G_GAME::", "_G_INT_", "_A7_RESULT::Open", "_A35_", "_A36_LEVELFAILED::Open",
          "Sound::Play(", "Sound::DuckVolume", "node_pool", "effect_pool", "StartTransition",
          "LevelStats::Add", "LevelStats::EndLevel"})
      if (call.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

}  // namespace tolvarin_test
