// The townspeople on the default data: a player's map brings its present townspeople, who move
// by their quests and are drawn in the rows of their y behind the main menu; on the map a
// walker's name fades in under the pointer and a click is logged and answered; a standing
// build_house1 brings its newcomers and sends its builders off; a long run on the map logs no
// error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/buildings.h"
#include "game/city/city_map.h"
#include "game/menus/logo_loading.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/story/save_points.h"
#include "game/story/townspeople.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"
#include "tests/support/new_player_road.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

// The game started, and the transition to the main menu run to its end.
void StartToTheOpenMenu(GameHarness& game) {
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(qelt_test::ToTheOpenMenu(game));
}

int IndexOfMan(const std::string& name) {
  for (int i = 0; i < _M_MAN_LIST::Count(); ++i)
    if (_M_MAN_LIST::At(i).name == name) return i;
  return -1;
}

TEST(Townspeople, APlayersMapBringsItsPresentTownspeopleWhoMove) {
  GameHarness game;
  StartToTheOpenMenu(game);
  ASSERT_GE(_M_MAN_LIST::Count(), 20);
  std::vector<float> x0, y0;
  int present = 0;
  for (int i = 0; i < _M_MAN_LIST::Count(); ++i) {
    const _M_MAN& man = _M_MAN_LIST::At(i);
    if (man.exists) ++present;
    EXPECT_TRUE(man.questRunning || !man.exists) << man.name;
    x0.push_back(man.x);
    y0.push_back(man.y);
  }
  EXPECT_GT(present, 5);
  game.Frames(3000);
  int moved = 0;
  for (int i = 0; i < _M_MAN_LIST::Count(); ++i) {
    const _M_MAN& man = _M_MAN_LIST::At(i);
    if (man.exists && (man.x != x0[i] || man.y != y0[i])) ++moved;
  }
  EXPECT_GT(moved, 0) << "the present townspeople walk behind the main menu";
}

// The index of the last frame's first quad of a 32 x 40 figure standing at (x, y); -1 if none.
int BodyQuadAt(const std::vector<platform::hgeQuad>& quads, float x, float y) {
  for (std::size_t i = 0; i < quads.size(); ++i) {
    float x0 = quads[i].v[0].x, x1 = x0, y0 = quads[i].v[0].y, y1 = y0;
    for (const platform::hgeVertex& v : quads[i].v) {
      x0 = std::min(x0, v.x);
      x1 = std::max(x1, v.x);
      y0 = std::min(y0, v.y);
      y1 = std::max(y1, v.y);
    }
    if (std::abs(x1 - x0 - 32) < 0.5f && std::abs(y1 - y0 - 40) < 0.5f &&
        std::abs((x0 + x1) / 2 - x) < 0.6f && std::abs(y1 - y) < 0.6f)
      return static_cast<int>(i);
  }
  return -1;
}

TEST(Townspeople, TheMapBehindTheMenuDrawsItsTownspeopleInTheRowsOfTheirY) {
  GameHarness game;
  StartToTheOpenMenu(game);
  ASSERT_TRUE(IsScreenOpen(ScreenId::MainMenu));
  game.Frames(600);
  const std::vector<platform::hgeQuad>& quads = game.hge()->last_frame_quads();
  struct Drawn {
    std::string name;
    int row;
    int quad;
  };
  std::vector<Drawn> drawn;
  for (int i = 0; i < _M_MAN_LIST::Count(); ++i) {
    const _M_MAN& man = _M_MAN_LIST::At(i);
    if (!man.exists || man.actionType == QuestActionType::kNoDraw) continue;
    const int quad = BodyQuadAt(quads, man.x, man.y);
    EXPECT_GE(quad, 0) << man.name << " is drawn where it stands";
    drawn.push_back({man.name, static_cast<int>(man.y), quad});
  }
  ASSERT_GT(drawn.size(), 5u);
  for (const Drawn& a : drawn) {
    for (const Drawn& b : drawn) {
      if (a.row < b.row && a.quad >= 0 && b.quad >= 0) {
        EXPECT_LT(a.quad, b.quad) << a.name << " stands behind " << b.name;
      }
    }
  }
}

void ToTheMap(GameHarness& game) {
  StartTransition(TransitionId::MenuToMap);
  for (int frame = 0; frame < 1000 && (!IsScreenOpen(ScreenId::MapHud) || IsTransitionRunning());
       ++frame)
    game.Frames(1);
  ASSERT_TRUE(IsScreenOpen(ScreenId::MapHud));
  ASSERT_TRUE(_M_MAIN.enabled);
}

bool Hoverable(const _M_MAN& man) {
  return man.exists && !man.free && man.type.rfind("man_", 0) == 0 && !man.speech.open &&
         man.actionType != QuestActionType::kNoDraw && man.actionType != QuestActionType::kDText;
}

TEST(Townspeople, OnTheMapAWalkersNameFadesInAndAClickIsLoggedAndAnswered) {
  GameHarness game;
  game.SetDebugFlag("is_gamelog", true);
  game.SkipTutorialReel();
  StartToTheOpenMenu(game);
  ToTheMap(game);
  int chosen = -1;
  for (int i = 0; i < _M_MAN_LIST::Count() && chosen < 0; ++i)
    if (Hoverable(_M_MAN_LIST::At(i))) chosen = i;
  ASSERT_GE(chosen, 0);
  const _M_MAN& man = _M_MAN_LIST::At(chosen);
  // The pointer follows the townsperson, a little above its feet.
  int frames = 0;
  for (; frames < 2000 && !man.hover.textVisible; ++frames) {
    game.hge()->MoveMouse(man.x, man.y - 15);
    game.Frames(1);
  }
  ASSERT_TRUE(man.hover.textVisible) << man.name;
  for (int i = 0; i < 600 && !Hoverable(man); ++i) game.Frames(1);
  ASSERT_TRUE(Hoverable(man));
  game.hge()->MoveMouse(man.x, man.y - 15);
  game.hge()->Click();
  game.Frames(1);
  game.hge()->MoveMouse(man.x, man.y - 15);
  game.hge()->KeyUp(platform::HGEK_LBUTTON);
  game.Frames(1);
  EXPECT_TRUE(man.speech.open) << "a remark";
  const std::string name = man.displayName;
  game.CloseWindow();
  EXPECT_NE(game.ReadUser("gameplay.log").find("+++ CLICK MAN: name = " + name + " +++"),
            std::string::npos);
}

// Follows the townsperson with the pointer until it is under it, then clicks on it.
void ClickOn(GameHarness& game, const _M_MAN& man) {
  for (int i = 0; i < 2000 && !(Hoverable(man) && man.hover.hovering); ++i) {
    game.hge()->MoveMouse(man.x, man.y - 15);
    game.Frames(1);
  }
  ASSERT_TRUE(Hoverable(man) && man.hover.hovering) << man.name;
  game.hge()->MoveMouse(man.x, man.y - 15);
  game.hge()->Click();
  game.Frames(1);
  game.hge()->MoveMouse(man.x, man.y - 15);
  game.hge()->KeyUp(platform::HGEK_LBUTTON);
  game.Frames(1);
}

// A quad of the size of a speech window's panel (any size, any corner) in the last frame.
bool DrawsAWindow(GameHarness& game) {
  for (const platform::hgeQuad& q : game.hge()->last_frame_quads()) {
    float x0 = q.v[0].x, x1 = x0, y0 = q.v[0].y, y1 = y0;
    for (const platform::hgeVertex& v : q.v) {
      x0 = std::min(x0, v.x);
      x1 = std::max(x1, v.x);
      y0 = std::min(y0, v.y);
      y1 = std::max(y1, v.y);
    }
    for (const int w : {260, 300, 340})
      for (const int h : {60, 104, 148})
        if ((std::abs(x1 - x0 - w - 14) < 0.5f && std::abs(y1 - y0 - h) < 0.5f) ||
            (std::abs(x1 - x0 - w) < 0.5f && std::abs(y1 - y0 - h - 14) < 0.5f))
          return true;
  }
  return false;
}

TEST(Townspeople, AClickedTownspersonSaysItsRemarkInAWindowThatAnothersClickCloses) {
  GameHarness game;
  game.SkipTutorialReel();
  StartToTheOpenMenu(game);
  ToTheMap(game);
  std::vector<int> talkers;
  for (int i = 0; i < _M_MAN_LIST::Count(); ++i) {
    const _M_MAN& man = _M_MAN_LIST::At(i);
    // Those who always say a remark, far enough apart not to stand under each other's pointer.
    if (!Hoverable(man) || man.noSicon > 0) continue;
    if (talkers.empty() || std::abs(man.x - _M_MAN_LIST::At(talkers[0]).x) > 80)
      talkers.push_back(i);
  }
  ASSERT_GE(talkers.size(), 2u);
  const _M_MAN& first = _M_MAN_LIST::At(talkers[0]);
  const _M_MAN& second = _M_MAN_LIST::At(talkers[1]);

  ClickOn(game, first);
  ASSERT_TRUE(first.speech.open) << first.name;
  EXPECT_EQ(first.speech.kind, "dtext");
  EXPECT_FALSE(first.speech.text.empty()) << "every remark id has its text";
  const auto* text =
      dynamic_cast<const qelt_engine::TextNode*>(first.speech.texts[first.speech.slot].get());
  ASSERT_NE(text, nullptr);
  EXPECT_GT(text->GetLetterCount(), 0) << "the remark is laid out in the window";
  game.Frames(10);
  EXPECT_TRUE(DrawsAWindow(game));

  ClickOn(game, second);
  EXPECT_TRUE(second.speech.open) << second.name;
  EXPECT_FALSE(first.speech.open) << "another's click closes the first window";
  EXPECT_EQ(second.speech.displayTime, 3000) << "a remark stays for man_click_mode_time";
}

TEST(Townspeople, OnTheMapAFewTownspeopleShowTheTownsMoodOverTheirHeads) {
  GameHarness game;
  game.SkipTutorialReel();
  StartToTheOpenMenu(game);
  ToTheMap(game);
  int most = 0;
  for (int frame = 0; frame < 1500; ++frame) {
    game.Frames(1);
    most = std::max(most, _M_MAN_LIST::CountIconsShown());
    ASSERT_LE(_M_MAN_LIST::CountIconsShown(), 3) << "icons.maxi of the default status";
  }
  EXPECT_GT(most, 0) << "in 25 seconds on the map";
}

TEST(Townspeople, AQuestsLinesShowOneAfterTheOtherEachForItsDisplayTime) {
  GameHarness game;
  game.SkipTutorialReel();
  StartToTheOpenMenu(game);
  ToTheMap(game);
  const int elder = IndexOfMan("man_elder_1");
  ASSERT_GE(elder, 0);
  const _M_MAN& man = _M_MAN_LIST::At(elder);
  ASSERT_TRUE(man.exists);
  // The greeting again: a priority quest starts at once.
  _M_MAN_LIST::AddQuest("man_elder_1", "q_greet", 101);
  _M_MAN_LIST::RestartQuest("man_elder_1");
  ASSERT_TRUE(man.speech.open);
  EXPECT_EQ(man.speech.kind, "full");
  EXPECT_EQ(man.speech.text, "Welcome, builder!");
  EXPECT_EQ(man.speech.displayTime, 2500) << "a short line: def_edip_dtext_time_min";
  EXPECT_EQ(man.speech.titleNode, "nt_m_man_swin_title") << "a quest line names its speaker";

  int ms = 0;
  for (; man.speech.text == "Welcome, builder!" && ms < 5000; ms += 16) game.Frames(1);
  EXPECT_EQ(man.speech.text, "The city waits for you.");
  EXPECT_TRUE(man.speech.open);
  EXPECT_GT(ms, 2500);
  EXPECT_LE(ms, 2500 + 32);
  // A newer word over its window may close it sooner (the guide speaks near the elder): the line
  // still lasts its time, and its end ends the quest.
  for (ms = 0; man.questName == "q_greet" && ms < 5000; ms += 16) game.Frames(1);
  EXPECT_NE(man.questName, "q_greet");
  EXPECT_FALSE(man.speech.open) << "the last line closes the window";
  EXPECT_GT(ms, 2500);
  EXPECT_LE(ms, 2500 + 32);
}

TEST(Townspeople, AStandingHouseBringsItsNewcomers) {
  GameHarness game;
  StartToTheOpenMenu(game);
  const int child = IndexOfMan("man_child_1");
  const int builder = IndexOfMan("man_builder_1");
  ASSERT_GE(child, 0);
  ASSERT_GE(builder, 0);
  EXPECT_FALSE(_M_MAN_LIST::At(child).exists);
  EXPECT_TRUE(_M_MAN_LIST::At(builder).exists);

  CurrentProfile.is_map_build[static_cast<std::size_t>(_M_BUILD_LIST::IndexOf("build_house1"))] =
      true;
  _M_BUILD_LIST::ReloadAll();
  ApplySavePoint("build_house1");
  EXPECT_TRUE(_M_MAN_LIST::At(child).exists);
  EXPECT_FALSE(_M_MAN_LIST::At(builder).exists);
}

// A new player's map has no house yet: the townspeople chat, but never of new houses.
TEST(Townspeople, ANewPlayersTownspeopleSpeakOfNoHouseBeforeOneStands) {
  GameHarness game;
  ASSERT_NO_FATAL_FAILURE(qelt_test::NewPlayerToTheMap(game, "Nike"));
  ASSERT_FALSE(_M_BUILD_LIST::IsBuilt("build_house1"));
  std::vector<std::string> said;
  for (int i = 0; i < 7300; ++i) {
    // The pointer stirs, so that the HUD takes no rest for a wish to view the city.
    game.hge()->MoveMouse(600.0f + static_cast<float>(i % 2), 300.0f);
    game.Frames(1);
    for (int m = 0; m < _M_MAN_LIST::Count(); ++m) {
      const SpeechWindow& w = _M_MAN_LIST::At(m).speech;
      if (w.open && std::find(said.begin(), said.end(), w.text) == said.end())
        said.push_back(w.text);
    }
  }
  EXPECT_GE(said.size(), 2u) << "they chat";
  for (const std::string& text : said)
    EXPECT_EQ(text.find("new houses"), std::string::npos) << text;
}

TEST(Townspeople, ALongRunOnTheMapLogsNoErrorLine) {
  GameHarness game;
  StartToTheOpenMenu(game);
  game.Frames(20000);
  std::vector<std::string> errors;
  for (const std::string& line : game.ErrorLines())
    if (line.find("logo_4") == std::string::npos) errors.push_back(line);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace tolvarin
