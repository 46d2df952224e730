// A fixture for the player windows in the running game on the default data: the main menu open
// over the city map, players made with their own profile files, and the places of the windows'
// buttons on the screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/players/player_list_window.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/ui/dialog.h"
#include "tests/support/screen_test.h"

namespace tolvarin_test {

// The list's buttons, on the window centred on the screen.
struct Place {
  float x, y;
};
inline Place SlotPlace(int index) {
  return {index % 2 == 0 ? 382.0f : 642.0f, 268.0f + 68.0f * static_cast<float>(index / 2)};
}
constexpr Place kAddPlace{322, 488}, kRenamePlace{512, 488}, kDeletePlace{702, 488};
constexpr Place kOkPlace{412, 568}, kCancelPlace{612, 568};
// The small windows' two buttons, and their one button.
constexpr Place kSmallYes{416, 450}, kSmallNo{608, 450}, kSmallOne{512, 458};

// The name a slot button of the list shows (ASCII names only).
inline std::string SlotText(int index) {
  const auto& button =
      tolvarin::_A9_PLAYERS::WindowForTests().slots[static_cast<std::size_t>(index)];
  if (!button || !button->GetNormalText()) return "?";
  std::string out;
  for (const wchar_t c : button->GetNormalText()->GetText()) out += static_cast<char>(c);
  return out;
}

class PlayersTest : public GameScreenTest {
 protected:
  void SetUp() override {
    game_.SetDebugFlag("is_gamelog", true);
    StartGame();
    for (int i = 0; i < 200 && tolvarin::IsTransitionRunning(); ++i) Frames(1);
    ASSERT_FALSE(tolvarin::IsTransitionRunning());
    tolvarin::_A13_INTRO::Close();
    tolvarin::_M_MAIN.Open();
    tolvarin::_A2_MAINMENU::Open(13);
    for (int i = 0; i < 200 && tolvarin::IsTransitionRunning(); ++i) Frames(1);
  }
  void TearDown() override { tolvarin::CallLog::ResetForTests(); }

  // Live entries 0.. with these names and slots, each with a profile file of its own whose gold
  // is 1000 + the entry's index and uin 100 + it; the first one active and loaded.
  void MakePlayers(const std::vector<std::string>& names, std::vector<int> slots = {}) {
    using namespace tolvarin;
    ProfileList = ProfileListRecord();
    for (std::size_t i = 0; i < names.size(); ++i) {
      const int e = static_cast<int>(i);
      ProfileList.is_live[i] = true;
      ProfileList.name[i] = names[i];
      ProfileList.slot[i] = i < slots.size() ? slots[i] : e;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      ProfileList.active_num = static_cast<int>(i);
      ResetProfile(true);
      CurrentProfile.uin = 100 + static_cast<int>(i);
      CurrentProfile.gold = 1000 + static_cast<int>(i);
      SaveProfile();
    }
    ProfileList.next_uin = 200;
    ProfileList.active_num = 0;
    ResetProfile(true);
    ASSERT_TRUE(LoadProfile());
  }

  void ClickOn(Place p) { ClickAt(p.x, p.y); }
  void Settle(const tolvarin::DialogWindow& w) {
    for (int i = 0; i < 100 && w.IsBusy(); ++i) Frames(1);
    EXPECT_FALSE(w.IsBusy());
  }
  void OpenList() {
    tolvarin::_A2_MAINMENU::OnChange();
    Settle(tolvarin::_A9_PLAYERS::WindowForTests());
  }
  int ShadowQuads() const { return static_cast<int>(QuadsOf("windows_shadow").size()); }
  int GameLogLines(const std::string& text) const {
    const std::string log = game_.ReadUser("gameplay.log");
    int n = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }
};

}  // namespace tolvarin_test
