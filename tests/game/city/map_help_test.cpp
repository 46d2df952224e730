// The map help overlay in the running game on the default data: clicks during its appearance, the
// HUD and the map held until its disappearance ends, the blocks it chooses, what it leaves alone,
// and an effect the data lacks.
#include "game/city/map_help.h"

#include <gtest/gtest.h>

#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/city/map_hud.h"
#include "game/menus/logo_loading.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "tests/support/screen_test.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

// The help button with the HUD's panels shown; a place over the map.
constexpr float kHelpX = 118, kHelpY = 48, kMapX = 620, kMapY = 400;

// Nothing is open until a test calls Start, so a test that changes the game's data has to write it
// before that call.
class MapHelpTest : public tolvarin_test::GameScreenTest {
 protected:
  // Runs the startup transition out, for at most 300 frames, and parks the pointer over the map
  // before the HUD opens. The 80 frames afterwards bring the panels to the places that kHelpX and
  // kHelpY assume.
  void Start() {
    StartGame();
    for (int i = 0; i < 300 && IsTransitionRunning(); ++i) Frames(1);
    _A13_INTRO::Close();
    hge_->MoveMouse(kMapX, kMapY);
    _M_MAIN.Open();
    _A3_MAP::Open();
    Frames(80);
  }
  // Rounds up to whole 16 ms frames: 600 gives 38 frames, 608 ms.
  void Wait(int ms) {
    for (int t = 0; t < ms; t += 16) Frames(1);
  }
  // Moves off the help button first, so the release lands on the map.
  void Click() {
    hge_->MoveMouse(kMapX, kMapY);
    Release(platform::HGEK_LBUTTON);
  }
};

TEST_F(MapHelpTest, TheHelpButtonOpensItAndAClickAfterItsAppearanceClosesIt) {
  Start();
  ClickAt(kHelpX, kHelpY);
  ASSERT_TRUE(IsScreenOpen(ScreenId::MenuOverlay));
  EXPECT_TRUE(_A3_MAP::suspended);
  EXPECT_FALSE(_M_MAIN.IsEnabled());
  // No Wait stands before this click, so the appearance is still running.
  Click();
  EXPECT_TRUE(IsScreenOpen(ScreenId::MenuOverlay)) << "a click during the appearance does nothing";
  EXPECT_TRUE(_A43_HELP::IsBusyForTests());
  Wait(600);
  EXPECT_FALSE(_A43_HELP::IsBusyForTests());
  Click();
  EXPECT_TRUE(_A43_HELP::IsBusyForTests()) << "closing";
  EXPECT_TRUE(_A3_MAP::suspended) << "the HUD waits for the disappearance";
  EXPECT_FALSE(_M_MAIN.IsEnabled());
  // The screen, the HUD's hold and the map's switch are released together, once the disappearance
  // has run.
  Wait(600);
  EXPECT_FALSE(IsScreenOpen(ScreenId::MenuOverlay));
  EXPECT_FALSE(_A3_MAP::suspended);
  EXPECT_TRUE(_M_MAIN.IsEnabled());
}

TEST_F(MapHelpTest, EscClosesItToo) {
  Start();
  _A43_HELP::Open();
  Wait(600);
  Release(platform::HGEK_ESCAPE);
  Wait(600);
  EXPECT_FALSE(IsScreenOpen(ScreenId::MenuOverlay));
  EXPECT_TRUE(IsScreenOpen(ScreenId::MapHud)) << "Esc was the help's, not the HUD's";
  // Had the HUD seen the same Esc, its transition to the main menu would be running now.
  EXPECT_FALSE(IsTransitionRunning());
}

TEST_F(MapHelpTest, TheFirstAndTheFifthBlockFollowTheChapterTheDisasterAndTheBuyStrip) {
  Start();
  struct Case {
    int chapter;
    bool danger, withheld;
    const char* first;
    const char* fifth;  // "" for the node "empty"
  };
  // The first block changes from chapter 7 on or during a disaster, and the fifth depends on the
  // withheld strip alone. Chapters 6 and 7 are the two sides of the limit.
  const Case cases[] = {
      {0, false, false, "a43_text_1", "a43_text_5"},
      {6, false, false, "a43_text_1", "a43_text_5"},
      {7, false, false, "a43_text_11", "a43_text_5"},
      {2, true, false, "a43_text_11", "a43_text_5"},
      {2, false, true, "a43_text_1", ""},
      {7, true, true, "a43_text_11", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chapter) + (c.danger ? " danger" : "") +
                 (c.withheld ? " withheld" : ""));
    // No frame runs between these writes and the checks. The HUD's update sets danger from the
    // real disaster state and would overwrite the case.
    CurrentProfile.chapter = c.chapter;
    _A3_MAP::danger = c.danger;
    _A3_MAP::buyWithheld = c.withheld;
    _A43_HELP::Open();
    const _A43_HELP::HelpNodes& n = _A43_HELP::NodesForTests();
    EXPECT_EQ(n.blocks[0]->GetId(), c.first);
    EXPECT_EQ(n.blocks[1]->GetId(), "a43_text_2");
    EXPECT_EQ(n.blocks[4]->GetId(), c.fifth);
    // Closes without the disappearance, so the next case can open at once.
    CloseScreen(ScreenId::MenuOverlay);
  }
}

TEST_F(MapHelpTest, ItLeavesTheHudsPanelsTheDimAndTheSoundsAlone) {
  Start();
  const _A3_MAP::HudNodes& hud = _A3_MAP::NodesForTests();
  const qelt_engine::hgeVector menu = hud.menuMain->GetPosition();
  // Lowered beforehand, so a raised flag at the end could come only from the help.
  ModalFlag = false;
  const int sounds = Plays(".wav");
  _A43_HELP::Open();
  Wait(600);
  EXPECT_FALSE(ModalFlag);
  EXPECT_EQ(Plays(".wav"), sounds);
  EXPECT_EQ(hud.menuMain->GetPosition().x, menu.x);
  EXPECT_EQ(hud.menuMain->GetPosition().y, menu.y);
  // Shows that the overlay was really drawn; otherwise the unchanged values above would prove
  // nothing.
  EXPECT_FALSE(QuadsOf("a43_parchment").empty());
}

TEST_F(MapHelpTest, AScreenWhoseEffectsTheDataLacksStillOpensAndCloses) {
  // The nil lines are appended so that they run after the table is filled, and written before
  // Start so that the game loads them.
  game_.WriteData("engine/a2_mainmenu.lua", GameHarness::DefaultData("engine/a2_mainmenu.lua") +
                                                "\nFX['a43_app'] = nil\nFX['a43_dis'] = nil\n");
  Start();
  _A43_HELP::Open();
  Frames(2);
  // With no effect to wait for, the screen takes a click after two frames instead of the 600 ms
  // the other tests allow.
  EXPECT_FALSE(_A43_HELP::IsBusyForTests());
  Click();
  Frames(2);
  EXPECT_FALSE(IsScreenOpen(ScreenId::MenuOverlay));
  EXPECT_FALSE(_A3_MAP::suspended);
}

}  // namespace
}  // namespace tolvarin
