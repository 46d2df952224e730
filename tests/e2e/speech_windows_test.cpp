// The speech windows of the townspeople and the guide as a new player meets them on the default
// data: never two on top of each other, one speaker's word closing another's, drawn over the
// buildings and the dust of a construction, and gone when the help, the shop's bubbles, the main
// menu or a dialog opens over them. A panel is seen in the quads drawn with the windows' pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/city/map_help.h"
#include "game/city/map_hud.h"
#include "game/city/shop.h"
#include "game/menus/main_menu.h"
#include "game/story/guide.h"
#include "game/story/speech_window_nodes.h"
#include "game/story/townspeople.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"
#include "tests/support/player_input.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

// A speech window's panel drawn in the last frame: its place, whether it has faded in whole, and
// its quad's index in the frame.
struct Panel {
  float x0, y0, x1, y1;
  bool whole;
  int quad;
};

// The quads of pictures whose texture is one of the names, by index in the last frame.
std::vector<int> QuadsWith(GameHarness& game, const std::vector<std::string>& textures) {
  std::vector<unsigned> handles;
  for (const std::string& name : textures) {
    const qelt_engine::TextureHandle t = qelt_engine::ResourceManager::FindTexture(name);
    if (t && t->GetHandle() != 0) handles.push_back(t->GetHandle());
  }
  std::vector<int> out;
  const std::vector<platform::hgeQuad>& quads = game.hge()->last_frame_quads();
  for (std::size_t i = 0; i < quads.size(); ++i)
    if (std::find(handles.begin(), handles.end(), quads[i].tex) != handles.end())
      out.push_back(static_cast<int>(i));
  return out;
}

bool IsSized(const platform::hgeQuad& q, float w, float h) {
  float x0 = q.v[0].x, x1 = x0, y0 = q.v[0].y, y1 = y0;
  for (const platform::hgeVertex& v : q.v) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return std::abs(x1 - x0 - w) < 0.5f && std::abs(y1 - y0 - h) < 0.5f;
}

std::vector<Panel> Panels(GameHarness& game) {
  std::vector<std::string> names;
  for (int n = 1; n <= 3; ++n)
    for (const char* corner : {"ul", "ur", "dr", "dl"})
      names.push_back("m_man_swin_s" + std::to_string(n) + "_" + corner);
  std::vector<Panel> out;
  for (const int i : QuadsWith(game, names)) {
    const platform::hgeQuad& q = game.hge()->last_frame_quads()[static_cast<std::size_t>(i)];
    Panel p{q.v[0].x, q.v[0].y, q.v[0].x, q.v[0].y, (q.v[0].col >> 24) == 0xFF, i};
    for (const platform::hgeVertex& v : q.v) {
      p.x0 = std::min(p.x0, v.x);
      p.x1 = std::max(p.x1, v.x);
      p.y0 = std::min(p.y0, v.y);
      p.y1 = std::max(p.y1, v.y);
    }
    out.push_back(p);
  }
  return out;
}

// Two panels faded in whole that overlap; an empty text when none do. A window fading out under
// the next one is no overlap: one of the two is then faint.
std::string Overlap(GameHarness& game) {
  const std::vector<Panel> panels = Panels(game);
  for (std::size_t a = 0; a < panels.size(); ++a)
    for (std::size_t b = a + 1; b < panels.size(); ++b) {
      const Panel& p = panels[a];
      const Panel& q = panels[b];
      if (p.whole && q.whole && p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1)
        return "panels at (" + std::to_string(p.x0) + ", " + std::to_string(p.y0) + ") and (" +
               std::to_string(q.x0) + ", " + std::to_string(q.y0) + ")";
    }
  return "";
}

// A frame with the pointer stirring where nobody stands, so that the HUD never takes a resting
// pointer for a wish to view the city.
void StirringFrame(GameHarness& game, int i) {
  game.hge()->MoveMouse(900.0f + static_cast<float>(i % 2), 200.0f);
  game.Frames(1);
}

// A new player's way to the map: the game started, the prompt clicked away, Play on the main menu,
// the HUD's panels settled. The tutorial's reels are left out (their windows would hold the map).
void ToTheMap(GameHarness& game) {
  ASSERT_NO_FATAL_FAILURE(qelt_test::StartToTheMenu(game));
  qelt_test::ClickAt(game, 214, 264);  // Play
  for (int i = 0; i < 1000 && (!IsScreenOpen(ScreenId::MapHud) || IsTransitionRunning()); ++i)
    game.Frames(1);
  ASSERT_TRUE(IsScreenOpen(ScreenId::MapHud));
  for (int i = 0; i < 100; ++i) StirringFrame(game, i);
  ASSERT_TRUE(_M_MAIN.enabled);
}

// A townsperson who says a remark when clicked and is under no window of its own.
bool Talks(const _M_MAN& man) {
  return man.exists && !man.free && man.type.rfind("man_", 0) == 0 && !man.speech.open &&
         man.noSicon <= 0 && man.actionType != QuestActionType::kNoDraw &&
         man.actionType != QuestActionType::kDText;
}

// Someone to click in the middle of the map, clear of the HUD and of the guide.
int FindTalker() {
  const EdipRecord& guide = _M_EDIP::Record();
  for (int i = 0; i < _M_MAN_LIST::Count(); ++i) {
    const _M_MAN& man = _M_MAN_LIST::At(i);
    if (Talks(man) && man.x > 300 && man.x < 800 && man.y > 250 && man.y < 620 &&
        std::abs(man.x - guide.x) > 60)
      return i;
  }
  return -1;
}

// The pointer follows the townsperson until it is under it, then clicks on it.
void ClickOn(GameHarness& game, const _M_MAN& man) {
  for (int i = 0; i < 2000 && !(Talks(man) && man.hover.hovering); ++i) {
    game.hge()->MoveMouse(man.x, man.y - 15);
    game.Frames(1);
  }
  ASSERT_TRUE(Talks(man) && man.hover.hovering) << man.name;
  game.hge()->MoveMouse(man.x, man.y - 15);
  game.hge()->Click();
  game.Frames(1);
  game.hge()->MoveMouse(man.x, man.y - 15);
  game.hge()->KeyUp(platform::HGEK_LBUTTON);
  game.Frames(1);
}

// A talker found within a few seconds, clicked, its remark shown.
void ClickATalker(GameHarness& game, int* index) {
  *index = FindTalker();
  for (int i = 0; i < 600 && *index < 0; ++i) {
    StirringFrame(game, i);
    *index = FindTalker();
  }
  ASSERT_GE(*index, 0);
  ASSERT_NO_FATAL_FAILURE(ClickOn(game, _M_MAN_LIST::At(*index)));
  ASSERT_TRUE(_M_MAN_LIST::At(*index).speech.open) << "a remark";
}

TEST(SpeechWindows, NoTwoWindowsOverlapBehindTheMenuNorOnANewPlayersMap) {
  GameHarness game;
  game.SkipTutorialReel();
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(qelt_test::LeaveTheLoading(game));
  // The guide's welcome, the elder's greeting and the chats at the square, behind the menu and
  // then for a minute on the map.
  int frames = 0;
  int shown = 0;
  for (; frames < 1000 && !qelt_test::IsMainMenuSettled(); ++frames) {
    game.Frames(1);
    ASSERT_EQ(Overlap(game), "") << "behind the menu, frame " << frames;
  }
  ASSERT_TRUE(qelt_test::IsMainMenuSettled());
  qelt_test::ClickAt(game, 214, 264);  // Play
  for (int i = 0; i < 4000; ++i) {
    StirringFrame(game, i);
    ++frames;
    ASSERT_EQ(Overlap(game), "") << "frame " << frames;
    if (Panels(game).size() > 1) ++shown;
  }
  EXPECT_TRUE(IsScreenOpen(ScreenId::MapHud));
  EXPECT_GT(shown, 0) << "windows were shown";
}

// The guide about to speak by himself: standing, his next action a line.
bool AboutToSpeak(const EdipRecord& g) {
  if (g.quest == nullptr || g.speech.open || g.actionType != QuestActionType::kStayAnimTime)
    return false;
  const std::size_t next = static_cast<std::size_t>(g.actionIndex);
  return next < g.quest->actions.size() && g.quest->actions[next].type == QuestActionType::kDText;
}

// A click on the map closes the remarks by itself: here the guide speaks of his own accord, far
// from the clicked townsperson.
TEST(SpeechWindows, TheGuidesWordClosesATownspersonsRemarkFarFromHim) {
  GameHarness game;
  game.SkipTutorialReel();
  ASSERT_NO_FATAL_FAILURE(ToTheMap(game));
  const EdipRecord& guide = _M_EDIP::Record();
  // Once he stands to speak, a townsperson on the right of the map is clicked.
  int talker = -1;
  for (int i = 0; i < 20000 && talker < 0; ++i) {
    StirringFrame(game, i);
    if (!AboutToSpeak(guide)) continue;
    for (int k = 0; k < _M_MAN_LIST::Count() && talker < 0; ++k) {
      const _M_MAN& man = _M_MAN_LIST::At(k);
      if (Talks(man) && man.x > 700 && man.y > 250 && man.y < 620) talker = k;
    }
  }
  ASSERT_GE(talker, 0);
  const _M_MAN& man = _M_MAN_LIST::At(talker);
  ASSERT_NO_FATAL_FAILURE(ClickOn(game, man));
  ASSERT_TRUE(man.speech.open) << "a remark";
  SpeechArea remark;
  int ms = 0;
  for (; ms < 2500 && !guide.speech.open; ms += 16) {
    SpeechWindowArea(man.speech, man.x, man.y, &remark);
    StirringFrame(game, ms);
  }
  ASSERT_TRUE(guide.speech.open) << "he speaks while the remark (3 s) is still up";
  EXPECT_FALSE(man.speech.open) << man.name << "'s remark closes under his word";
  SpeechArea his;
  ASSERT_TRUE(SpeechWindowArea(guide.speech, guide.x, guide.y, &his));
  EXPECT_FALSE(SpeechAreasOverlap(remark, his)) << "the windows lie apart";
}

// The townsperson of a remark whose window would meet the guide's: close to him, not under him.
int NearTheGuide() {
  const EdipRecord& guide = _M_EDIP::Record();
  for (int k = 0; k < _M_MAN_LIST::Count(); ++k) {
    const _M_MAN& man = _M_MAN_LIST::At(k);
    const float dx = std::abs(man.x - guide.x), dy = std::abs(man.y - guide.y);
    if (Talks(man) && dx > 60 && dx < 200 && dy < 40) return k;
  }
  return -1;
}

// A remark shown where the guide's window is closes his, though he says his quest's line.
TEST(SpeechWindows, ATownspersonsRemarkOverTheGuidesWordClosesIt) {
  GameHarness game;
  game.SkipTutorialReel();
  ASSERT_NO_FATAL_FAILURE(ToTheMap(game));
  const EdipRecord& guide = _M_EDIP::Record();
  // When a townsperson walks by him, the guide is clicked and answers.
  const auto clickable = [&] {
    return !guide.atHome && guide.actionType != QuestActionType::kNoDraw && !guide.speech.open;
  };
  int i = 0;
  for (; i < 40000 && !(clickable() && NearTheGuide() >= 0); ++i) StirringFrame(game, i);
  ASSERT_TRUE(clickable() && NearTheGuide() >= 0);
  const _M_MAN& man = _M_MAN_LIST::At(NearTheGuide());
  qelt_test::ClickAt(game, guide.x, guide.y - 15);
  for (i = 0; i < 60 && !guide.speech.open; ++i) game.Frames(1);
  ASSERT_TRUE(guide.speech.open) << "he answers";
  // He stands while he speaks.
  SpeechArea his;
  ASSERT_TRUE(SpeechWindowArea(guide.speech, guide.x, guide.y, &his));
  ASSERT_NO_FATAL_FAILURE(ClickOn(game, man));
  ASSERT_TRUE(man.speech.open) << "a remark";
  EXPECT_FALSE(guide.speech.open) << "his window closes under " << man.name << "'s";
  SpeechArea remark;
  ASSERT_TRUE(SpeechWindowArea(man.speech, man.x, man.y, &remark));
  EXPECT_TRUE(SpeechAreasOverlap(remark, his)) << "the windows meet";
  StirringFrame(game, 0);
  EXPECT_EQ(Overlap(game), "");
}

TEST(SpeechWindows, AreDrawnOverTheRisingHouseAndItsDust) {
  GameHarness game;
  game.SkipTutorialReel();
  ASSERT_NO_FATAL_FAILURE(ToTheMap(game));
  // The first house from the shop, as a new player buys it; the guide walks up and speaks of it.
  qelt_test::ClickAt(game, 352, 700);
  ASSERT_EQ(_A3_MAP::panelMode, 1);
  for (int i = 0; i < 300 && _A3_MAP::StateForTests().shopArriving; ++i) game.Frames(1);
  const qelt_engine::hgeVector at = a3_shop::ButtonForTests(0).mainNode->GetPosition();
  qelt_test::ClickAt(game, at.x, at.y);
  ASSERT_TRUE(_A3_MAP::buying);
  int together = 0;
  for (int i = 0; i < 1000 && _A3_MAP::buying; ++i) {
    game.Frames(1);
    const std::vector<Panel> panels = Panels(game);
    const std::vector<int> dust = QuadsWith(game, {"m_build_dust"});
    // The house on its site, not its icons on the shop's buttons.
    std::vector<int> house;
    for (const int q : QuadsWith(game, {"m_build_house1"}))
      if (IsSized(game.hge()->last_frame_quads()[static_cast<std::size_t>(q)], 96, 88))
        house.push_back(q);
    const bool shown =
        std::any_of(panels.begin(), panels.end(), [](const Panel& p) { return p.whole; });
    if (!shown || dust.empty()) continue;
    ++together;
    ASSERT_FALSE(house.empty()) << "the house rises";
    for (const Panel& p : panels) {
      ASSERT_GT(p.quad, dust.back()) << "a window under the dust, frame " << i;
      ASSERT_GT(p.quad, house.back()) << "a window under the house, frame " << i;
    }
  }
  EXPECT_FALSE(_A3_MAP::buying) << "the house stands";
  EXPECT_GT(together, 0) << "a window was shown while the dust rose";
}

TEST(SpeechWindows, CloseWhenTheHelpTheShopTheMenuOrADialogOpensOverThem) {
  GameHarness game;
  game.SkipTutorialReel();
  ASSERT_NO_FATAL_FAILURE(ToTheMap(game));

  // The HUD's help button.
  int talker = -1;
  ASSERT_NO_FATAL_FAILURE(ClickATalker(game, &talker));
  qelt_test::ClickAt(game, 118, 48);
  ASSERT_TRUE(IsScreenOpen(ScreenId::MenuOverlay));
  EXPECT_FALSE(_M_MAN_LIST::At(talker).speech.open) << "under the help";
  for (int i = 0; i < 300 && _A43_HELP::IsBusyForTests(); ++i) game.Frames(1);
  qelt_test::ClickAt(game, 512, 384);
  for (int i = 0; i < 300 && IsScreenOpen(ScreenId::MenuOverlay); ++i) game.Frames(1);
  ASSERT_FALSE(IsScreenOpen(ScreenId::MenuOverlay));
  for (int i = 0; i < 30; ++i) StirringFrame(game, i);

  // The shop's bubbles, then a click beside them closes the shop.
  ASSERT_NO_FATAL_FAILURE(ClickATalker(game, &talker));
  qelt_test::ClickAt(game, 352, 700);
  ASSERT_EQ(_A3_MAP::panelMode, 1);
  EXPECT_FALSE(_M_MAN_LIST::At(talker).speech.open) << "under the shop's bubbles";
  for (int i = 0; i < 300 && _A3_MAP::StateForTests().shopArriving; ++i) game.Frames(1);
  qelt_test::ClickAt(game, 900, 150);
  for (int i = 0; i < 300 && _A3_MAP::panelMode != 0; ++i) game.Frames(1);
  ASSERT_EQ(_A3_MAP::panelMode, 0);
  for (int i = 0; i < 100; ++i) StirringFrame(game, i);

  // Esc: back to the main menu.
  ASSERT_NO_FATAL_FAILURE(ClickATalker(game, &talker));
  qelt_test::Press(game, platform::HGEK_ESCAPE);
  for (int i = 0; i < 300 && !IsScreenOpen(ScreenId::MainMenu); ++i) game.Frames(1);
  ASSERT_TRUE(IsScreenOpen(ScreenId::MainMenu));
  EXPECT_FALSE(_M_MAN_LIST::At(talker).speech.open) << "under the main menu";

  // Behind the menu the guide speaks; Options opens over his word.
  qelt_test::WaitForTheMenu(game);
  const EdipRecord& guide = _M_EDIP::Record();
  for (int i = 0; i < 3000 && !guide.speech.open; ++i) game.Frames(1);
  ASSERT_TRUE(guide.speech.open);
  qelt_test::ClickAt(game, 214, 564);  // Options
  ASSERT_TRUE(IsScreenOpen(ScreenId::Options));
  EXPECT_FALSE(guide.speech.open) << "under the options window";
}

}  // namespace
}  // namespace tolvarin
