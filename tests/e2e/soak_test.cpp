// The long run: the real game on the default data, played by a seeded random player for many
// frames over several sessions (a close the game accepts ends a session, and the game starts again
// on the same per-user folder). It passes when nothing crashes, no frame stalls, no error line
// appears that the default data should not give, the files the game saved load back through the
// game's own loaders, and a later start on that folder still reaches the main menu.
//
// QELT_SOAK_FRAMES sets the number of frames (CI runs a short soak; scripts/soak the long one),
// QELT_SOAK_SEED the random player's seed. A failure names the seed, the session and the frame, so
// the same run can be made again.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/level/level_booking.h"
#include "game/screens/a13_intro.h"
#include "game/screens/a2_mainmenu.h"
#include "game/screens/a5_options.h"
#include "game/screens/trophy_agent.h"
#include "game/shell/intersects.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/player_profile.h"
#include "game/shell/screens.h"
#include "game/shell/transitions.h"
#include "qelt_engine/core/qelt_config.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_utils.h"
#include "tests/support/frame_watchdog.h"
#include "tests/support/game_harness.h"
#include "tests/support/random_player.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

// The error lines the default data gives by design, each at most once a session: the logo screen
// counts its logos up to the first one the data lacks, which the lookup reports.
const char* const kExpectedErrors[] = {
    "can't find resouce : logo_4",
};

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return end != nullptr && *end == '\0' && value > 0 ? value : fallback;
}

// The file as the game's loaders see it: text mode writes CR LF.
std::string WithoutCarriageReturns(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text)
    if (c != '\r') out += c;
  return out;
}

long RssKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// A point inside a named hit area of intersects.lua, found by trying points of the canvas; false
// when the data has no such area.
bool PointInArea(const std::string& group, const std::string& name, std::pair<float, float>* at) {
  for (int y = 0; y < 768; y += 4)
    for (int x = 0; x < 1024; x += 4)
      if (TestIntersect(group, name, x, y, kNoPosition, kNoPosition)) {
        *at = {static_cast<float>(x) + 2.0f, static_cast<float>(y) + 2.0f};
        return true;
      }
  return false;
}

bool IsFinite(const platform::hgeQuad& q) {
  for (const platform::hgeVertex& v : q.v)
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || !std::isfinite(v.tx) ||
        !std::isfinite(v.ty))
      return false;
  return true;
}

bool IsActivePlayerNamed() {
  const int active = ProfileList.active_num;
  return active >= 0 && active < kProfileEntries && ProfileList.is_live[active] &&
         !IsTempProfileName(ProfileList.name[active]);
}

struct SoakTally {
  long frames = 0;
  int sessions = 0;
  int closes_accepted = 0;
  int closes_refused = 0;
  int quits = 0;  // the game ended its loop by itself (the exit dialog's Yes)
  int bad_quads = 0;
  long first_rss_kb = 0, last_rss_kb = 0;        // after the first and the last session
  std::map<int, long> screen_frames;             // screen id -> frames it was open
  std::map<std::string, int> unexpected_errors;  // line text (without its time) -> count
};

// The error lines of one session's engine.log that the default data should not give.
void CollectErrors(const GameHarness& game, SoakTally* tally, int session) {
  std::map<std::string, int> expected_seen;
  for (const std::string& line : game.ErrorLines()) {
    bool expected = false;
    for (const char* text : kExpectedErrors)
      if (line.find(text) != std::string::npos && ++expected_seen[text] == 1) expected = true;
    if (expected) continue;
    // The time stamp differs from line to line; the rest names the fault.
    const std::string::size_type bar = line.find('|');
    const std::string key = bar == std::string::npos ? line : line.substr(bar);
    if (tally->unexpected_errors[key]++ == 0)
      ADD_FAILURE() << "session " << session << ": unexpected log line: " << line;
  }
}

// A later start on the same per-user folder: the logos skipped as a hurried player does, the
// prompt clicked, until the main menu shows with no transition running. False after maxFrames.
bool ReachMainMenu(GameHarness& game, int max_frames, const std::function<void()>& beat) {
  platform::headless::HgeImpl* hge = game.hge();
  for (int frame = 0; frame < max_frames; ++frame) {
    beat();
    if (IsScreenOpen(ScreenId::MainMenu) && !IsTransitionRunning()) return true;
    if (frame % 2 == 0)
      hge->KeyDown(platform::HGEK_ESCAPE);
    else
      hge->KeyUp(platform::HGEK_ESCAPE);
    if (_A13_INTRO::IsReady()) {
      hge->MoveMouse(512.0f, 600.0f);
      if (frame % 2 == 0)
        hge->KeyDown(platform::HGEK_LBUTTON);
      else
        hge->KeyUp(platform::HGEK_LBUTTON);
    }
    game.Frames(1);
  }
  return false;
}

// Each saved file run through the game's own loader gives back exactly the text it came from.
void ExpectSavedFilesLoadBack(GameHarness& game, const qelt_engine::EngineSettingsRecord& saved) {
  const auto file = [&game](const std::string& name) {
    return WithoutCarriageReturns(game.ReadUser(name));
  };

  ASSERT_TRUE(game.UserExists("config.lua"));
  qelt_engine::EngineSettings = qelt_engine::EngineSettingsRecord();
  qelt_engine::EngineSettings.screen_width = -7;
  qelt_engine::Config::Load();
  const qelt_engine::EngineSettingsRecord& loaded = qelt_engine::EngineSettings;
  EXPECT_EQ(loaded.screen_width, saved.screen_width);
  EXPECT_EQ(loaded.screen_heigth, saved.screen_heigth);
  EXPECT_EQ(loaded.screen_bpp, saved.screen_bpp);
  EXPECT_EQ(loaded.fullscreen, saved.fullscreen);
  EXPECT_EQ(loaded.custom_cursor, saved.custom_cursor);
  EXPECT_EQ(loaded.sound_volume, saved.sound_volume);
  EXPECT_EQ(loaded.music_volume, saved.music_volume);
  EXPECT_EQ(loaded.fullscreen_width, saved.fullscreen_width);
  EXPECT_EQ(loaded.fullscreen_height, saved.fullscreen_height);

  ASSERT_TRUE(game.UserExists("options.lua"));
  Options = OptionsRecord{-1, -1, 0.0f, false};
  LoadOptions();
  EXPECT_EQ(OptionsText(Options), file("options.lua"));

  ASSERT_TRUE(game.UserExists("profile_list.lua"));
  ProfileList = ProfileListRecord();
  ProfileList.next_uin = -5;
  LoadProfileList();
  EXPECT_FALSE(IsProfileListDamaged());
  EXPECT_EQ(ProfileListText(ProfileList), file("profile_list.lua"));

  const ProfileListRecord list = ProfileList;
  for (int entry = 0; entry < kProfileEntries; ++entry) {
    if (!list.is_live[entry]) continue;
    const std::string name = "profile_" + std::to_string(list.slot[entry]) + ".lua";
    SCOPED_TRACE(name);
    ASSERT_TRUE(game.UserExists(name));
    ProfileList.active_num = entry;
    CurrentProfile = PlayerProfile();
    EXPECT_TRUE(LoadProfile());
    EXPECT_EQ(ProfileText(CurrentProfile, Options, _TROPHY_AGENT::GetNewQueue()), file(name));
  }
  ProfileList = list;
}

TEST(Soak, ARandomPlayerPlaysForLongWithoutAFault) {
  const long target = EnvNumber("QELT_SOAK_FRAMES", 4000);
  const unsigned seed = static_cast<unsigned>(EnvNumber("QELT_SOAK_SEED", 1));
  std::printf("soak: %ld frames, seed %u\n", target, seed);
  const auto began = std::chrono::steady_clock::now();

  qelt_test::FrameWatchdog watchdog(std::chrono::seconds(10), seed);
  qelt_test::RandomPlayer player(seed);
  // About one close in 2,500 frames: a long run spans dozens of sessions.
  player.SetCloseChance(1.0 / 2500.0);
  SoakTally tally;
  GameHarness game;
  std::vector<std::pair<float, float>> hidden_places(3);
  bool has_hidden_places = true;
  qelt_engine::EngineSettingsRecord last_settings;

  while (tally.frames < target) {
    const int session = tally.sessions++;
    SCOPED_TRACE("seed " + std::to_string(seed) + ", session " + std::to_string(session));
    watchdog.Beat(session, tally.frames);
    ASSERT_TRUE(session == 0 ? game.Start() : game.Restart());
    watchdog.Beat(session, tally.frames);
    player.Reset();
    // The game seeds its random numbers from the clock; the run takes them from its own seed, so
    // that it can be made again.
    qelt_engine::SeedRandom(seed * 7919u + static_cast<unsigned>(session) + 1u);
    // The first session is a new player's: an empty folder, the intro comic after the loading.
    // Later ones name the player as the name dialog does, so that the main menu opens at once.
    if (session > 0 && !IsActivePlayerNamed() && ProfileList.active_num >= 0)
      ProfileList.name[ProfileList.active_num] = player.RandomName();
    // A returning player may have won the game (the play button then asks whether a new lap
    // starts) or have the final comics due.
    if (session > 0) {
      const int story = player.Int(0, 9);
      CurrentProfile.is_game_win = story < 2;
      CurrentProfile.is_game_ending = story == 2;
    }
    // The main menu's hidden click sequence, which now and then the player clicks through.
    if (session == 0)
      for (int i = 0; i < 3; ++i)
        has_hidden_places =
            PointInArea("a2_mainmenu", "al_place_" + std::to_string(i + 1), &hidden_places[i]) &&
            has_hidden_places;

    platform::headless::HgeImpl* hge = game.hge();
    const int first_frame = hge->frames_run();
    const long frames_before = tally.frames;
    bool close_pending = false, budget_spent = false;
    game.RunLoop(
        [&](int frames_run) {
          tally.frames = frames_before + (frames_run - first_frame);
          watchdog.Beat(session, tally.frames);
          if (close_pending) ++tally.closes_refused;
          close_pending = false;
          if (tally.frames >= target) {
            budget_spent = true;
            hge->StopLoop();
            return;
          }
          std::string open_screens;
          for (int id = 0; id < kScreenCount; ++id)
            if (IsScreenOpen(static_cast<ScreenId>(id))) {
              ++tally.screen_frames[id];
              open_screens += " " + std::to_string(id);
            }
          // A picture never holds a point that is not a number.
          if (tally.bad_quads < 5)
            for (const platform::hgeQuad& q : hge->last_frame_quads())
              if (!IsFinite(q)) {
                ++tally.bad_quads;
                ADD_FAILURE() << "frame " << tally.frames << ": a quad drawn at (" << q.v[0].x
                              << ", " << q.v[0].y << ") with texture " << q.tex
                              << "; open screens:" << open_screens;
                break;
              }
          if (has_hidden_places && !player.OnTour() && IsScreenOpen(ScreenId::MainMenu) &&
              !_A2_MAINMENU::blocked && !IsTransitionRunning() && player.Chance(1.0 / 1500.0))
            player.QueueClicks(hidden_places);
          // The options window from the menu's button, and the credits from the window's.
          if (!player.OnTour() && IsScreenOpen(ScreenId::MainMenu) && !_A2_MAINMENU::blocked &&
              !IsTransitionRunning() && player.Chance(1.0 / 1200.0))
            player.QueueClicks({{214.0f, 564.0f}});
          if (!player.OnTour() && IsScreenOpen(ScreenId::Options) && !_A5_OPTIONS::blocked &&
              player.Chance(1.0 / 500.0))
            player.QueueClicks({{402.0f, 498.0f}});
          // The map HUD is still a stand-in without its play button: the player goes into a
          // level as that button would, so that closes are asked and refused there too.
          if (IsScreenOpen(ScreenId::MapHud) && !IsTransitionRunning() &&
              player.Chance(1.0 / 600.0)) {
            StartTransition(TransitionId::MapToLevel);
            ArmLevelSnapshot();
          }
          bool close = player.Step(hge, static_cast<int>(tally.frames));
          // Nor is there a level to play yet: the player soon asks to close the window there.
          if (IsScreenOpen(ScreenId::Level) && player.Chance(1.0 / 300.0)) close = true;
          if (close) {
            hge->RequestClose();
            close_pending = true;
          }
        },
        static_cast<int>(target - frames_before) + 10);
    watchdog.Beat(session, tally.frames);
    if (!budget_spent) ++(close_pending ? tally.closes_accepted : tally.quits);
    last_settings = qelt_engine::EngineSettings;
    game.Stop();
    tally.last_rss_kb = RssKb();
    if (session == 0) tally.first_rss_kb = tally.last_rss_kb;
    watchdog.Beat(session, tally.frames);
    CollectErrors(game, &tally, session);
    if (HasFatalFailure() || tally.unexpected_errors.size() > 20) break;
  }

  const double minutes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() / 60.0;
  std::string screens;
  for (const auto& [id, frames] : tally.screen_frames)
    screens += " " + std::to_string(id) + ":" + std::to_string(frames);
  std::printf(
      "soak: %ld frames in %d sessions (%d closes accepted, %d refused, %d quits from the game) "
      "in %.1f min; resident %ld MB after the first session, %ld MB after the last; frames "
      "per open screen:%s\n",
      tally.frames, tally.sessions, tally.closes_accepted, tally.closes_refused, tally.quits,
      minutes, tally.first_rss_kb / 1024, tally.last_rss_kb / 1024, screens.c_str());
  if (HasFailure())
    std::printf("soak: the random player's last actions:\n%s", player.Recent().c_str());
  ASSERT_FALSE(HasFatalFailure());

  // The files of the last session, and a later start on them.
  watchdog.Beat(tally.sessions, tally.frames);
  ASSERT_TRUE(game.Restart());
  game.hge()->SetFrameDelta(1.0f / 60.0f);
  EXPECT_TRUE(IsActivePlayerNamed());
  EXPECT_TRUE(ReachMainMenu(game, 3000, [&] { watchdog.Beat(tally.sessions, tally.frames); }));
  ExpectSavedFilesLoadBack(game, last_settings);
  game.Stop();
  CollectErrors(game, &tally, tally.sessions);
}

}  // namespace
}  // namespace tolvarin
