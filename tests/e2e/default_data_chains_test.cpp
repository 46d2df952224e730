// The default data that playing chains needs, on the headless back end: every node the chain
// input, the resolution, the refill and the knock-outs load draws something, every effect they
// start loads and ends (or holds, for the trembles), and every sound they play loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/level/field_view.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "qelt_engine/sound/qelt_sound.h"
#include "tests/support/default_data_engine.h"

namespace qelt_engine {
namespace {

// Builds long lists of resource names, mostly from numbered families, and tries each entry on the
// headless engine: nodes must draw, effects must end or hold, sounds must load. A last test runs
// one caption through the real field view's pool instead of loading it directly. SetUp loads the
// field's group and the fonts, then clears the log, so that a problem line found at a test's end
// comes from that test. Each name is put in a scoped trace, which is how a failure inside a loop
// tells its entry.
class DefaultDataChainsTest : public qelt_test::DefaultDataEngineTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartEngine());
    ResourceManager::LoadGroup("100");
    ResourceManager::LoadGroup("fonts");
    hge_->ClearLogLines();
  }
  void TearDown() override {
    ResourceManager::UnloadGroup("100");
    DefaultDataEngineTest::TearDown();
  }
  int ProblemLines() const { return CountLines({"| Error", "| Critical", "| Warning"}, true); }
};

// Both ends are included: Names("g_chain_", 1, 5) gives g_chain_1 to g_chain_5. A first above last
// gives an empty list, and a loop over it would then check nothing.
std::vector<std::string> Names(const std::string& prefix, int first, int last,
                               const std::string& suffix = "") {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i) + suffix);
  return out;
}

TEST_F(DefaultDataChainsTest, EveryNodeOfPlayDraws) {
  std::vector<std::string> names = {"rom_poyavl_moneta", "nt_g_int_no_moves", "g_port_el_v_port",
                                    "g_port_el_iz_port", "g_monolith_expl",   "g_blackchip_dis",
                                    "mig_el_20"};
  // Nine names for each d, numbers 0 to 7 and then 20, which makes 54.
  for (int d = 0; d <= 5; ++d) {
    for (const std::string& n : Names("strelka_" + std::to_string(d) + "_", 0, 7))
      names.push_back(n);
    names.push_back("strelka_" + std::to_string(d) + "_20");
  }
  for (const char* family : {"mig_el_", "element_fly_0_", "element_bl_0_", "ch_f_poyavl_rom_"})
    for (const std::string& n : Names(family, 0, 7)) names.push_back(n);
  struct Family {
    const char* prefix;
    int variants;
  };
  // These families count from 1, not 0, so the variants number is also the last suffix. A variant
  // added to the data is tested only after its number here is raised.
  for (const Family& f :
       {Family{"oskolok_kam_", 6}, Family{"oskolok_zam_", 6}, Family{"oskolok_mono_0_", 13},
        Family{"oskolok_mono_1_", 8}, Family{"oskolok_mono_2_", 8}, Family{"oskolok_megamono_", 17},
        Family{"oskolok_ch_f_", 14}})
    for (const std::string& n : Names(f.prefix, 1, f.variants)) names.push_back(n);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const NodeHandle node = NodeFactory::Instance().LoadNamedNode(name);
    // Fatal, because the node is dereferenced next; one name that does not load ends the whole
    // test.
    ASSERT_TRUE(node);
    node->SetPosition(300, 300, true);
    hge_->StepFrame();
    hge_->Gfx_BeginScene(0);
    UpdateAndDrawTree(node);
    hge_->Gfx_EndScene();
    // At least one quad rather than exactly one, so a node may draw itself in several pieces.
    EXPECT_GE(hge_->last_frame_quads().size(), 1u);
  }
  EXPECT_EQ(ProblemLines(), 0);
}

TEST_F(DefaultDataChainsTest, EveryEffectOfPlayEndsOrHolds) {
  struct Case {
    std::string fx;
    // False for the effects that must still be running when the loop below ends.
    bool finishes;
  };
  std::vector<Case> cases = {{"g_tip", true},
                             {"mig_el", true},
                             {"droj_videlen_el", false},
                             {"Droj_ot_Geroya", false},
                             {"padenie_el_na_pole", true},
                             {"padenie_el_na_pole_podskok", true},
                             {"padenie_el_v_port", true},
                             {"padenie_el_iz_porta", true},
                             {"rom_poyavl_moneta", true},
                             {"ch_f_poyavlenie", true},
                             {"ch_f_poyavlenie_rom", true}};
  for (const std::string& n : Names("padenie_free_el_", 0, 7)) cases.push_back({n, true});
  for (const std::string& n : Names("g_debris_lock_", 1, 10)) cases.push_back({n, true});
  for (const char* side : {"u", "u_r", "d_r", "d", "d_l", "u_l"})
    cases.push_back({std::string("razlet_el_ot_bombi_") + side, true});
  hge_->SetFrameDelta(0.02f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fx);
    // The effect runs from (300, 100) to (300, 400), so a fall has a distance to cover and an end
    // that can be checked.
    FX fx(c.fx, 300, 100, 300, 400);
    // 200 steps of 0.02 s make four seconds. The effect gets its time directly here, with no frame
    // stepped or drawn.
    for (int frame = 0; frame < 200; ++frame) fx.Update(0.02f);
    EXPECT_EQ(fx.IsFinished(), c.finishes);
    // Picks the falls that must land on the target. The podskok effect shares the prefix and is
    // left out by name, while the padenie_free_el_ family does not match the prefix, so neither
    // has its end position checked.
    if (c.fx.rfind("padenie_el_", 0) == 0 && c.fx != "padenie_el_na_pole_podskok") {
      EXPECT_FLOAT_EQ(fx.GetX(), 300);
      EXPECT_FLOAT_EQ(fx.GetY(), 400) << "a fall ends on its cell";
    }
  }
  EXPECT_EQ(ProblemLines(), 0);
}

TEST_F(DefaultDataChainsTest, EverySoundOfPlayLoads) {
  std::vector<std::string> names = {"g_chain_bonus",
                                    "g_hint",
                                    "g_fall",
                                    "g_no_moves",
                                    "g_coin_app",
                                    "g_teleport_work",
                                    "g_lightning_delete",
                                    "g_stone_destroy",
                                    "g_lock_destroy",
                                    "g_monolith_1_destroy",
                                    "g_monolith_2_destroy",
                                    "g_megamonolith_destroy",
                                    "g_black_chip_destroy",
                                    "g_black_chip_app"};
  for (const std::string& n : Names("g_select_", 1, 8)) names.push_back(n);
  for (const std::string& n : Names("g_chain_", 1, 5)) names.push_back(n);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Sound::Load(name));
  }
  // Only errors and critical lines count here; warnings are let through, unlike in ProblemLines.
  EXPECT_EQ(CountLines({"| Error", "| Critical"}, true), 0);
}

// The no-moves caption goes into the pickup pool where its description puts it, over the field's
// middle, and leaves with its own effect.
TEST_F(DefaultDataChainsTest, TheNoMovesCaptionShowsInItsOwnPlaceAndGoes) {
  tolvarin::GameFieldView view;
  view.ResetPool(tolvarin::FieldPool::kPickup, 17);
  const int id = view.AddToPool(tolvarin::FieldPool::kPickup, "nt_g_int_no_moves", "",
                                tolvarin::FieldView::kOwnPlace, tolvarin::FieldView::kOwnPlace);
  // PoolDone needs a valid id later on, so a negative one ends the test at once.
  ASSERT_GE(id, 0);
  hge_->SetFrameDelta(0.05f);
  // The box starts inside out, so the first vertex sets all four sides and the later ones can only
  // widen it.
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  // Half a second is played before measuring, ten frames of 0.05 s.
  for (int frame = 0; frame < 10; ++frame) {
    hge_->StepFrame();
    UpdateScene();
    hge_->Gfx_BeginScene(0);
    // UpdatePool also draws the pool, so it has to run between scene begin and end; the scene's
    // own update comes before it.
    view.UpdatePool(tolvarin::FieldPool::kPickup);
    hge_->Gfx_EndScene();
  }
  const std::vector<platform::hgeQuad> quads = hge_->last_frame_quads();
  ASSERT_FALSE(quads.empty());
  for (const platform::hgeQuad& q : quads)
    for (const auto& v : q.v) {
      left = std::min(left, v.x);
      right = std::max(right, v.x);
      top = std::min(top, v.y);
      bottom = std::max(bottom, v.y);
    }
  // The box's middle is compared, not its edges, so the caption's size does not matter: x may lie
  // from 500 to 524 and y from 322 to 338.
  EXPECT_NEAR((left + right) / 2, 512, 12);
  EXPECT_NEAR((top + bottom) / 2, 330, 8);
  // Up to 40 further frames, two seconds, for the caption to leave. The loop stops early once the
  // pool reports it done, and the check after it fails if the time ran out instead.
  for (int frame = 0; frame < 40 && !view.PoolDone(tolvarin::FieldPool::kPickup, id); ++frame) {
    hge_->StepFrame();
    UpdateScene();
    hge_->Gfx_BeginScene(0);
    view.UpdatePool(tolvarin::FieldPool::kPickup);
    hge_->Gfx_EndScene();
  }
  EXPECT_TRUE(view.PoolDone(tolvarin::FieldPool::kPickup, id));
  // Stopped before the log is read, so a problem logged while stopping counts too.
  view.StopPool(tolvarin::FieldPool::kPickup);
  EXPECT_EQ(ProblemLines(), 0);
}

}  // namespace
}  // namespace qelt_engine
