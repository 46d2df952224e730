// The fixed-layout background kinds through the manager, each on a fixture file in which every
// node and every effect draws a picture of its own: what each kind loads and in which order (the
// recorded calls), what it draws and in which order (the recorded quads), for any scenario; the
// bonus flashes, the coast's separate spawners, a second level with the same background, and a
// file that lacks an effect table.
#include "game/backgrounds/background_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/backgrounds/background_manager.h"
#include "game/base/call_log.h"
#include "tests/game/backgrounds/background_test_support.h"

namespace tolvarin {
namespace {

using Names = std::vector<std::string>;

// Both ends are included and the step follows their order, so Seq("gb24_tree_%1%", 7, 5) gives
// gb24_tree_7, gb24_tree_6, gb24_tree_5. The end test stands after the push, so equal ends give
// one name and the result is not empty.
Names Seq(const std::string& pattern, int first, int last) {
  Names names;
  for (int n = first;; n += first <= last ? 1 : -1) {
    names.push_back((boost::format(pattern) % n).str());
    if (n == last) break;
  }
  return names;
}
// Takes the left operand by value and appends the right one, so order and repeats are kept. The
// first operand has to be a Names, as in Names{"gb13_back"} + Seq(...), since a bare braced list
// cannot stand beside the plus.
Names operator+(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Builds entries in the form the call log records, such as "LoadNamedNode(gb9_back)". The load
// lists below are compared with the log as text, so both have to change together.
Names Calls(const std::string& call, const Names& args) {
  Names out;
  for (const std::string& a : args) out.push_back(call + "(" + a + ")");
  return out;
}
Names Nodes(const Names& names) { return Calls("LoadNamedNode", names); }
Names Clouds(const Names& tables) { return Calls("_EFFECT_CLOUD::Load", tables); }
Names Waves(const Names& tables) { return Calls("_EFFECT_WAVE::Load", tables); }
Names Surfs(const Names& tables) { return Calls("_EFFECT_SURF::Load", tables); }

// Every effect of the fixture files draws one picture: a cloud that stays, a layer that does not
// move, a surf spawner that keeps one node alive.
const char* const kEffects = R"(
  local function cloud(node)
    return { dir_border = 2, limit_border_min = -5000, limit_border_max = 5000, num_clouds = 1,
             clouds = { { node = node, fx = 't_long', rect_start_area = { 0, 0, 1, 1 },
                          rect_end_area = { 0, 0, 1, 1 }, rect_full_area = { 0, 0, 1, 1 },
                          pos_start = { 0, 0 }, move_type = 0 } } }
  end
  local function wave(node) return { node = node, start_pos = { 0, 0 }, vel = 0, dir = 4 } end
  local function surf(node)
    return { node = node, num_nodes = 1, fx = 't_long', num_fx = 1, min_surfs = 1, max_surfs = 2,
             min_surfs_time = 100000, max_surfs_time = 100001, min_surfs_ver = 0,
             max_surfs_ver = 1, min_surfs_ver_time = 100000, max_surfs_ver_time = 100001,
             num_every_time = 1, intersect_rect = { start = { 0, 0, 1, 1 }, endd = { 0, 0, 1, 1 } } }
  end
  effect_cloud_cloud_up = cloud('c_up')
  effect_cloud_cloud_down = cloud('c_down')
  effect_cloud_fog_1 = cloud('c_fog')
  effectc_cloud_1 = cloud('c_glade')
  effect_wave_fog_big_1 = wave('w_fog_1')
  effect_wave_fog_big_2 = wave('w_fog_2')
  effect_wave_fog_big_3 = wave('w_fog_3')
  effect_wave_cloudbig = wave('w_big')
  effect_surf_wave1_1 = surf('s_wave1')
  effect_surf_wave2_1 = surf('s_wave2')
  effect_surf_ray1_1 = surf('s_ray1')
  effect_surf_ray2_1 = surf('s_ray2')
  effects_notes = surf('s_notes')
  max_textures = 0
  sounds = {}
)";
// Thirteen pictures, one for each node that kEffects names. A surf table gives its node without a
// number, and the spawner with num_nodes = 1 uses the numbered one, so 's_wave1' needs the picture
// s_wave1_1; clouds and waves use the name as it stands.
const Names kEffectPictures = {"c_up",     "c_down",   "c_fog",    "c_glade",   "w_fog_1",
                               "w_fog_2",  "w_fog_3",  "w_big",    "s_wave1_1", "s_wave2_1",
                               "s_ray1_1", "s_ray2_1", "s_notes_1"};

// The kind pointer leads to the program's global object, the same one the manager selects for this
// name, so what _G_BACK::Load does to the kind can be read through it.
struct KindCase {
  const char* name;
  BackKind* kind;
  Names nodes;  // every node the kind names
  Names load;   // the calls of its Init
  Names draw;   // the runs of pictures of one frame
};

// A case is known by its position: tests below take 0 for the bonus, 2 for the coast and 6 for the
// vortex, and the suite runs 0 to 6. A new case therefore goes at the end, and the suite's range
// grows with it.
std::vector<KindCase> Cases() {
  // The flashes stay out of this list because they load after all of these but are drawn between
  // the cover and the windows. With them the case has 77 nodes; the thirteen effect pictures make
  // 90, which StartWith gives the widths 10 to 99, so no two are alike in the quads.
  const Names bonus_nodes = Names{"gb13_back", "gb13_cover"} + Seq("gb13_build_%1%", 1, 3) +
                            Seq("gb13_tree_%1%", 1, 2) + Seq("gb13_leaf_%1%", 1, 2) +
                            Seq("gb13_water_%1%", 1, 2) + Seq("gb13_window_%1%", 1, 6);
  // Names the nodes to create and, in the same order, the expected LoadNamedNode calls, so entries
  // cannot be sorted or moved freely. The drawing order is written out separately in the case.
  const Names cave_nodes = Names{"gb8_back",  "gb8_cover_1", "gb8_cover_2", "gb8_cover_3",
                                 "gb8_fog_1", "gb8_fog_2",   "gb8_dragon",  "gb8_light_global"} +
                           Seq("gb8_tree_%1%", 1, 5) + Names{"gb8_fire", "gb8_par_1"};
  // The surf pictures come from seven spawners, not from this list. They load as four of the first
  // table, then three of the second, but are drawn the other way round: "s_wave2_1 x3" before
  // "s_wave1_1 x4".
  const Names coast_nodes = {"gb9_back",   "gb9_cover_1",  "gb9_sea",     "gb9_trees",
                             "gb9_stones", "gb9_shadow_1", "gb9_shadow_2"};
  // gb23_back_back loads second but is drawn first, and the fogs load last but are drawn between
  // the numbered backs. This kind expects no effect calls at all.
  const Names ehidna_nodes = Names{"gb23_back_0", "gb23_back_back"} + Seq("gb23_back_%1%", 1, 6) +
                             Names{"gb23_ehidna"} + Seq("gb23_fog_%1%", 1, 4);
  // Here the nodes load before the effects, the reverse of the bonus, cave, coast and ship. The
  // trees are drawn as 1 to 4, then 8, then 7 down to 5, with gb24_flyleaf_1 between 8 and 7.
  const Names favn_nodes = Names{"gb24_back",   "gb24_cover",     "gb24_favn",
                                 "gb24_dust_1", "gb24_flyleaf_1", "gb24_rays_1"} +
                           Seq("gb24_tree_%1%", 1, 8);
  // The bubbles load as 1, 2, 3 and are drawn as 2, 3, 1. The two ray spawners load one after the
  // other, yet s_ray1_1 is drawn before the cover and s_ray2_1 last of all.
  const Names ship_nodes = {"gb12_back",     "gb12_cover_1",  "gb12_ship_1",   "gb12_sail",
                            "gb12_bubble_1", "gb12_bubble_2", "gb12_bubble_3", "gb12_blink_1"};
  // Serves as the node list too. TheSameBackgroundAgainMakesEveryNodeAnew relies on gb20_rock
  // standing at position 1.
  const Names vortex_load = {"gb20_moun",  "gb20_rock",  "gb20_vortex", "gb20_fog_static",
                             "gb20_fog_1", "gb20_fog_2", "gb20_haze_1"};
  // Load lists repeat a call as often as it is made, while draw lists are written as DrawnRuns
  // returns them, with equal neighbours merged: Names(4, "effect_surf_wave1_1") answers to
  // "s_wave1_1 x4".
  return {
      {"g_back_bonus", &_G_BACK_BONUS, bonus_nodes + Seq("gb13_flash_%1%", 1, 60),
       Clouds({"effect_cloud_cloud_up", "effect_cloud_cloud_down", "effect_cloud_fog_1"}) +
           Waves(Seq("effect_wave_fog_big_%1%", 1, 3)) + Nodes(bonus_nodes) +
           Nodes(Seq("gb13_flash_%1%", 1, 60)),
       Names{"gb13_back", "c_up", "gb13_cover"} + Seq("gb13_flash_%1%", 1, 60) +
           Seq("gb13_window_%1%", 1, 6) + Seq("gb13_water_%1%", 1, 2) +
           Seq("gb13_build_%1%", 1, 3) + Names{"w_fog_1", "w_fog_2", "w_fog_3", "c_fog", "c_down"} +
           Seq("gb13_tree_%1%", 1, 2) + Seq("gb13_leaf_%1%", 1, 2)},
      {"g_back_cave", &_G_BACK_CAVE, cave_nodes,
       Clouds({"effect_cloud_cloud_up"}) + Waves({"effect_wave_cloudbig"}) + Nodes(cave_nodes),
       Names{"gb8_back", "w_big", "c_up", "gb8_cover_1", "gb8_fog_1"} + Seq("gb8_tree_%1%", 1, 5) +
           Names{"gb8_cover_2", "gb8_fog_2", "gb8_cover_3", "gb8_fire", "gb8_par_1", "gb8_dragon",
                 "gb8_light_global"}},
      {"g_back_coast",
       &_G_BACK_COAST,
       coast_nodes,
       Clouds({"effect_cloud_cloud_up"}) + Waves({"effect_wave_cloudbig"}) +
           Surfs(Names(4, "effect_surf_wave1_1")) + Surfs(Names(3, "effect_surf_wave2_1")) +
           Nodes(coast_nodes),
       {"gb9_back", "gb9_sea", "s_wave2_1 x3", "s_wave1_1 x4", "gb9_shadow_1", "gb9_shadow_2",
        "gb9_stones", "w_big", "c_up", "gb9_cover_1", "gb9_trees"}},
      {"g_back_ehidna",
       &_G_BACK_EHIDNA,
       ehidna_nodes,
       Nodes(ehidna_nodes),
       {"gb23_back_back", "gb23_back_0", "gb23_fog_1", "gb23_back_1", "gb23_ehidna", "gb23_back_2",
        "gb23_back_3", "gb23_fog_2", "gb23_back_4", "gb23_fog_3", "gb23_back_5", "gb23_fog_4",
        "gb23_back_6"}},
      {"g_back_favn", &_G_BACK_FAVN, favn_nodes,
       Nodes(favn_nodes) + Clouds({"effectc_cloud_1"}) + Surfs({"effects_notes"}),
       Names{"gb24_back", "c_glade", "gb24_cover", "gb24_favn", "gb24_rays_1"} +
           Seq("gb24_tree_%1%", 1, 4) + Names{"gb24_tree_8", "gb24_flyleaf_1"} +
           Seq("gb24_tree_%1%", 7, 5) + Names{"s_notes_1", "gb24_dust_1"}},
      {"g_back_ship",
       &_G_BACK_SHIP,
       ship_nodes,
       Surfs(Names(3, "effect_surf_wave1_1")) + Surfs(Names(3, "effect_surf_wave2_1")) +
           Surfs({"effect_surf_ray1_1", "effect_surf_ray2_1"}) + Nodes(ship_nodes),
       {"gb12_back", "s_wave1_1 x3", "s_ray1_1", "gb12_cover_1", "s_wave2_1 x3", "gb12_ship_1",
        "gb12_sail", "gb12_bubble_2", "gb12_bubble_3", "gb12_bubble_1", "gb12_blink_1",
        "s_ray2_1"}},
      {"g_back_vortex",
       &_G_BACK_VORTEX,
       vortex_load,
       Nodes(vortex_load),
       {"gb20_vortex", "gb20_moun", "gb20_haze_1", "gb20_fog_static", "gb20_fog_1", "gb20_fog_2",
        "gb20_rock"}},
  };
}

class BackKindTest : public tolvarin_test::BackTest {
 protected:
  // The base fixture's SetUp does nothing and the engine starts in here, so a test calls this
  // before it loads a background, steps a frame or reads the log.
  void Start(const KindCase& c) {
    // The FX lasts 100000 ms, far beyond the few 40 ms frames stepped here, so no cloud or surf
    // ends and hands over during a test. It exists under the plain name and under the numbered one
    // that goes with num_fx = 1.
    StartWith(c.nodes + kEffectPictures,
              "FX.t_long_1 = { stopflags = 1, lifetime = 100000, pos = { 0, 0, 0, 0 } }\n"
              "FX.t_long = FX.t_long_1\n");
    // Nothing in this file runs until _G_BACK::Load, so a test can still replace it after Start.
    WriteBack(c.name, kEffects);
  }
  // The runs of one frame's pictures after a frame to let the spawners start.
  Names DrawnAfterLoad(const KindCase& c, int scenario) {
    _G_BACK::Load(c.name, scenario);
    Frame(40);
    Frame(40);
    return DrawnRuns();
  }
};

class KindOrders : public BackKindTest, public ::testing::WithParamInterface<int> {
 protected:
  KindCase Case() const { return Cases()[GetParam()]; }
};

TEST_P(KindOrders, TheKindLoadsAndDrawsItsMembersInItsOwnOrders) {
  const KindCase c = Case();
  Start(c);
  EXPECT_EQ(DrawnAfterLoad(c, 1), c.draw);
  // No such line means that the fixture has whatever the kind asked for, so the lists compared
  // here are complete.
  EXPECT_EQ(CountLogLines("not found"), 0);
  // Recording starts after Load, so the log holds the calls of the kind's Init without the
  // manager's own. Init can be called directly because Load has already run the file and left its
  // effect tables as Lua globals.
  CallLog::Start();
  c.kind->Init(1, "fixture");
  EXPECT_EQ(CallLog::Entries(), c.load);
  CallLog::Stop();
}

// The three loads follow one another without Unload, so anything left from the scene before would
// show in the picture runs. The sign belongs to the table name: -1 gives "scenario_-1".
TEST_P(KindOrders, AnyScenarioGivesTheSameScene) {
  const KindCase c = Case();
  Start(c);
  for (int scenario : {0, -1, 7}) {
    EXPECT_EQ(DrawnAfterLoad(c, scenario), c.draw) << scenario;
    EXPECT_EQ(c.kind->scenario, scenario);
    EXPECT_EQ(c.kind->scenarioTable, "scenario_" + std::to_string(scenario));
  }
}

// The range is half open: 0 to 6, one test per entry of Cases().
INSTANTIATE_TEST_SUITE_P(BuiltKinds, KindOrders, ::testing::Range(0, 7),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Skips the seven characters of "g_back_", so case 0 is reported as
                           // "bonus". What remains must be unique and made of letters, digits or
                           // underscores, as gtest requires of test names.
                           return std::string(Cases()[info.param].name + 7);
                         });

TEST_F(BackKindTest, TheBonusFlashesAreSixtyNodesNamedFromOne) {
  const KindCase c = Cases()[0];
  Start(c);
  _G_BACK::Load(c.name, 1);
  // The family's key is the pattern itself with its placeholder, the same text that Seq expands
  // into the sixty names.
  const std::vector<qelt_engine::NodeHandle>& flashes = _G_BACK_BONUS.GetFamily("gb13_flash_%1%");
  ASSERT_EQ(flashes.size(), 60u);
  for (const qelt_engine::NodeHandle& f : flashes) EXPECT_NE(f, nullptr);
  Frame(40);
  const Names drawn = DrawnNames();
  // Between the cover and the first window, in rising order.
  const auto cover = std::find(drawn.begin(), drawn.end(), "gb13_cover");
  // Stops the test here if the cover was not drawn, because the iterator sums below would start
  // from end().
  ASSERT_NE(cover, drawn.end());
  EXPECT_EQ(Names(cover + 1, cover + 61), Seq("gb13_flash_%1%", 1, 60));
  EXPECT_EQ(*(cover + 61), "gb13_window_1");
}

// The draw list shows only how many pictures each table gives. This test ties the spawner numbers,
// counted from 1, to their tables: 1 to 4 read the first, 5 to 7 the second.
TEST_F(BackKindTest, TheCoastRunsFourAndThreeSpawnersOfItsTwoSurfTables) {
  const KindCase c = Cases()[2];
  Start(c);
  _G_BACK::Load(c.name, 1);
  Frame(40);
  Frame(40);
  for (int s = 1; s <= 7; ++s) {
    SCOPED_TRACE(s);
    EXPECT_TRUE(_G_BACK_COAST.GetSurf(s).IsActive());
    EXPECT_EQ(_G_BACK_COAST.GetSurf(s).GetNodeName(0), s <= 4 ? "s_wave1_1" : "s_wave2_1");
    EXPECT_EQ(_G_BACK_COAST.GetSurf(s).GetLiveCount(), 1);
  }
  // Each spawner keeps its own node: seven different ones.
  std::set<const qelt_engine::Node*> nodes;
  for (int s = 1; s <= 7; ++s) nodes.insert(_G_BACK_COAST.GetSurf(s).GetNode(0).get());
  EXPECT_EQ(nodes.size(), 7u);
}

TEST_F(BackKindTest, TheSameBackgroundAgainMakesEveryNodeAnew) {
  const KindCase c = Cases()[6];
  Start(c);
  _G_BACK::Load(c.name, 1);
  std::vector<const qelt_engine::Node*> before;
  // The addresses are kept for comparison alone. The second Load replaces the nodes, so these
  // pointers must not be followed after it.
  for (const std::string& n : c.nodes) before.push_back(c.kind->GetNode(n).get());
  _G_BACK::Unload();
  // Release keeps them until the next Init.
  EXPECT_EQ(c.kind->GetNode("gb20_rock").get(), before[1]);
  _G_BACK::Load(c.name, 1);
  for (std::size_t i = 0; i < c.nodes.size(); ++i)
    EXPECT_NE(c.kind->GetNode(c.nodes[i]).get(), before[i]) << c.nodes[i];
  // One frame is enough, since the vortex has no surf spawners that need an earlier frame to
  // start.
  Frame(40);
  EXPECT_EQ(DrawnRuns(), c.draw);
}

TEST_F(BackKindTest, AMissingEffectTableLeavesItsEffectEmptyWithOneWarning) {
  const KindCase c = Cases()[2];
  Start(c);
  // Lua runs the file from top to bottom, so the added last line removes one table and leaves the
  // other effects defined. This overwrites the file that Start wrote.
  WriteBack(c.name, std::string(kEffects) + "effect_surf_wave2_1 = nil");
  _G_BACK::Load(c.name, 1);
  // Named once, though three surfs read it.
  EXPECT_EQ(CountLogLines("[config_gamedata\\g_back\\g_back_coast.lua] effect_surf_wave2_1: "
                          "table not found"),
            1);
  // Counts warnings of any text, so one about another table would fail the test as well.
  EXPECT_EQ(CountLogLines("| Warning"), 1);
  Frame(40);
  Frame(40);
  // The case's draw list without its "s_wave2_1 x3" entry: the empty spawners add no quads, and
  // the others keep their places.
  EXPECT_EQ(DrawnRuns(),
            Names({"gb9_back", "gb9_sea", "s_wave1_1 x4", "gb9_shadow_1", "gb9_shadow_2",
                   "gb9_stones", "w_big", "c_up", "gb9_cover_1", "gb9_trees"}));
}

TEST_F(BackKindTest, AKindDrawsNothingBeforeItsFirstInit) {
  const KindCase c = Cases()[2];
  Start(c);
  // Replaces the manager's render callback and calls the kind directly. With no background loaded
  // the manager draws nothing anyway, so going through it would not test the kind.
  qelt_engine::Core::SetRenderFunc([] {
    _G_BACK_COAST.Render();
    return false;
  });
  Frame(40);
  EXPECT_TRUE(hge_->last_frame_quads().empty());
}

}  // namespace
}  // namespace tolvarin
