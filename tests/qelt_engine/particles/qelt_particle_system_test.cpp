/*
 * Drives emission schedules and whole particle systems frame by frame with a fixed delta and
 * checks counts, positions and drawn quads. One test steps a bare PointEmitter through
 * GetEmitCount; the others load templates from Lua text, set the delta, create a system through
 * PSManager, restart it and then update it. An emitter holds the settings while its progress lives
 * in an EmitterState, so a system can change templates and keep its particles.
 */
#include "qelt_engine/particles/qelt_particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "qelt_engine/particles/qelt_emitter.h"
#include "qelt_engine/particles/qelt_ps_manager.h"
#include "tests/qelt_engine/particles/particle_test_support.h"

namespace qelt_engine {
namespace {

using ParticleSystemTest = qelt_test::ParticleTest;

// A still particle at (5, 0) that lives long: the emitter's fields for the drawing tests.
const char* const kStillPoint =
    "{ type = 'point', position = {5, 0}, duration = -1, emission_rate = 4, "
    "time_to_live_min = 100, time_to_live_max = 100, spread = 0 }";

// Long-lived particles from a point at a rate given per test.
std::string PointAtRate(float rate) {
  // std::to_string writes plain decimals without an exponent, even for 4e10. The velocity keys are
  // left out and read 0, so these particles stay at the origin.
  return "{ type = 'point', position = {0, 0}, duration = 100, emission_rate = " +
         std::to_string(rate) + ", time_to_live_min = 100, time_to_live_max = 100 }";
}

struct ScheduleCase {
  const char* what;
  float duration, start_time, idle_time;
  int repeat_count;
  float rate;
  std::vector<int> counts;  // per frame of 0.25 s
};

TEST_F(ParticleSystemTest, TheScheduleEmitsCarriesAndRepeatsFrameByFrame) {
  // At 0.25 s a rate of 10 asks for 2.5 particles: 2 go out and 0.5 is carried, then 0.5 + 2.5
  // gives 3. A run of 0.3 s is at 0.05 after one frame and at -0.2 after the second, which still
  // emits. A repeat_count of 2 means two runs after the first, with two idle frames and one empty
  // frame between runs.
  const std::vector<ScheduleCase> cases = {
      {"the half particle is carried", 5, 0, 0, 0, 10, {2, 3, 2, 3, 2, 3}},
      {"the frame the delay runs out emits nothing", 5, 1, 0, 0, 10, {0, 0, 0, 0, 2, 3}},
      {"the frame that takes the run below zero emits", 0.3f, 0, 0, 0, 4, {1, 1, 0, 0, 0}},
      {"three runs, each followed by the idle time and one empty frame",
       1,
       0,
       0.5f,
       2,
       4,
       {1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
      {"a run of -1 never ends", -1, 0, 0, 0, 4, std::vector<int>(40, 1)},
      {"without a duration nothing is emitted", 0, 0, 0, 0, 10, {0, 0, 0}},
  };
  for (const ScheduleCase& c : cases) {
    PointEmitter e;
    e.duration = c.duration;
    e.start_time = c.start_time;
    e.idle_time = c.idle_time;
    e.repeat_count = c.repeat_count;
    e.emission_rate = c.rate;
    EmitterState state;
    // ResetState is called on the emitter, unlike the static IsActive and StopState, so the
    // emitter's fields are filled in first.
    e.ResetState(state);
    std::vector<int> counts;
    for (std::size_t i = 0; i < c.counts.size(); ++i)
      counts.push_back(e.GetEmitCount(state, 0.25f));
    EXPECT_EQ(counts, c.counts) << c.what;
  }

  // An endless repeat is still active after many runs; a stopped state asks for nothing, keeps
  // its carry, and only a reset brings it back.
  PointEmitter e;
  e.duration = 0.5f;
  e.idle_time = 0.25f;
  e.repeat_count = -1;
  e.emission_rate = 10;
  EmitterState state;
  e.ResetState(state);
  // Two emitting frames, one idle and one empty make a cycle of 1 s, so 200 frames cover about 50
  // runs.
  for (int i = 0; i < 200; ++i) e.GetEmitCount(state, 0.25f);
  EXPECT_TRUE(Emitter::IsActive(state));
  state.carry = 0.5f;
  Emitter::StopState(state);
  EXPECT_FALSE(Emitter::IsActive(state));
  EXPECT_EQ(e.GetEmitCount(state, 0.25f), 0);
  EXPECT_FLOAT_EQ(state.carry, 0.5f);
  e.ResetState(state);
  EXPECT_TRUE(Emitter::IsActive(state));
  EXPECT_EQ(state.carry, 0.0f);
}

TEST_F(ParticleSystemTest, TheLiveCountGrowsByTheCarriedCounts) {
  LoadPs("PS = { p = { emitters = { " + PointAtRate(10) + " } } }");
  // Update takes no time argument and steps by this delta.
  SetDelta(0.25f);
  ParticleSystemHandle ps = PSManager::CreateSystem("p");
  ps->Restart();
  std::vector<int> live;
  for (int i = 0; i < 4; ++i) {
    ps->Update();
    live.push_back(ps->GetLiveCount());
  }
  EXPECT_EQ(live, (std::vector<int>{2, 5, 7, 10}));
}

// Fills a system from one template, then runs the other on the same particles: the filling
// emitter's state (0) carries on and the others start from their constructed states.
TEST_F(ParticleSystemTest, BirthsBeyondTheFreeRecordsAreScaledDownInProportion) {
  LoadPs("PS = { fill490 = { emitters = { " + PointAtRate(1960) + " } }, " +
         "fill480 = { emitters = { " + PointAtRate(1920) + " } }, " + "three = { emitters = { " +
         PointAtRate(16) + ", " + PointAtRate(16) + ", " + PointAtRate(16) + " } }, " +
         "two = { emitters = { " + PointAtRate(120) + ", " + PointAtRate(40) + " } } }");
  // The rates times 0.25 give the requests: 1960 fills 490 records, 1920 fills 480, 16 asks for 4,
  // 120 for 30 and 40 for 10.
  SetDelta(0.25f);

  ParticleSystemHandle ps = PSManager::CreateSystem("fill490");
  ps->Restart();
  ps->Update();
  ASSERT_EQ(ps->GetLiveCount(), 490);
  ps->SetTemplate(PSManager::GetTemplate("three"));
  ps->Update();  // 4 + 4 + 4 asked, 10 free: 3 each
  // 4 * 10 / 12 is 3.33, cut to 3 per emitter; the one record left over is not handed out.
  EXPECT_EQ(ps->GetLiveCount(), 499);

  ps = PSManager::CreateSystem("fill480");
  ps->Restart();
  ps->Update();
  ASSERT_EQ(ps->GetLiveCount(), 480);
  ps->SetTemplate(PSManager::GetTemplate("two"));
  ps->Update();  // 30 + 10 asked, 20 free: 15 and 5
  EXPECT_EQ(ps->GetLiveCount(), 500);

  // A full pool gives birth to nothing, while the schedules and carries go on.
  LoadPs("PS = { full = { emitters = { " + PointAtRate(2000) +
         ", { type = 'point', position = {0, 0}, start_time = 0.25, duration = 100, "
         "emission_rate = 10, time_to_live_min = 100, time_to_live_max = 100 } } } }");
  // The second emitter spends the first frame on its delay of 0.25, so the first can take all 500
  // records by itself.
  ps = PSManager::CreateSystem("full");
  ps->Restart();
  ps->Update();
  ASSERT_EQ(ps->GetLiveCount(), 500);
  ps->Update();
  EXPECT_EQ(ps->GetLiveCount(), 500);
  // The emitter asked for 2.5 and got none, yet its time was taken off, 100 - 0.25, and the
  // fraction 0.5 kept. In the next frame 0.5 + 2.5 is a whole 3, which leaves a carry of 0.
  EXPECT_FLOAT_EQ(ps->GetEmitterState(1).duration_left, 99.75f);
  EXPECT_FLOAT_EQ(ps->GetEmitterState(1).carry, 0.5f);
  ps->Update();
  EXPECT_EQ(ps->GetLiveCount(), 500);
  EXPECT_FLOAT_EQ(ps->GetEmitterState(1).duration_left, 99.5f);
  EXPECT_FLOAT_EQ(ps->GetEmitterState(1).carry, 0.0f);
}

// Rates past int's range fill the pool in proportion instead of overflowing the counts; a rate
// below zero emits nothing and keeps the other emitters' particles where they are.
TEST_F(ParticleSystemTest, RatesPastIntsRangeFillThePoolAndNegativeRatesEmitNothing) {
  LoadPs("PS = { huge = { emitters = { " + PointAtRate(4e10f) + ", " + PointAtRate(4e10f) +
         " } }, negative = { emitters = { " + PointAtRate(-40) + ", " + PointAtRate(40) + " } } }");
  SetDelta(0.25f);
  ParticleSystemHandle ps = PSManager::CreateSystem("huge");
  ps->Restart();
  ps->Update();
  // Each emitter asks for 1e10 births, beyond int's 2147483647. Equal shares of 250 use up the
  // whole pool.
  EXPECT_EQ(ps->GetLiveCount(), ParticleSystem::kMaxParticles);

  ps = PSManager::CreateSystem("negative");
  ps->Restart();
  ps->Update();
  // -40 * 0.25 is -10; added into the total it would cancel the other emitter's 10.
  EXPECT_EQ(ps->GetLiveCount(), 10);
}

TEST_F(ParticleSystemTest, AParticleIsRemovedAtTheUpdateAfterItsAgeReachesItsLife) {
  LoadPs("PS = { p = { emitters = { " + PointAtRate(8) + " } } }");
  SetDelta(0.25f);
  ParticleSystemHandle ps = PSManager::CreateSystem("p");
  ps->Restart();
  ps->Update();
  ASSERT_EQ(ps->GetLiveCount(), 2);
  // Without births the freed record is not taken again, so the count and the list show the removal
  // alone.
  ps->Stop(false);
  Particle* first = ps->GetLiveList()[0];
  Particle* second = ps->GetLiveList()[1];
  first->age = first->time_to_live;
  // The largest float below the life. This update also ages the particle past its life, but the
  // removal check comes first, so it survives until the next one.
  second->age = std::nextafter(second->time_to_live, 0.0f);
  ps->Update();
  ASSERT_EQ(ps->GetLiveCount(), 1);
  EXPECT_EQ(ps->GetLiveList()[0], second);
  EXPECT_EQ(ps->GetLiveList()[1], first);  // kept behind the living as a free record
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndKillEmptiesThePool) {
  LoadPs(
      "PS = { p = { emitters = { { type = 'point', position = {0, 0}, duration = 100, "
      "emission_rate = 8, time_to_live_min = 100, time_to_live_max = 100, velocity_min = 10, "
      "velocity_max = 10 } } }, empty = { } }");
  SetDelta(0.25f);
  ParticleSystemHandle ps = PSManager::CreateSystem("p");
  ps->Restart();
  ps->Update();
  EXPECT_TRUE(ps->IsEmitting());
  ps->Stop(false);
  EXPECT_FALSE(ps->IsEmitting());
  // The absent direction and spread read 0, so the speed of 10 points along x and further motion
  // shows there.
  const float x = ps->GetLiveList()[0]->x;
  ps->Update();
  EXPECT_EQ(ps->GetLiveCount(), 2);  // no births, and the living play on
  EXPECT_NE(ps->GetLiveList()[0]->x, x);
  ps->Stop(true);
  EXPECT_EQ(ps->GetLiveCount(), 0);
  ps->Restart();
  EXPECT_TRUE(ps->IsEmitting());

  // A template without emitters never emits.
  ParticleSystemHandle empty = PSManager::CreateSystem("empty");
  empty->Restart();
  for (int i = 0; i < 10; ++i) empty->Update();
  EXPECT_FALSE(empty->IsEmitting());
  EXPECT_EQ(empty->GetLiveCount(), 0);
}

TEST_F(ParticleSystemTest, MovingKeepsTheParticlesOnScreenUnlessTheyMoveWithTheSystem) {
  for (bool move : {false, true}) {
    LoadPs(std::string("PS = { p = { move_particles = ") + (move ? "true" : "false") +
           ", emitters = { " + kStillPoint + " } } }");
    SetDelta(0.25f);
    ParticleSystemHandle ps = PSManager::CreateSystem("p");
    ps->MoveTo(100, 50);
    ps->Restart();
    ps->Update();
    ASSERT_EQ(ps->GetLiveCount(), 1);
    const float screen_x = ps->GetX() + ps->GetLiveList()[0]->x;
    ps->MoveTo(110, 50);
    // From x 100 to 110, a particle at offset 5 either goes to offset -5 and stays at 105 on
    // screen, or keeps its 5 and appears at 115.
    EXPECT_FLOAT_EQ(ps->GetX() + ps->GetLiveList()[0]->x, move ? screen_x + 10 : screen_x)
        << "move_particles " << move;
  }
}

struct DrawCase {
  int scaling_type, rotation_type;
  float angle, scale;
  float x, y;            // the particle's drawn point
  float edge_x, edge_y;  // the sprite's top edge, from corner 0 to corner 1
};

TEST_F(ParticleSystemTest, ScalingAndRotationTypesPlaceAndTurnTheParticles) {
  const float half_pi = 1.5707964f;
  // A scale of 2 turns the offset 5 into 10 and an edge of 1 into 2, where each applies. A quarter
  // turn takes the offset (5, 0) to (0, 5) and the edge (1, 0) to (0, 1): rotation type 3 turns
  // both, 2 the sprite and 1 the position.
  const std::vector<DrawCase> cases = {
      {3, 0, 0, 2, 110, 100, 2, 0},  // positions and sprites scaled at draw time
      {2, 0, 0, 2, 105, 100, 2, 0},  // sprites only
      {1, 0, 0, 2, 110, 100, 1, 0},  // born at (10, 0), sprite not scaled
      {0, 0, 0, 2, 105, 100, 1, 0},  // scales ignored
      {0, 3, half_pi, 1, 100, 105, 0, 1}, {0, 2, half_pi, 1, 105, 100, 0, 1},
      {0, 1, half_pi, 1, 100, 105, 1, 0},
  };
  for (const DrawCase& c : cases) {
    LoadPs("PS = { p = { scaling_type = " + std::to_string(c.scaling_type) +
           ", rotation_type = " + std::to_string(c.rotation_type) + ", emitters = { " +
           std::string(kStillPoint) + " } } }");
    SetDelta(0.25f);
    ParticleSystemHandle ps = PSManager::CreateSystem("p");
    ps->MoveTo(100, 100);
    ps->Restart();
    // Has to come before Update, because scaling type 1 applies the scale when the particle is
    // born; Render is then given the same values for what is applied at draw time.
    ps->SetAngleAndScales(c.angle, c.scale, c.scale);
    ps->Update();
    ASSERT_EQ(ps->GetLiveCount(), 1);
    hge_->Gfx_BeginScene(0);
    ps->Render(100, 100, c.angle, c.scale, c.scale, Color(1, 1, 1, 0.5f));
    hge_->Gfx_EndScene();
    ASSERT_EQ(hge_->last_frame_quads().size(), 1u);
    const platform::hgeQuad& q = hge_->last_frame_quads()[0];
    const std::string what = "scaling " + std::to_string(c.scaling_type) + ", rotation " +
                             std::to_string(c.rotation_type);
    EXPECT_NEAR(q.v[0].x, c.x, 1e-4) << what;
    EXPECT_NEAR(q.v[0].y, c.y, 1e-4) << what;
    EXPECT_NEAR(q.v[1].x - q.v[0].x, c.edge_x, 1e-4) << what;
    EXPECT_NEAR(q.v[1].y - q.v[0].y, c.edge_y, 1e-4) << what;
    EXPECT_EQ(q.v[0].col, 0x7FFFFFFFu) << what;  // alpha 0.5 x 1 x 255 truncated to 127
    EXPECT_EQ(q.v[3].col, 0x7FFFFFFFu) << what;
  }
}

TEST_F(ParticleSystemTest, ACopyDrawsTheSameParticlesInTheSameOrderAndThenGoesItsOwnWay) {
  LoadPs(
      "PS = { p = { emitters = { { type = 'rect', position = {0, 0}, width = 50, height = 20, "
      "duration = -1, "
      "emission_rate = 40, time_to_live_min = 0.2, time_to_live_max = 1 } }, "
      "affectors = { { type = 'scale', position = {0, 0}, start_scale_min = 0.5, start_scale_max = "
      "2 } } } }");
  SeedRandom(7);
  SetDelta(0.1f);
  ParticleSystemHandle ps = PSManager::CreateSystem("p");
  ps->Restart();
  // A rate of 40 gives 4 births per frame; after 12 frames, 1.2 s, the first ones have outlived
  // the longest life of 1 s.
  for (int i = 0; i < 12; ++i) ps->Update();  // some have died: the list is no longer pool order
  ParticleSystem copy(*ps);
  // Two empty systems would draw alike and prove nothing.
  ASSERT_GT(copy.GetLiveCount(), 10);
  ASSERT_EQ(copy.GetLiveCount(), ps->GetLiveCount());

  // Collects one x and one y from opposite corners of each quad in drawing order, so position,
  // size and order all enter the comparison.
  auto draw = [this](ParticleSystem& s) {
    hge_->Gfx_BeginScene(0);
    s.Render(300, 200, 0, 1, 1, Color());
    hge_->Gfx_EndScene();
    std::vector<float> xs;
    for (const platform::hgeQuad& q : hge_->last_frame_quads()) {
      xs.push_back(q.v[0].x);
      xs.push_back(q.v[2].y);
    }
    return xs;
  };
  EXPECT_EQ(draw(copy), draw(*ps));
  for (int i = 0; i < copy.GetLiveCount(); ++i)
    EXPECT_NE(copy.GetLiveList()[i], ps->GetLiveList()[i]);  // records of its own
  copy.Stop(true);
  EXPECT_GT(ps->GetLiveCount(), 10);
}

}  // namespace
}  // namespace qelt_engine
