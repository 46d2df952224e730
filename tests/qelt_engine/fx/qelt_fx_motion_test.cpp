#include "qelt_engine/fx/qelt_fx_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {
namespace {

constexpr float kPi = 3.14159265f;

// A motion from a Lua motion table, made by the factory.
FXMotionHandle Motion(const std::string& table) {
  Lua::State& lua = Lua::State::Instance();
  EXPECT_EQ(lua.DoString("MOTION_UNDER_TEST = " + table), 0) << table;
  return FXMotionFactory::Instance().LoadMotion(lua.GetGlobal("MOTION_UNDER_TEST"));
}

std::vector<float> Xs(const CFXMotionPathBase& path) {
  std::vector<float> xs;
  for (const hgeVector& p : path.GetPoints()) xs.push_back(p.x);
  return xs;
}

TEST(FxMotionTest, TheFactoryMakesTheFourTypesByNumber) {
  for (int type = 1; type <= 4; ++type) {
    const FXMotionHandle m = Motion("{ type = " + std::to_string(type) + ", data = {} }");
    ASSERT_NE(m, nullptr) << type;
    EXPECT_EQ(m->GetType(), type);
  }
  EXPECT_EQ(Motion("{ type = 5 }"), nullptr);
  EXPECT_EQ(Motion("{ data = {} }"), nullptr);
  EXPECT_NE(Motion("{ type = 1 }"), nullptr);  // a line needs no data
}

TEST(FxMotionTest, ALineAtFiftyPixelsPerSecond) {
  CFXMotionLine line;
  line.Start(0, 0, 100, 0);
  EXPECT_TRUE(line.IsMoving());
  line.Update(1.0f, 50.0f);
  EXPECT_FLOAT_EQ(line.GetX(), 50.0f);
  EXPECT_FLOAT_EQ(line.GetProgress(), 0.5f);
  line.Update(2.0f, 50.0f);
  EXPECT_FLOAT_EQ(line.GetX(), 100.0f);
  EXPECT_FALSE(line.IsMoving());
  EXPECT_EQ(line.GetY(), 0.0f);

  // Diagonal: the heading points along it; a negative velocity goes back past the start.
  line.Start(10, 10, 40, 50);
  EXPECT_NEAR(line.GetDirection(), std::atan2(40.0f, 30.0f), 1e-6f);
  line.Update(1.0f, -10.0f);
  EXPECT_NEAR(line.GetX(), 4.0f, 1e-5f);
  EXPECT_NEAR(line.GetY(), 2.0f, 1e-5f);
  EXPECT_LT(line.GetProgress(), 0.0f);

  // No length: never moving, progress 0, heading 0.
  line.Start(5, 5, 5, 5);
  EXPECT_FALSE(line.IsMoving());
  line.Update(1.0f, 100.0f);
  EXPECT_EQ(line.GetProgress(), 0.0f);
  EXPECT_EQ(line.GetDirection(), 0.0f);
  EXPECT_EQ(line.GetX(), 5.0f);
}

TEST(FxMotionTest, ATrackFollowsItsHeadingInDegrees) {
  const FXMotionHandle m =
      Motion("{ type = 2, data = { type = 1, param = 1, data = { 0, 90, 90 } } }");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(static_cast<CFXMotionTrack&>(*m).GetHeadingTrack().param, 0);  // forced
  m->Start(20, 30, 1000, 1000);
  m->Update(1.0f, 10.0f);
  EXPECT_NEAR(m->GetX(), 20.0f, 1e-5f);
  EXPECT_NEAR(m->GetY(), 40.0f, 1e-5f);
  EXPECT_NEAR(m->GetDirection(), kPi / 2, 1e-6f);
  EXPECT_FALSE(m->IsMoving());
  EXPECT_EQ(m->GetProgress(), 0.0f);

  // The heading turns with the module's own time (ms keys), taken at the end of each step.
  const FXMotionHandle turn =
      Motion("{ type = 2, data = { type = 1, data = { 0, 0, 0, 1000, 180, 180 } } }");
  turn->Start(0, 0, 0, 0);
  turn->Update(0.5f, 10.0f);
  EXPECT_NEAR(turn->GetX(), 0.0f, 1e-5f);
  EXPECT_NEAR(turn->GetY(), 5.0f, 1e-5f);
  // Starting again discards the way done.
  turn->Start(1, 2, 0, 0);
  EXPECT_EQ(turn->GetX(), 1.0f);
  EXPECT_EQ(turn->GetDirection(), 0.0f);
}

TEST(FxMotionTest, APathFillsTheWayToTheEndWithPointsOneAuthoredStepApart) {
  const FXMotionHandle m = Motion("{ type = 3, data = { start_path = { 100, 0 } } }");
  auto& path = static_cast<CFXMotionPath&>(*m);
  path.Start(0, 0, 1000, 0);
  const std::vector<float> xs = Xs(path);
  const std::vector<float> expected = {0, 100, 400, 500, 600, 700, 800, 900, 1000};
  ASSERT_EQ(xs.size(), expected.size());
  // Fillers lie on a direction normalised by the fast inverse square root: close, not exact.
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1.0f) << i;
  EXPECT_EQ(path.GetPoints().back(), hgeVector(1000, 0));

  // Relative to the start point; a last authored segment shorter than 10 steps by 10.
  path.Start(50, 50, 50, 50);  // the end is the start: no fillers
  EXPECT_EQ(path.GetPoints().size(), 3u);
  const FXMotionHandle short_step = Motion("{ type = 3, data = { start_path = { 0, 4 } } }");
  auto& s = static_cast<CFXMotionPath&>(*short_step);
  s.Start(0, 0, 0, 64);
  std::vector<float> ys;
  for (const hgeVector& p : s.GetPoints()) ys.push_back(p.y);
  ASSERT_EQ(ys.size(), 6u);  // 0, 4, then 34, 44, 54 (the last at most a step before 64), 64
  EXPECT_NEAR(ys[2], 34.0f, 0.1f);
  EXPECT_NEAR(ys[4], 54.0f, 0.1f);

  // Without start_path: straight from start to end.
  const FXMotionHandle bare = Motion("{ type = 3, data = {} }");
  auto& b = static_cast<CFXMotionPath&>(*bare);
  b.Start(0, 0, 30, 40);
  EXPECT_EQ(b.GetPoints().size(), 2u);
  b.Update(1.0f, 25.0f);
  EXPECT_NEAR(b.GetProgress(), 0.5f, 0.08f);
}

TEST(FxMotionTest, APathIsWalkedAtItsVelocityAndEndsExactlyOnItsEndPoint) {
  const FXMotionHandle m = Motion("{ type = 3, data = { start_path = { 100, 0 } } }");
  auto& path = static_cast<CFXMotionPath&>(*m);
  path.Start(0, 0, 1000, 0);
  // A frame with no velocity changes nothing.
  path.Update(0.1f, 0.0f);
  EXPECT_EQ(path.GetX(), 0.0f);
  EXPECT_EQ(path.GetProgress(), 0.0f);

  // At 500 px/s in frames of 0.1 s each frame goes on by at least 50 px of straight distance and
  // not much more; the points are on a line, so the curve stays on it.
  float x = path.GetX(), progress = 0.0f;
  int frames = 0;
  while (path.IsMoving() && frames < 100) {
    path.Update(0.1f, 500.0f);
    ++frames;
    if (!path.IsMoving()) break;
    EXPECT_GE(path.GetX() - x, 50.0f) << frames;
    EXPECT_LE(path.GetX() - x, 60.0f) << frames;
    EXPECT_NEAR(path.GetY(), 0.0f, 1e-3f);
    EXPECT_NEAR(path.GetDirection(), 0.0f, 1e-3f);
    EXPECT_GT(path.GetProgress(), progress);
    x = path.GetX();
    progress = path.GetProgress();
  }
  EXPECT_GE(frames, 18);
  EXPECT_LE(frames, 21);
  EXPECT_FALSE(path.IsMoving());
  EXPECT_EQ(path.GetX(), 1000.0f);
  EXPECT_EQ(path.GetY(), 0.0f);
  EXPECT_EQ(path.GetProgress(), 1.0f);
  EXPECT_EQ(path.GetDirection(), 0.0f);
  path.Update(0.1f, 500.0f);  // finished stays finished
  EXPECT_EQ(path.GetX(), 1000.0f);

  // Rewind goes back to the first segment.
  path.Rewind();
  EXPECT_TRUE(path.IsMoving());
  EXPECT_EQ(path.GetX(), 0.0f);
  // Half way into a segment, a step too small to change t ends the frame instead of looping.
  path.Update(0.1f, 300.0f);
  const float halfway = path.GetX();
  path.Update(1e-6f, 1.0f);
  EXPECT_TRUE(path.IsMoving());
  EXPECT_EQ(path.GetX(), halfway);
}

// A path that starts where it ends has no length to divide its progress by.
TEST(FxMotionTest, APathOfNoLengthReportsAFiniteProgressAndEnds) {
  const FXMotionHandle m = Motion("{ type = 3, data = { start_path = { 0, 0 } } }");
  auto& path = static_cast<CFXMotionPath&>(*m);
  path.Start(40, 30, 40, 30);
  EXPECT_TRUE(std::isfinite(path.GetProgress()));
  for (int frame = 0; frame < 10 && path.IsMoving(); ++frame) {
    path.Update(0.1f, 500.0f);
    EXPECT_TRUE(std::isfinite(path.GetProgress())) << frame;
    EXPECT_TRUE(std::isfinite(path.GetX()) && std::isfinite(path.GetY())) << frame;
  }
  EXPECT_FALSE(path.IsMoving());
  EXPECT_EQ(path.GetProgress(), 1.0f);
  EXPECT_EQ(path.GetX(), 40.0f);
  EXPECT_EQ(path.GetY(), 30.0f);
}

TEST(FxMotionTest, ARingWithoutSpreadBendsTheSameWayAtEveryStart) {
  const FXMotionHandle m =
      Motion("{ type = 4, data = { rmin = 0.5, rmax = 0.5, angle_dir = 90, angle_spread = 0 } }");
  auto& ring = static_cast<CFXMotionRing&>(*m);
  ring.Start(0, 0, 100, 0);
  const std::vector<hgeVector> first = ring.GetPoints();
  ASSERT_EQ(first.size(), 3u);
  // From the end back to the start (angle pi), turned by 90 degrees: half the distance upward.
  EXPECT_NEAR(first[1].x, 0.0f, 1e-4f);
  EXPECT_NEAR(first[1].y, -50.0f, 1e-4f);
  for (int i = 0; i < 3; ++i) {
    ring.Start(0, 0, 100, 0);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(ring.GetPoints()[k].x, first[k].x);
      EXPECT_EQ(ring.GetPoints()[k].y, first[k].y);
    }
  }
  // It swings out first, then reaches the end.
  ring.Update(0.1f, 100.0f);
  EXPECT_LT(ring.GetY(), 0.0f);
  for (int i = 0; i < 100 && ring.IsMoving(); ++i) ring.Update(0.1f, 100.0f);
  EXPECT_EQ(ring.GetX(), 100.0f);

  // A spread draws a new bend at each start, within its range.
  const FXMotionHandle spread =
      Motion("{ type = 4, data = { rmin = 0.2, rmax = 0.6, angle_dir = 0, angle_spread = 60 } }");
  auto& r = static_cast<CFXMotionRing&>(*spread);
  SeedRandom(11);
  r.Start(0, 0, 100, 0);
  const hgeVector c1 = r.GetPoints()[1];
  r.Start(0, 0, 100, 0);
  const hgeVector c2 = r.GetPoints()[1];
  EXPECT_NE(c1, c2);
  for (const hgeVector& c : {c1, c2}) {
    EXPECT_GE(c.Length(), 20.0f - 1e-3f);
    EXPECT_LE(c.Length(), 60.0f + 1e-3f);
    EXPECT_LE(std::fabs(std::atan2(c.y, -c.x)), kPi / 6 + 1e-4f);
  }

  // Without rmin and rmax the control point is the start point.
  const FXMotionHandle flat = Motion("{ type = 4, data = {} }");
  auto& f = static_cast<CFXMotionRing&>(*flat);
  f.Start(3, 4, 100, 0);
  EXPECT_EQ(f.GetPoints()[1], hgeVector(3, 4));
}

TEST(FxMotionTest, OnlyTheRingHasParameters) {
  CFXMotionRing ring;
  EXPECT_EQ(ring.GetParamNames(),
            (std::vector<std::string>{"rmin", "rmax", "angle_dir", "angle_spread"}));
  EXPECT_EQ(ring.GetParam("rmin"), "0.300000");
  ring.SetParam("angle_dir", "45.5");
  ring.SetParam("rmax", "not a number");
  ring.SetParam("radius", "9");
  EXPECT_EQ(ring.GetParam("angle_dir"), "45.500000");
  EXPECT_EQ(ring.GetParam("rmax"), "0.300000");
  EXPECT_EQ(ring.GetParam("radius"), "");

  // A setting takes effect at the next start.
  ring.SetParam("rmin", "1");
  ring.SetParam("rmax", "1");
  ring.SetParam("angle_dir", "0");
  ring.Start(0, 0, 10, 0);
  EXPECT_NEAR(ring.GetPoints()[1].x, -10.0f, 1e-4f);

  CFXMotionLine line;
  Parametrized& p = line;
  EXPECT_TRUE(p.GetParamNames().empty());
  p.SetParam("rmin", "3");
  EXPECT_EQ(p.GetParam("rmin"), "");
}

TEST(FxMotionTest, ModulesSaveTheirMotionTables) {
  EXPECT_EQ(CFXMotionLine().Save(), "{ type = 1; };");
  EXPECT_EQ(Motion("{ type = 3, data = { start_path = { 10, 0 } } }")->Save(),
            "{ type = 3; data = { start_path = { 10.000000, 0.000000, };}};");
  EXPECT_EQ(Motion("{ type = 4, data = { rmin = 0.1, rmax = 0.25, angle_dir = -30 } }")->Save(),
            "{type = 4; data = { rmin = 0.100;rmax = 0.250;angle_dir = -30.000;"
            "angle_spread = 0.000; }};");
  EXPECT_EQ(Motion("{ type = 2, data = { type = 1, data = { 0, 90, 90 } } }")->Save(),
            "{ type = 2; data = { type = 1;param = 0;period = 0.000;start_value = 0.000;"
            "data = { 0.000000, 90.000000, 90.000000, };};};");

  // Each saved table builds the same module again.
  for (const char* table : {"{ type = 3, data = { start_path = { 10, 0, -5, 7 } } }",
                            "{ type = 4, data = { rmin = 0.1, rmax = 0.25, angle_dir = -30 } }",
                            "{ type = 2, data = { type = 2, period = 1, data = { 0, 1, 2 } } }"}) {
    const std::string saved = Motion(table)->Save();
    ASSERT_EQ(Lua::State::Instance().DoString("SAVED = " + saved), 0) << saved;
    const FXMotionHandle again = Motion("SAVED");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Save(), saved);
  }
}

TEST(FxMotionTest, AClonePicksUpWhereTheOriginalIs) {
  for (const char* table : {"{ type = 1 }", "{ type = 3, data = { start_path = { 30, 30 } } }",
                            "{ type = 4, data = { rmin = 0.4, rmax = 0.4 } }",
                            "{ type = 2, data = { data = { 0, 45, 45 } } }"}) {
    const FXMotionHandle m = Motion(table);
    m->Start(0, 0, 200, 0);
    m->Update(0.5f, 100.0f);
    const FXMotionHandle copy = m->Clone();
    EXPECT_EQ(copy->GetType(), m->GetType());
    EXPECT_EQ(copy->GetX(), m->GetX()) << table;
    EXPECT_EQ(copy->GetY(), m->GetY()) << table;
    EXPECT_EQ(copy->GetProgress(), m->GetProgress()) << table;
    copy->Update(0.5f, 100.0f);
    EXPECT_NE(copy->GetX(), m->GetX()) << table;
  }
}

TEST(FxMotionTest, CatmullRomRunsThroughTheInnerPoints) {
  const hgeVector p0(0, 0), p1(10, 0), p2(20, 10), p3(30, 10);
  EXPECT_EQ(CatmullRom(p0, p1, p2, p3, 0.0f), p1);
  EXPECT_EQ(CatmullRom(p0, p1, p2, p3, 1.0f), p2);
  const hgeVector mid = CatmullRom(p0, p1, p2, p3, 0.5f);
  EXPECT_FLOAT_EQ(mid.x, 15.0f);
  EXPECT_FLOAT_EQ(mid.y, 5.0f);
}

}  // namespace
}  // namespace qelt_engine
