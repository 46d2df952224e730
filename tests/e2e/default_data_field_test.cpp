// The default data of a level's field on the headless back end: every node, effect and sound the
// field and the level scene name is there and draws, the outline's sides sit on the cell's edges,
// the effects end as the field expects (shown or gone), and every background the levels use has
// its file, its border colour and its picture.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/sound/qelt_sound.h"
#include "tests/support/default_data_engine.h"

namespace qelt_engine {
namespace {

const char* const kSides[] = {"u", "u_r", "d_r", "d", "d_l", "u_l"};
constexpr float kPi = 3.14159265f;

class DefaultDataFieldTest : public qelt_test::DefaultDataEngineTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartEngine());
    ResourceManager::LoadGroup("100");
    hge_->ClearLogLines();
  }
  void TearDown() override {
    ResourceManager::UnloadGroup("100");
    DefaultDataEngineTest::TearDown();
  }

  int ProblemLines() const { return CountLines({"| Error", "| Critical", "| Warning"}, true); }

  // One frame of the engine's clock (nothing else is shown), then the node stepped by it and drawn.
  std::vector<platform::hgeQuad> Draw(const NodeHandle& node) const {
    hge_->StepFrame();
    hge_->Gfx_BeginScene(0);
    UpdateAndDrawTree(node);
    hge_->Gfx_EndScene();
    return hge_->last_frame_quads();
  }

  static NodeHandle Load(const std::string& name) {
    return NodeFactory::Instance().LoadNamedNode(name);
  }

  static float CentreX(const platform::hgeQuad& q) {
    return (q.v[0].x + q.v[1].x + q.v[2].x + q.v[3].x) / 4;
  }
  static float CentreY(const platform::hgeQuad& q) {
    return (q.v[0].y + q.v[1].y + q.v[2].y + q.v[3].y) / 4;
  }
  static float EdgeLength(const platform::hgeQuad& q, int a, int b) {
    return std::hypot(q.v[b].x - q.v[a].x, q.v[b].y - q.v[a].y);
  }
  static int Alpha(const platform::hgeQuad& q) { return int(q.v[0].col >> 24); }
};

std::vector<std::string> Numbered(const std::string& prefix, int first, int last) {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// Picture nodes and the size they draw at, centred on their position.
TEST_F(DefaultDataFieldTest, EveryFieldPictureDrawsCentredAtItsSize) {
  struct Group {
    std::vector<std::string> names;
    float width, height;
  };
  const std::vector<Group> groups = {
      {Numbered("tile_", 0, 3), 72, 62},
      {{"videlenniy", "videlen_bomboyy"}, 72, 62},
      {Numbered("element_0_", 0, 7), 56, 48},
      {{"moneta", "time"}, 48, 48},
      {{"moneta_sv"}, 56, 48},
      {Numbered("port_zakrit_", 1, 3), 56, 48},
      {Numbered("port_otkrit_", 1, 3), 56, 48},
      {Numbered("port_vihod_", 1, 3), 56, 48},
  };
  std::set<platform::HTEXTURE> textures;
  for (const Group& group : groups)
    for (const std::string& name : group.names) {
      SCOPED_TRACE(name);
      const NodeHandle node = Load(name);
      ASSERT_EQ(node->GetType(), 1);
      node->SetPosition(300, 200, true);
      const std::vector<platform::hgeQuad> quads = Draw(node);
      ASSERT_EQ(quads.size(), 1u);
      const platform::hgeQuad& q = quads[0];
      EXPECT_NE(q.tex, 0u);
      textures.insert(q.tex);
      EXPECT_FLOAT_EQ(q.v[2].x - q.v[0].x, group.width);
      EXPECT_FLOAT_EQ(q.v[2].y - q.v[0].y, group.height);
      EXPECT_FLOAT_EQ(CentreX(q), 300);
      EXPECT_FLOAT_EQ(CentreY(q), 200);
      EXPECT_EQ(Alpha(q), 255);
    }
  // One picture each: no two names share a texture by mistake.
  EXPECT_EQ(textures.size(), 26u);
  EXPECT_EQ(ProblemLines(), 0);
}

// As the field builds a side: the variant as the child of the side's node, placed at the cell's
// centre and tinted. The edge lies 31 pixels out, across the side's direction, 44 pixels long.
TEST_F(DefaultDataFieldTest, OutlineSidesLieAlongTheCellsEdgesAndTakeTheTint) {
  for (int d = 0; d < 6; ++d)
    for (int variant = 1; variant <= 3; ++variant) {
      const std::string side = kSides[d];
      SCOPED_TRACE(side + " " + std::to_string(variant));
      const NodeHandle border = Load("border_" + side);
      const NodeHandle edge = Load("border2_" + side + "_" + std::to_string(variant));
      EXPECT_EQ(border->GetType(), 0);
      border->AddChild(edge, false);
      border->SetPosition(400, 300, true);
      edge->SetColor(0.5f, 0.25f, 1.0f, 1.0f);
      const std::vector<platform::hgeQuad> quads = Draw(border);
      ASSERT_EQ(quads.size(), 1u);
      const platform::hgeQuad& q = quads[0];
      const float angle = d * kPi / 3;
      EXPECT_NEAR(CentreX(q), 400 + 31 * std::sin(angle), 0.01f);
      EXPECT_NEAR(CentreY(q), 300 - 31 * std::cos(angle), 0.01f);
      EXPECT_NEAR(EdgeLength(q, 0, 1), 44, 0.01f);
      EXPECT_NEAR(EdgeLength(q, 1, 2), 10, 0.01f);
      // Along the edge: square to the line from the centre to the side's middle.
      const float ex = q.v[1].x - q.v[0].x, ey = q.v[1].y - q.v[0].y;
      EXPECT_NEAR(ex * std::sin(angle) - ey * std::cos(angle), 0, 0.01f);
      EXPECT_EQ(q.v[0].col & 0xFFFFFFu, 0x7F3FFFu) << std::hex << q.v[0].col;
    }
  EXPECT_EQ(ProblemLines(), 0);
}

// Each effect ends within a second, where the field needs it: appeared and shown cells opaque at
// their size, vanished and hidden ones transparent. "nofx" holds a node as it is for good;
// "noalpha" ends at once with the node invisible.
TEST_F(DefaultDataFieldTest, FieldEffectsEndShownOrGone) {
  struct Case {
    const char* fx;
    bool finishes;
    int end_alpha;
  };
  const Case cases[] = {
      {"Poyavlenie", true, 255}, {"Poyavl_Show", true, 255},     {"Poyavl_LevelFailed", true, 0},
      {"Poyavl_Hide", true, 0},  {"ugasanie_bordyura", true, 0}, {"nofx", false, 255},
      {"noalpha", true, 0},
  };
  hge_->SetFrameDelta(0.02f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fx);
    const NodeHandle node = Load("tile_1");
    node->SetPosition(200, 150, true);
    node->StartFx(c.fx);
    ASSERT_TRUE(node->GetFx());
    std::vector<platform::hgeQuad> quads;
    for (int frame = 0; frame < 50; ++frame) quads = Draw(node);
    EXPECT_EQ(node->GetFx()->IsFinished(), c.finishes);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(Alpha(quads[0]), c.end_alpha);
    // In place: no effect moves the cell.
    EXPECT_FLOAT_EQ(CentreX(quads[0]), 200);
    EXPECT_FLOAT_EQ(CentreY(quads[0]), 150);
    if (c.end_alpha == 255) {
      EXPECT_FLOAT_EQ(quads[0].v[2].x - quads[0].v[0].x, 72);
    }
  }
  EXPECT_EQ(ProblemLines(), 0);
}

// The captions are text that brings its own effect: the scene adds them without one and frees
// them when it ends.
TEST_F(DefaultDataFieldTest, LevelCaptionsAreTextsThatShowAndEnd) {
  ResourceManager::LoadGroup("fonts");
  hge_->SetFrameDelta(0.05f);
  for (const char* name :
       {"nt_g_int_level_start_go", "nt_g_int_level_win", "nt_g_int_failed_normal",
        "nt_g_int_failed_puzzle", "g_int_timer_failed"}) {
    SCOPED_TRACE(name);
    const NodeHandle caption = Load(name);
    EXPECT_EQ(caption->GetType(), 4);
    ASSERT_TRUE(caption->GetFx());
    int most_letters = 0;
    for (int frame = 0; frame < 20; ++frame) {
      const std::vector<platform::hgeQuad> quads = Draw(caption);
      int opaque = 0;
      for (const platform::hgeQuad& q : quads) opaque += Alpha(q) == 255;
      most_letters = std::max(most_letters, opaque);
    }
    EXPECT_GT(most_letters, 5);
    for (int frame = 0; frame < 120 && !caption->GetFx()->IsFinished(); ++frame) Draw(caption);
    EXPECT_TRUE(caption->GetFx()->IsFinished());
  }
  ResourceManager::UnloadGroup("fonts");
  EXPECT_EQ(ProblemLines(), 0);
}

TEST_F(DefaultDataFieldTest, LevelSoundsLoadAndPlay) {
  for (const char* name :
       {"g_start_start", "g_start_go", "g_level_win", "g_level_win_music", "g_level_failed"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Sound::Load(name));
    Sound::Play(name, -1000);
  }
  // A sound loaded before says so as a warning: only errors count here.
  EXPECT_EQ(CountLines({"| Error", "| Critical"}, true), 0);
}

// Every background the level table names: its file runs alone, its border colour is four values
// 0..255, and, while its scenery is not built, its texture group holds the full-screen picture
// that the node of its name draws (the others' scenes are tested with the background manager).
TEST_F(DefaultDataFieldTest, EveryLevelBackgroundHasItsFileColourAndPicture) {
  Lua::State game;
  ASSERT_EQ(game.DoFile(std::string(kDefaultData) + "/gamedata/levels.lua"), 0);
  std::set<std::string> names;
  Lua::StackValue backs = game.GetGlobal("levels_back");
  ASSERT_TRUE(backs.IsTable());
  for (const std::string& level : backs.GetKeys()) names.insert(backs[level]["name"].ToString());
  EXPECT_EQ(names.size(), 23u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Lua::State back;
    ASSERT_EQ(back.DoFile(std::string(kDefaultData) + "/config_gamedata/g_back/" + name + ".lua"),
              0);
    Lua::StackValue colour = back.GetGlobal("border_color");
    ASSERT_TRUE(colour.IsTable());
    ASSERT_EQ(colour.Length(), 4);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_GE(colour[i].ToInt(), 0);
      EXPECT_LE(colour[i].ToInt(), 255);
    }
    EXPECT_EQ(colour[1].ToInt(), 255) << "an outline that shows";
    if (!Lua::State::Instance().GetGlobal("NODES")[name].IsTable()) continue;
    ASSERT_EQ(back.GetGlobal("max_textures").ToInt(), 1);
    const std::string group = std::to_string(back.GetGlobal("tex_num")[1].ToInt());
    ResourceManager::LoadGroup(group);
    const NodeHandle node = Load(name);
    ASSERT_EQ(node->GetType(), 1);
    const std::vector<platform::hgeQuad> quads = Draw(node);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].v[0].x, 0);
    EXPECT_FLOAT_EQ(quads[0].v[0].y, 0);
    EXPECT_FLOAT_EQ(quads[0].v[2].x, 1024);
    EXPECT_FLOAT_EQ(quads[0].v[2].y, 768);
    EXPECT_EQ(node->GetChildCount(), 0);
    ResourceManager::UnloadGroup(group);
  }
  EXPECT_EQ(ProblemLines(), 0);
}

}  // namespace
}  // namespace qelt_engine
