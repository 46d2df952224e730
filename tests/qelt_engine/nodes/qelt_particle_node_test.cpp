/*
 * Tests how a particle node starts, restarts, stops, dies and is copied, by running short effects
 * frame by frame and counting live particles. Descriptors written in Lua are loaded through the
 * node factory, and the node drives a particle system built from a PS template. A restart is only
 * marked as pending by loading or Fire, and is carried out by the next Render, so the order of
 * step, world update and draw decides the counts. With a frame of 0.25 s and 4 particles a second,
 * each emitting frame adds exactly one particle.
 */
#include "qelt_engine/nodes/qelt_particle_node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/particles/qelt_ps_manager.h"
#include "tests/qelt_engine/particles/particle_test_support.h"

namespace qelt_engine {
namespace {

// Emitters that run 2 s at 4 particles a second, particles that live 1 s.
const char* const kSetup = R"(
  PS = {
    puff = { emitters = { { type = 'point', position = {0, 0}, duration = 2, emission_rate = 4,
                            time_to_live_min = 1, time_to_live_max = 1, velocity_min = 10,
                            velocity_max = 10, spread = 0 } } },
  }
  NODES = NODES or {}
  NODES['test_puff'] = { type = 3, ps_file = 'puff', die_with_ps_stop = true,
                         node_data = { x = 100, y = 50, hscale = 1, vscale = 1,
                                       color = {255, 255, 255, 255} } }
  NODES['test_puff_lingering'] = { type = 3, ps_file = 'puff', live_until_all_particles_die = true,
                                   node_data = { x = 0, y = 0, hscale = 1, vscale = 1,
                                                 color = {255, 255, 255, 255} } }
  NODES['test_puff_plain'] = { type = 3, ps_file = 'puff',
                               node_data = { x = 0, y = 0, hscale = 1, vscale = 1,
                                             color = {255, 255, 255, 255} } }
  NODES['test_puff_missing'] = { type = 3, ps_file = 'no_such_puff', die_with_ps_stop = true,
                                 node_data = { x = 0, y = 0, hscale = 1, vscale = 1,
                                               color = {255, 255, 255, 255} } }
)";

class ParticleNodeTest : public qelt_test::ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    LoadPs(kSetup);
    SetDelta(0.25f);
  }
  void TearDown() override {
    // The Lua state is shared between tests and the base fixture clears only PS, E and A, so these
    // entries have to be removed here.
    Lua::State::Instance().DoString(
        "NODES['test_puff'] = nil; NODES['test_puff_lingering'] = nil; "
        "NODES['test_puff_plain'] = nil; NODES['test_puff_missing'] = nil");
    ParticleTest::TearDown();
  }

  std::shared_ptr<ParticleNode> Load(const std::string& name) {
    auto node =
        std::dynamic_pointer_cast<ParticleNode>(NodeFactory::Instance().LoadTypedNode(3, name));
    EXPECT_NE(node, nullptr);
    return node;
  }
  // One frame as a tree shows it: step, world transforms, draw.
  int Frame(const NodeHandle& node) {
    // The quads are read after the scene ends, so the result counts just what this one frame drew.
    hge_->Gfx_BeginScene(0);
    UpdateAndDrawTree(node);
    hge_->Gfx_EndScene();
    return static_cast<int>(hge_->last_frame_quads().size());
  }
};

TEST_F(ParticleNodeTest, TheFactoryLoadsTheNodeAndItsSystemStartsAtTheFirstDraw) {
  const std::shared_ptr<ParticleNode> node = Load("test_puff");
  EXPECT_EQ(node->GetType(), 3);
  ASSERT_NE(node->GetSystem(), nullptr);
  EXPECT_TRUE(node->GetDieWithSystemStop());
  EXPECT_TRUE(node->IsRestartPending());
  // There is no Step before this draw, so no time passes and the full duration of 2 s can be
  // compared exactly.
  node->UpdateWorld(true);
  node->Render();
  EXPECT_FALSE(node->IsRestartPending());
  const EmitterState& state = node->GetSystem()->GetEmitterState(0);
  EXPECT_EQ(state.duration_left, 2.0f);  // the template's timing, not the constructed 5 s
  EXPECT_EQ(node->GetSystem()->GetX(), 100.0f);
}

TEST_F(ParticleNodeTest, ANodeThatDiesWithItsSystemLivesUntilTheEffectHasPlayedOut) {
  const std::shared_ptr<ParticleNode> node = Load("test_puff");
  int frames = 0;
  bool drew = false;
  // The cap of 100 frames ends the loop even if the node never dies; the frame bounds below then
  // fail.
  while (node->IsAlive() && frames < 100) {
    // Frame stands left of the || so that it runs on every pass; with drew first, the short
    // circuit would stop the frames after the first drawn quad.
    drew = Frame(node) > 0 || drew;
    ++frames;
  }
  EXPECT_TRUE(drew);
  // 2 s of emission, then the last particles' 1 s of life: about 3 s of frames of 0.25 s.
  EXPECT_GE(frames, 12);
  EXPECT_LE(frames, 14);
  EXPECT_FALSE(node->GetSystem()->IsEmitting());
  EXPECT_EQ(node->GetSystem()->GetLiveCount(), 0);

  // A template that PS lacks gives the default, and the node dies in its first update.
  const std::shared_ptr<ParticleNode> missing = Load("test_puff_missing");
  EXPECT_EQ(CountLogLines("particle system template [no_such_puff] not exist. using default"), 1);
  missing->Step(true);
  EXPECT_FALSE(missing->IsAlive());
}

TEST_F(ParticleNodeTest, FireRestartsOnceAtTheNextDrawAndStopCancelsIt) {
  const std::shared_ptr<ParticleNode> node = Load("test_puff_plain");
  // The first frame's draw starts the system empty, and the next three add one particle each,
  // leaving three alive.
  for (int i = 0; i < 4; ++i) Frame(node);
  ASSERT_GT(node->GetSystem()->GetLiveCount(), 0);

  // Twice before a draw: one restart, at the draw.
  EXPECT_EQ(node->Fire(), node->GetSystem());
  EXPECT_EQ(node->Fire(), node->GetSystem());
  // Fire alone leaves the old particles in place; they go only when the restart is carried out.
  EXPECT_GT(node->GetSystem()->GetLiveCount(), 0);
  node->Step(true);
  node->UpdateWorld(true);
  node->Render();
  EXPECT_EQ(node->GetSystem()->GetLiveCount(), 0);  // emptied by the restart
  EXPECT_EQ(node->GetSystem()->GetEmitterState(0).duration_left, 2.0f);
  // The restart left the system at zero, so this step emits 0.25 * 4 = 1 particle.
  Frame(node);
  EXPECT_EQ(node->GetSystem()->GetLiveCount(), 1);
  Frame(node);
  EXPECT_EQ(node->GetSystem()->GetLiveCount(), 2);  // not restarted again

  // Stop right after Fire: no restart; the live particles play out.
  node->Fire();
  // Passing false ends emission but keeps the two live particles, which are still younger than 1 s
  // after the next frame; passing true further down removes them at once.
  node->Stop(false);
  EXPECT_FALSE(node->IsRestartPending());
  Frame(node);
  EXPECT_EQ(node->GetSystem()->GetLiveCount(), 2);
  EXPECT_FALSE(node->GetSystem()->IsEmitting());
  node->Stop(true);
  EXPECT_EQ(node->GetSystem()->GetLiveCount(), 0);
}

TEST_F(ParticleNodeTest, KillLetsTheParticlesFinishOnlyWhenAskedTo) {
  const std::shared_ptr<ParticleNode> lingering = Load("test_puff_lingering");
  for (int i = 0; i < 4; ++i) Frame(lingering);
  // Taken before the node is told to die, this count is the upper limit for every later frame.
  const int live = lingering->GetSystem()->GetLiveCount();
  ASSERT_GT(live, 0);
  lingering->Die(true);
  EXPECT_TRUE(lingering->IsAlive());
  EXPECT_FALSE(lingering->GetSystem()->IsEmitting());
  int frames = 0;
  while (lingering->IsAlive() && frames < 100) {
    Frame(lingering);
    EXPECT_LE(lingering->GetSystem()->GetLiveCount(), live);  // nothing new is born
    ++frames;
  }
  EXPECT_EQ(frames, 4);  // the youngest particle's last 0.75 s, then the update that finds none
  EXPECT_EQ(lingering->GetSystem()->GetLiveCount(), 0);

  const std::shared_ptr<ParticleNode> plain = Load("test_puff_plain");
  Frame(plain);
  // This descriptor lacks live_until_all_particles_die, so the node is dead at once, without
  // another frame.
  plain->Kill();
  EXPECT_FALSE(plain->IsAlive());
}

TEST_F(ParticleNodeTest, ACloneShowsTheSameParticlesAndThenEvolvesAlone) {
  const std::shared_ptr<ParticleNode> node = Load("test_puff_plain");
  for (int i = 0; i < 3; ++i) Frame(node);
  const NodeHandle copy = node->Clone();
  // The raw pointer does not own the clone; copy has to stay in scope while it is used.
  auto* clone = static_cast<ParticleNode*>(copy.get());
  ASSERT_NE(clone->GetSystem(), node->GetSystem());
  // Equal counts are asserted, not just expected, because the loop below indexes both live lists
  // with the original's count.
  ASSERT_EQ(clone->GetSystem()->GetLiveCount(), node->GetSystem()->GetLiveCount());
  for (int i = 0; i < node->GetSystem()->GetLiveCount(); ++i)
    EXPECT_EQ(clone->GetSystem()->GetLiveList()[i]->x, node->GetSystem()->GetLiveList()[i]->x);
  // Emptying the original must leave the clone's particles alone, which shows that the two systems
  // do not share their live particles.
  node->Stop(true);
  EXPECT_GT(clone->GetSystem()->GetLiveCount(), 0);

  // A node without a system draws nothing and answers no system.
  ParticleNode bare;
  EXPECT_EQ(bare.Fire(), nullptr);
  bare.Stop(true);
  bare.Render();
  EXPECT_EQ(bare.Clone()->GetType(), 3);
}

}  // namespace
}  // namespace qelt_engine
