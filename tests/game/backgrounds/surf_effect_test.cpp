// The surf effect on the headless back end: where its nodes start and end, how many it keeps
// alive, its bursts on the 33 ms tick, its spawning time limit, its parent offset and the tables
// it refuses.
#include "game/backgrounds/surf_effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/base/game_data.h"
#include "game/base/timers.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/shell_test.h"

namespace tolvarin {
namespace {

using Point = std::pair<float, float>;

_EFFECT_SURF* g_surf = nullptr;

bool TickFrame() {
  UpdateTick();
  return false;
}
bool RenderSurf() {
  if (g_surf != nullptr) g_surf->Render();
  return false;
}

class SurfTest : public tolvarin_test::ShellTest {
 protected:
  SurfTest() { frame_func_ = TickFrame; }

  void SetUp() override {
    ShellTest::SetUp();
    qelt_engine::Core::SetRenderFunc(RenderSurf);
    g_surf = &surf_;
    // "t_still" stays where it starts for a second; "t_jump" is at its end point after one step
    // and stays there; "t_blink" lives 100 ms.
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(R"(
      NODES = {}
      for i = 1, 25 do
        NODES["t_ripple_" .. i] = { type = 0, node_data = { hscale = 1, vscale = 1,
                                                             color = { 255, 255, 255, 255 } } }
      end
      FX = {
        nofx = { stopflags = 0, pos = { 0, 0, 0, 0 } },
        t_still_1 = { stopflags = 1, lifetime = 1000, pos = { 0, 0, 0, 0 } },
        t_long_1 = { stopflags = 1, lifetime = 100000, pos = { 0, 0, 0, 0 } },
        t_blink_1 = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 } },
        t_jump_1 = { stopflags = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
                     velocity = { type = 1, param = 0, data = { 0, 1000000, 1000000 } } },
        t_parent_1 = { stopflags = 1, lifetime = 200, pos = { 100, 50, 0, 0 } },
      }
    )"),
              0);
    qelt_engine::SeedRandom(1234);
  }
  void TearDown() override {
    g_surf = nullptr;
    surf_.ResetForTests();
    ShellTest::TearDown();
  }

  // GameLua's global t built from the given fields, loaded into the effect.
  void Load(const std::string& fields) {
    ASSERT_EQ(GameLua().DoString("t = { " + fields + " }"), 0);
    surf_.Load(DataReader::Global(GameLua(), "t", "qelt_game.lua"));
  }

  // The positions of the living nodes after each of n frames of ms.
  std::vector<Point> Run(int n, int ms) {
    std::vector<Point> seen;
    for (int i = 0; i < n; ++i) {
      Frame(ms);
      for (int s = 0; s < _EFFECT_SURF::kSlots; ++s)
        if (surf_.IsUsed(s))
          seen.emplace_back(surf_.GetNode(s)->GetPosition().x, surf_.GetNode(s)->GetPosition().y);
    }
    return seen;
  }

  // Nodes spawned since the last call.
  int NewNodes() {
    const long long now = surf_.GetSpawnCount();
    const int n = static_cast<int>(now - lastSpawnCount_);
    lastSpawnCount_ = now;
    return n;
  }

  static constexpr const char* kBusy =
      "num_nodes = 1, node = 't_ripple', num_fx = 1, min_surfs = 20, max_surfs = 21, "
      "min_surfs_time = 100000, max_surfs_time = 100001, min_surfs_ver = 0, max_surfs_ver = 1, "
      "min_surfs_ver_time = 100000, max_surfs_ver_time = 100001, num_every_time = 1, ";

  _EFFECT_SURF surf_;
  long long lastSpawnCount_ = 0;
};

TEST_F(SurfTest, NodesStartAndEndInsideTheirRectangles) {
  Load(
      std::string(kBusy) +
      "fx = 't_still', intersect_rect = { start = { 100, 200, 140, 220 }, endd = { 0, 0, 1, 1 } }");
  ASSERT_TRUE(surf_.IsActive());
  EXPECT_EQ(surf_.GetAreaForm(), 0);
  const std::vector<Point> starts = Run(60, 33);
  ASSERT_FALSE(starts.empty());
  std::set<Point> distinct(starts.begin(), starts.end());
  EXPECT_GE(distinct.size(), 15u);
  for (const Point& p : starts) {
    // Whole pixels from x1 to x2 - 1.
    EXPECT_TRUE(p.first >= 100 && p.first <= 139 && p.first == std::floor(p.first)) << p.first;
    EXPECT_TRUE(p.second >= 200 && p.second <= 219) << p.second;
  }

  Load(std::string(kBusy) +
       "fx = 't_jump', intersect_rect = { start = { 0, 0, 1, 1 }, endd = { 500, 600, 510, 640 } }");
  for (const Point& p : Run(30, 33)) {
    EXPECT_TRUE(p.first >= 500 && p.first <= 509) << p.first;
    EXPECT_TRUE(p.second >= 600 && p.second <= 639) << p.second;
  }
}

TEST_F(SurfTest, TheSameSeedGivesTheSameRipples) {
  const std::string table =
      std::string(kBusy) +
      "fx = 't_still', intersect_rect = { start = { 0, 0, 1000, 700 }, endd = { 0, 0, 1, 1 } }";
  Load(table);
  const std::vector<Point> first = Run(20, 33);
  qelt_engine::SeedRandom(1234);
  Load(table);
  EXPECT_EQ(Run(20, 33), first);
}

TEST_F(SurfTest, NodesStartAndEndInsideTheirCircles) {
  Load(std::string(kBusy) +
       "fx = 't_still', intersect_col = { start = { 300, 400, 12 }, endd = { 0, 0, 1 } }");
  ASSERT_TRUE(surf_.IsActive());
  EXPECT_EQ(surf_.GetAreaForm(), 1);
  const std::vector<Point> starts = Run(60, 33);
  ASSERT_FALSE(starts.empty());
  for (const Point& p : starts)
    EXPECT_LT(std::hypot(p.first - 300, p.second - 400), 11.01f) << p.first << ", " << p.second;

  Load(std::string(kBusy) +
       "fx = 't_jump', intersect_col = { start = { 0, 0, 1 }, endd = { 700, 100, 5 } }");
  for (const Point& p : Run(30, 33)) EXPECT_LT(std::hypot(p.first - 700, p.second - 100), 4.01f);
}

TEST_F(SurfTest, ARectangleAreaWinsOverACircleOne) {
  Load(std::string(kBusy) +
       "fx = 't_still', intersect_rect = { start = { 10, 10, 11, 11 }, endd = { 0, 0, 1, 1 } }, "
       "intersect_col = { start = { 500, 500, 2 }, endd = { 0, 0, 1 } }");
  EXPECT_EQ(surf_.GetAreaForm(), 0);
  for (const Point& p : Run(5, 33)) EXPECT_EQ(p, Point(10, 10));
}

TEST_F(SurfTest, AParentAnimationOffsetsEveryPathAndChainsItsOnlyName) {
  // Without a parent the offset is nofx's position, the origin (above). Here nofx ends at once,
  // so the parent <parent_name>_1 (at its descriptor's pos, 100, 50) takes over in the first
  // frame, and after its 200 ms it is followed by the same name again.
  ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(
                "FX.nofx = { stopflags = 1, lifetime = 10, pos = { 0, 0, 0, 0 } }"),
            0);
  Load(std::string(kBusy) +
       "fx = 't_still', intersect_rect = { start = { 10, 20, 11, 21 }, endd = { 0, 0, 1, 1 } }, "
       "is_parent = true, parent_name = 't_parent', parent_num = 1");
  const std::vector<Point> seen = Run(20, 33);
  ASSERT_FALSE(seen.empty());
  for (const Point& p : seen) EXPECT_EQ(p, Point(110, 70));
  EXPECT_EQ(surf_.GetParentFx().GetPosition().x, 100.0f);
  EXPECT_EQ(CountLogLines("fx descriptor"), 0);
}

TEST_F(SurfTest, ABurstStopsAtTheTargetAndTheListsKeepNineteenNames) {
  Load(
      "node = 't_ripple', num_nodes = 25, fx = 't_long', num_fx = 1, min_surfs = 5, "
      "max_surfs = 6, min_surfs_time = 100000, max_surfs_time = 100001, min_surfs_ver = 0, "
      "max_surfs_ver = 1, min_surfs_ver_time = 100000, max_surfs_ver_time = 100001, "
      "num_every_time = 3, intersect_rect = { start = { 0, 0, 1, 1 }, endd = { 0, 0, 1, 1 } }");
  EXPECT_EQ(surf_.GetNumNodes(), 19);
  EXPECT_EQ(surf_.GetNodeName(18), "t_ripple_19");
  EXPECT_EQ(surf_.GetNodeName(19), "");
  EXPECT_EQ(surf_.GetTargetSurfs(), 5);
  // A divisor below 2 starts a burst on every tick while below the target.
  Frame(33);
  EXPECT_EQ(surf_.GetLiveCount(), 3);
  Frame(33);
  EXPECT_EQ(surf_.GetLiveCount(), 5) << "two more, not three";
  Frame(33);
  EXPECT_EQ(surf_.GetLiveCount(), 5);
  // Between ticks nothing spawns.
  surf_.ResetForTests();
  Load(
      "node = 't_ripple', num_nodes = 1, fx = 't_long', num_fx = 1, min_surfs = 5, "
      "max_surfs = 6, min_surfs_ver = 0, max_surfs_ver = 1, min_surfs_time = 100000, "
      "max_surfs_time = 100001, min_surfs_ver_time = 100000, max_surfs_ver_time = 100001, "
      "num_every_time = 1, intersect_rect = { start = { 0, 0, 1, 1 }, endd = { 0, 0, 1, 1 } }");
  Frame(20);
  EXPECT_EQ(surf_.GetLiveCount(), 0);
  Frame(20);
  EXPECT_EQ(surf_.GetLiveCount(), 1);
}

TEST_F(SurfTest, FinishedNodesFreeTheirSlots) {
  Load(std::string(kBusy) +
       "fx = 't_blink', intersect_rect = { start = { 0, 0, 1, 1 }, endd = { 0, 0, 1, 1 } }");
  Run(30, 33);
  // Each node lives 100 ms: no more than four of them at a time, however many were spawned.
  EXPECT_GE(surf_.GetLiveCount(), 1);
  EXPECT_LE(surf_.GetLiveCount(), 4);
  int used = 0;
  for (int s = 0; s < _EFFECT_SURF::kSlots; ++s) used += surf_.IsUsed(s) ? 1 : 0;
  EXPECT_LE(used, 4);
}

TEST_F(SurfTest, SpawnsReuseTheNodesMadeAtLoad) {
  // Two names, at most three alive: the nodes made at Load serve every later spawn.
  Load(
      "node = 't_ripple', num_nodes = 2, fx = 't_blink', num_fx = 1, min_surfs = 3, "
      "max_surfs = 4, min_surfs_time = 100000, max_surfs_time = 100001, min_surfs_ver = 0, "
      "max_surfs_ver = 1, min_surfs_ver_time = 100000, max_surfs_ver_time = 100001, "
      "num_every_time = 1, intersect_rect = { start = { 0, 0, 1, 1 }, endd = { 0, 0, 1, 1 } }");
  std::set<const qelt_engine::Node*> seen;
  for (int frame = 0; frame < 60; ++frame) {
    Frame(33);
    for (int s = 0; s < _EFFECT_SURF::kSlots; ++s)
      if (surf_.IsUsed(s)) seen.insert(surf_.GetNode(s).get());
  }
  EXPECT_GT(surf_.GetSpawnCount(), 8);
  EXPECT_LE(seen.size(), 8u) << "four spares for each of the two names";
}

TEST_F(SurfTest, ACommonTimeEndsTheSpawningButNotTheLivingNodes) {
  Load(std::string(kBusy) +
       "fx = 't_blink', common_time = 3000, "
       "intersect_rect = { start = { 0, 0, 1, 1 }, endd = { 0, 0, 1, 1 } }");
  int last_spawn_frame = 0;
  for (int frame = 1; frame <= 120; ++frame) {
    Frame(33);
    if (NewNodes() > 0) last_spawn_frame = frame;
  }
  // 90 x 33 = 2970 ms still spawns; at 91 x 33 = 3003 ms it is over.
  EXPECT_EQ(last_spawn_frame, 90);
  EXPECT_EQ(surf_.GetLiveCount(), 0);
  EXPECT_TRUE(surf_.IsActive());
}

TEST_F(SurfTest, ATableWithoutItsAreasLeavesTheEffectStill) {
  const char* const broken[] = {
      "",  // no area at all
      "intersect_rect = { start = { 0, 0, 1, 1 } }",
      "intersect_rect = { start = 5, endd = { 0, 0, 1, 1 } }",
      "intersect_col = { endd = { 0, 0, 1 } }",
  };
  for (const char* areas : broken) {
    SCOPED_TRACE(areas);
    Load(std::string(kBusy) + "fx = 't_long', " + areas);
    EXPECT_FALSE(surf_.IsActive());
    Run(5, 33);
    EXPECT_EQ(surf_.GetLiveCount(), 0);
  }
  // nil, as an owner passes for a missing table: still, and an earlier Load's nodes are gone.
  Load(std::string(kBusy) +
       "fx = 't_long', intersect_rect = { start = { 0, 0, 1, 1 }, endd = { 0, 0, 1, 1 } }");
  Run(3, 33);
  ASSERT_GT(surf_.GetLiveCount(), 0);
  surf_.Load(DataReader::Global(GameLua(), "no_such_table", "qelt_game.lua"));
  EXPECT_FALSE(surf_.IsActive());
  for (int s = 0; s < _EFFECT_SURF::kSlots; ++s) EXPECT_FALSE(surf_.IsUsed(s));
}

}  // namespace
}  // namespace tolvarin
