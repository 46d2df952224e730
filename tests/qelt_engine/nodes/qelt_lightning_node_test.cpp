/*
 * Checks the lightning node, which builds a chain of segments from start to end when it is loaded
 * and then animates alpha and sway on it. The tests read the chain and its offsets from the node
 * and compare them with the quads of a rendered frame. Bolt loads the texture group and then the
 * node; Show puts a node in a global, sets the frame's length and steps it, and the render
 * callback updates and draws it. Time adds up over Show calls and drives the states. Building
 * draws on a shared random generator, so a test that depends on its numbers must seed before
 * calling Bolt.
 */
#include "qelt_engine/nodes/qelt_lightning_node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/qelt_engine/resources/engine_data_test.h"

namespace qelt_engine {
namespace {

// Bolts without jitter unless a case needs it, so that their shape is known. "cone": its first
// step goes straight down (27 degrees off the line as seen from the end, inside the cone); the
// shape wave turns its second step to about 40 degrees off.
const char* const kData = R"(
  TEXTURES = { bolt = { file = "bolt.png", group = "bolts" } }
  IMAGES = { bolt = { tex = "bolt", x = 0, y = 0, w = 64, h = 16, hot_spot = { 0, 0 },
                      blend_mode = 1 } }
  local function bolt(t)
    t.type = 7
    t.node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
    return t
  end
  local function five(t)
    t.start_x, t.start_y, t.end_x, t.end_y = 0, 0, 110, 0
    t.segment_length, t.segment_width = 20, 4
    t.alfa1, t.alfa2 = 2, 0.1
    if t.image == nil then t.image = "bolt" end
    if t.image == false then t.image = nil end
    return bolt(t)
  end
  local function off_line(x0, y0, x1, y1, degrees)
    return bolt{ start_x = x0, start_y = y0, end_x = x1, end_y = y1, segment_length = 40,
                 segment_width = 3, shape_amplitude = degrees, image = "bolt" }
  end
  NODES = {
    short = bolt{ start_x = 0, start_y = 100, end_x = 100, end_y = 100, segment_length = 60,
                  segment_width = 5, image = "bolt" },
    five = five{ stay_time = 0.5 },
    five_staying = five{ stay_time = 2 },
    no_image = five{ image = false },
    unknown_image = five{ image = "nowhere" },
    numeric_image = five{ image = 5 },
    swaying = bolt{ start_x = 0, start_y = 0, end_x = 300, end_y = 300, segment_length = 50,
                    segment_width = 4, image = "bolt", amplitude = 6, frequency = 5,
                    velocity = 0.05, amplitude2 = 3, frequency2 = 2, velocity2 = 0.1,
                    shape_phase = 1 },
    cone = bolt{ start_x = 0, start_y = 0, end_x = 200, end_y = 0, segment_length = 100,
                 segment_width = 4, shape_amplitude = 90, shape_freq = 3.3352109,
                 image = "bolt" },
    jagged = bolt{ start_x = 100, start_y = 50, end_x = 700, end_y = 500, segment_length = 24,
                   segment_width = 6, delta_angle = 35, shape_amplitude = 20, shape_freq = 7,
                   image = "bolt" },
    down_left = off_line(0, 0, 0, 400, 10),
    down_right = off_line(0, 0, 0, 400, -10),
    up_left = off_line(0, 400, 0, 0, -10),
    up_right = off_line(0, 400, 0, 0, 10),
    leftward = off_line(400, 0, 0, 0, 10),
    same_point = bolt{ start_x = 50, start_y = 50, end_x = 50, end_y = 50, segment_length = 10,
                       segment_width = 4, shape_freq = 2, image = "bolt" },
    zero_length = bolt{ start_x = 0, start_y = 0, end_x = 100, end_y = 0, segment_width = 2,
                        image = "bolt" },
  })";

constexpr double kPi = 3.14159265358979;

using Quads = std::vector<platform::hgeQuad>;

// Takes a corner because one quad carries two alphas, one for its near edge and one for its far
// edge.
int Alpha(const platform::hgeQuad& q, int corner) {
  return static_cast<int>(q.v[corner].col >> 24);
}
hgeVector Corner(const platform::hgeQuad& q, int corner) {
  return hgeVector(q.v[corner].x, q.v[corner].y);
}
// p[1] and p[2] have the same offset from the bolt's middle line, so their difference is the step
// itself. This does not hold for the closing segment, where p[2] is the end point.
hgeVector Advance(const LightningSegment& s) { return s.p[2] - s.p[1]; }
// The angle between two vectors, in degrees.
double AngleBetween(const hgeVector& a, const hgeVector& b) {
  // Neither vector may have length zero, as the lengths are the divisor.
  const double cosine = (static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y) /
                        (static_cast<double>(a.Length()) * b.Length());
  // Rounding can push the cosine of parallel vectors just past 1, and acos would then return NaN.
  return std::acos(std::max(-1.0, std::min(1.0, cosine))) * 180.0 / kPi;
}

// A macro, so that a failure is reported at the line of the test that used it. The copy p_
// evaluates the argument once, and the do-while makes the whole a single statement.
#define EXPECT_POINT(actual, ex, ey)          \
  do {                                        \
    const hgeVector p_ = (actual);            \
    EXPECT_NEAR(p_.x, (ex), 1e-3) << #actual; \
    EXPECT_NEAR(p_.y, (ey), 1e-3) << #actual; \
  } while (0)

NodeHandle g_shown;
bool RenderShown() {
  UpdateAndDrawTree(g_shown);
  return false;
}

class LightningNodeTest : public qelt_test::EngineDataTest {
 protected:
  void SetUp() override {
    WritePicture("bolt.png", 64, 16);
    render_func_ = RenderShown;
    Start(kData);
  }
  void TearDown() override {
    // Lets go of the node before the base teardown, since the global itself lives on into the next
    // test.
    g_shown.reset();
    EngineDataTest::TearDown();
  }
  // A bolt of NODES, its texture's group loaded first as a screen would.
  std::shared_ptr<LightningNode> Bolt(const std::string& name) {
    ResourceManager::LoadGroup("bolts");
    auto node =
        std::dynamic_pointer_cast<LightningNode>(NodeFactory::Instance().LoadNamedNode(name));
    // EXPECT and not ASSERT, because gtest's fatal checks need a function that returns void. After
    // a failure the caller gets a null pointer.
    EXPECT_NE(node, nullptr) << name;
    return node;
  }
  // Shows a node for one frame of the given seconds and answers the quads drawn.
  Quads Show(const NodeHandle& node, float seconds) {
    g_shown = node;
    hge_->SetFrameDelta(seconds);
    hge_->StepFrame();
    return hge_->last_frame_quads();
  }
  platform::HTEXTURE BoltTexture() const {
    return ResourceManager::FindTexture("bolt")->GetHandle();
  }
};

TEST_F(LightningNodeTest, TheFactoryMakesLightningNodesWithoutLoadingTheirTexture) {
  // Loaded through the factory and not through Bolt, which would load the group first and hide
  // what is checked here.
  NodeHandle node = NodeFactory::Instance().LoadNamedNode("short");
  EXPECT_EQ(node->GetType(), 7);
  auto bolt = std::dynamic_pointer_cast<LightningNode>(node);
  ASSERT_NE(bolt, nullptr);
  EXPECT_EQ(bolt->GetSprite()->GetTexture()->GetName(), "bolt");
  EXPECT_FALSE(ResourceManager::Find("bolt")->IsLoaded()) << "the group loads it";
  EXPECT_EQ(NodeFactory::Instance().CreateNode(7)->GetType(), 7);
  EXPECT_TRUE(hge_->log_lines().empty());
}

// Start and end are 100 apart and 1.75 x 60 = 105, so the bolt closes at once. After reseeding,
// the first random number is the same with a load in between, which shows that building drew none.
// A segment_width of 5 reaches out to each side of the line, so the near edge runs from y 95 to
// 105.
TEST_F(LightningNodeTest, EndPointsCloserThanOneAndThreeQuarterStepsGiveOneClosingSegment) {
  SeedRandom(11);
  const float first = RandomFloat(0, 1);
  SeedRandom(11);
  auto bolt = Bolt("short");
  EXPECT_EQ(RandomFloat(0, 1), first) << "no step, no random numbers";
  ASSERT_EQ(bolt->GetSegments().size(), 1u);
  const LightningSegment& s = bolt->GetSegments()[0];
  EXPECT_POINT(s.p[0], 0, 105);  // B
  EXPECT_POINT(s.p[1], 0, 95);   // A
  EXPECT_POINT(s.p[2], 100, 100);
  EXPECT_POINT(s.p[3], 100, 100);

  const Quads quads = Show(bolt, 0.0f);
  ASSERT_EQ(quads.size(), 1u);
  // The quad goes round its outline, and both far corners meet on the end point: the last quad
  // tapers to a tip.
  EXPECT_POINT(Corner(quads[0], 0), 0, 95);
  EXPECT_POINT(Corner(quads[0], 1), 100, 100);
  EXPECT_POINT(Corner(quads[0], 2), 100, 100);
  EXPECT_POINT(Corner(quads[0], 3), 0, 105);
  EXPECT_EQ(quads[0].tex, BoltTexture());
  EXPECT_EQ(quads[0].blend, 1);
}

TEST_F(LightningNodeTest, AStraightBoltStepsOneSegmentLengthAtATimeDrawingTwoRandomNumbersEach) {
  SeedRandom(5);
  // Four steps at two numbers each use up eight, so the next number after loading must be the
  // ninth. A step that drew more or fewer would shift all the numbers after it.
  for (int i = 0; i < 8; ++i) RandomFloat(0, 1);
  const float ninth = RandomFloat(0, 1);
  SeedRandom(5);
  auto bolt = Bolt("five");
  EXPECT_EQ(RandomFloat(0, 1), ninth) << "four steps";

  // Steps at x 0, 20, 40, 60; at 80 the end is 30 away, below 1.75 x 20.
  const auto& segments = bolt->GetSegments();
  ASSERT_EQ(segments.size(), 5u);
  ASSERT_EQ(bolt->GetOffsets().size(), 5u);
  for (int g = 0; g < 4; ++g) {
    SCOPED_TRACE(g);
    EXPECT_POINT(segments[g].p[0], 20 * g, 4);
    EXPECT_POINT(segments[g].p[1], 20 * g, -4);
    EXPECT_POINT(segments[g].p[2], 20 * g + 20, -4);
    EXPECT_POINT(segments[g].p[3], 20 * g + 20, 4);
  }
  // The closing segment spans whatever is left, here 30, which can be anything below 1.75 x 20 =
  // 35.
  EXPECT_POINT(segments[4].p[1], 80, -4);
  EXPECT_POINT(segments[4].p[2], 110, 0);
  EXPECT_POINT(segments[4].p[3], 110, 0);
}

TEST_F(LightningNodeTest, NSegmentsDrawNQuadsInOrderAndWithoutSwayTheyHoldStill) {
  struct Case {
    const char* name;
    std::size_t segments;
  };
  // A zero segment length never gets nearer: the step limit ends it after 1,001 steps.
  for (const Case& c : {Case{"short", 1}, Case{"five", 5}, Case{"zero_length", 1002}}) {
    SCOPED_TRACE(c.name);
    auto bolt = Bolt(c.name);
    // The closing segment comes on top of the steps: 4 + 1 for five, 1,001 + 1 for zero_length.
    ASSERT_EQ(bolt->GetSegments().size(), c.segments);
    for (float seconds : {0.1f, 0.4f}) {
      const Quads quads = Show(bolt, seconds);
      ASSERT_EQ(quads.size(), c.segments);
      for (std::size_t i = 0; i < quads.size(); ++i) {
        const LightningSegment& s = bolt->GetSegments()[i];
        ASSERT_EQ(quads[i].tex, BoltTexture());
        // Sprite corners: near A, far A, far B, near B.
        const int points[4] = {1, 2, 3, 0};
        for (int k = 0; k < 4; ++k) {
          // Compared without tolerance: with no amplitude the offsets are exactly zero, so the
          // corners arrive unchanged.
          ASSERT_EQ(Corner(quads[i], k), s.p[points[k]]) << "segment " << i << " corner " << k;
        }
      }
      for (const hgeVector& offset : bolt->GetOffsets()) ASSERT_EQ(offset, hgeVector());
    }
  }
}

// With alfa1 = 2 and alfa2 = 0.1, joint n has the alpha 2 x (t - 0.1 n), held between 0 and 1. At
// 0.2 s joints 0, 1 and 2 are at 0.4, 0.2 and 0, or 102, 51 and 0 of 255. Fading out takes one
// minus the same ramp, on a fade time that starts from 0.
TEST_F(LightningNodeTest, TheBoltGrowsInFromItsStartThenFadesOutFromItsStart) {
  auto bolt = Bolt("five");
  Quads quads = Show(bolt, 0.2f);
  ASSERT_EQ(quads.size(), 5u);
  // Corners 0 and 1 carry the near edge's alpha, 2 and 3 the far edge's.
  const int expected[5][2] = {{102, 51}, {51, 0}, {0, 0}, {0, 0}, {0, 0}};
  for (int g = 0; g < 5; ++g) {
    SCOPED_TRACE(g);
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(Alpha(quads[g], k), expected[g][k / 2], 1) << "corner " << k;
      EXPECT_EQ(quads[g].v[k].col & 0xFFFFFFu, 0xFFFFFFu);
    }
  }
  EXPECT_EQ(bolt->GetState(), kLightningAppearing);

  // At 0.9 s the last far edge is at 0.8; past 1.0 s all is opaque, and as the stay time has
  // passed the fade-out starts in that same update.
  quads = Show(bolt, 0.7f);
  EXPECT_EQ(bolt->GetState(), kLightningAppearing);
  EXPECT_NEAR(Alpha(quads[4], 2), 204, 1);
  quads = Show(bolt, 0.15f);
  EXPECT_EQ(bolt->GetState(), kLightningVanishing);
  // The state has changed but the fade time is still 0, so this frame is drawn fully opaque,
  // without a jump in brightness.
  EXPECT_FLOAT_EQ(bolt->GetFadeTime(), 0.0f);
  for (const platform::hgeQuad& q : quads)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Alpha(q, k), 255);

  quads = Show(bolt, 0.2f);
  // 0.2 s into the fade, joint 0 is at 1 - 0.4 = 0.6 (153) and joint 1 at 0.8 (204); joint 2 has
  // not begun to fade.
  EXPECT_NEAR(Alpha(quads[0], 0), 153, 1);
  EXPECT_NEAR(Alpha(quads[0], 3), 204, 1);
  EXPECT_NEAR(Alpha(quads[1], 0), 204, 1);
  EXPECT_EQ(Alpha(quads[1], 3), 255);
  EXPECT_EQ(Alpha(quads[4], 3), 255);
  EXPECT_EQ(bolt->GetState(), kLightningVanishing);

  // This makes 1.05 s of fading. The far end, joint 5, reaches zero at 0.5 + 0.5 = 1.0 s.
  quads = Show(bolt, 0.85f);
  EXPECT_EQ(bolt->GetState(), kLightningDone);
  for (const platform::hgeQuad& q : quads)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Alpha(q, k), 0);
  // Done: no longer updated, still alive and drawn (transparent).
  const float time = bolt->GetTime();
  quads = Show(bolt, 0.5f);
  EXPECT_EQ(bolt->GetTime(), time);
  EXPECT_EQ(quads.size(), 5u);
  EXPECT_TRUE(bolt->IsAlive());
}

TEST_F(LightningNodeTest, AnOpaqueBoltStaysUntilItsStayTime) {
  auto bolt = Bolt("five_staying");
  // The clock reads 1.05, 1.95 and 2.05 s over the three calls. The stay time of 2 counts from the
  // bolt's start and not from the moment it became opaque, so the third call crosses it.
  Show(bolt, 1.05f);
  EXPECT_EQ(bolt->GetState(), kLightningStaying);
  Show(bolt, 0.9f);
  EXPECT_EQ(bolt->GetState(), kLightningStaying);
  const Quads quads = Show(bolt, 0.1f);
  EXPECT_EQ(bolt->GetState(), kLightningVanishing);
  EXPECT_EQ(Alpha(quads[0], 0), 255);
}

TEST_F(LightningNodeTest, AStepFortyDegreesOffTheLineIsTurnedBackOntoTheThirtyDegreeEdge) {
  const hgeVector start(0, 0), end(200, 0);
  // The second step's candidate, as the shape wave turns it.
  const double turn = kPi / 2 * std::cos(3.3352109 / 200.0 * 100.0);
  const hgeVector first(0, 100);
  const hgeVector candidate = first + hgeVector(static_cast<float>(100 * std::cos(turn)),
                                                static_cast<float>(100 * std::sin(turn)));
  // Guards the test's own numbers: the candidate has to lie outside the 30 degree cone, or there
  // would be nothing to turn back.
  ASSERT_NEAR(AngleBetween(candidate - end, start - end), 40.0, 0.01);

  const double jitter = 180.0 / 32.0;
  // The turned step also gets a random jitter of up to 5.625 degrees either way, so the bounds are
  // tried with many seeds.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    auto bolt = Bolt("cone");
    const auto& segments = bolt->GetSegments();
    ASSERT_EQ(segments.size(), 3u);
    // 27 degrees off: inside the cone, untouched.
    EXPECT_POINT(Advance(segments[0]), 0, 100);
    const hgeVector turned = first + Advance(segments[1]);
    const double off = AngleBetween(turned - end, start - end);
    EXPECT_GE(off, 30.0 - jitter - 1e-3);
    EXPECT_LE(off, 30.0 + jitter + 1e-3);
    // The step is turned around the end point: its distance from there stays the same, while its
    // own length may no longer be segment_length.
    EXPECT_NEAR((turned - end).Length(), (candidate - end).Length(), 1e-3);
    EXPECT_GT(turned.y, 0.0f) << "on the candidate's side of the line";
    EXPECT_POINT(segments[2].p[2], 200, 0);
  }
}

TEST_F(LightningNodeTest, StepsInsideTheConeAreNotTurnedWhicheverWayTheBoltRuns) {
  struct Case {
    const char* name;
    // Counted from the x axis with y running down the screen: down_left is 90 + 10 = 100, up_left
    // -90 - 10 = -100. These bolts give no shape_freq, so the wave stays at its full amplitude
    // from step to step.
    float direction_degrees;  // of the line, plus the shape amplitude
  };
  // Bolts running down the screen see the line back to the start pointing straight up, where
  // the directions seen from the end point jump by a full turn.
  for (const Case& c : {Case{"down_left", 100}, Case{"down_right", 80}, Case{"up_left", -100},
                        Case{"up_right", -80}, Case{"leftward", 190}}) {
    SCOPED_TRACE(c.name);
    auto bolt = Bolt(c.name);
    const double a = c.direction_degrees * kPi / 180.0;
    // More than four segments, so the three looked at below are steps and not the closing segment.
    ASSERT_GT(bolt->GetSegments().size(), 4u);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_POINT(Advance(bolt->GetSegments()[i]), 40 * std::cos(a), 40 * std::sin(a));
    }
  }
}

TEST_F(LightningNodeTest, AJaggedBoltStaysInsideItsConeAndEndsOnItsEndPoint) {
  const hgeVector start(100, 50), end(700, 500);
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    auto bolt = Bolt("jagged");
    const auto& segments = bolt->GetSegments();
    ASSERT_GT(segments.size(), 10u);
    // Rebuilds the middle line by adding up the steps. The loop leaves out the closing segment,
    // whose advance is no step.
    hgeVector point = start;
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
      point += Advance(segments[i]);
      // A step turned back to the 30 degree edge can still land outside it by the jitter, 180 / 32
      // = 5.625 degrees.
      ASSERT_LE(AngleBetween(point - end, start - end), 30.0 + 180.0 / 32.0 + 1e-3);
    }
    EXPECT_LT((end - point).Length(), 1.75f * 24);
    EXPECT_POINT(segments.back().p[2], 700, 500);
    EXPECT_POINT(segments.back().p[3], 700, 500);
  }
}

TEST_F(LightningNodeTest, TheJointsSwayAcrossTheLineWhileBothEndsHoldStill) {
  auto bolt = Bolt("swaying");
  const Quads quads = Show(bolt, 0.3f);
  const auto& segments = bolt->GetSegments();
  const auto& offsets = bolt->GetOffsets();
  ASSERT_EQ(quads.size(), segments.size());
  ASSERT_GT(segments.size(), 3u);
  const float t = bolt->GetTime();
  // The line runs at 45 degrees down to the right; this is the unit vector at right angles to it.
  const hgeVector across(-1.0f / std::sqrt(2.0f), 1.0f / std::sqrt(2.0f));
  for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
    SCOPED_TRACE(i);
    // Two waves added up: the first from amplitude2, frequency2 and velocity2, with shape_phase as
    // its + 1, the second from amplitude, frequency and velocity. The velocities act as a delay
    // per joint, 0.1 and 0.05 s, which makes the sway travel along the bolt.
    const float w = 3 * std::cos((t - i * 0.1f) * 2 + 1) + 6 * std::cos((t - i * 0.05f) * 5);
    EXPECT_POINT(offsets[i], across.x * w, across.y * w);
    // The far edge of one quad and the near edge of the next move together.
    EXPECT_POINT(Corner(quads[i], 1), segments[i].p[2].x + offsets[i].x,
                 segments[i].p[2].y + offsets[i].y);
    // Exact equality, since any difference would open a gap or an overlap between neighbouring
    // quads.
    EXPECT_EQ(Corner(quads[i], 1), Corner(quads[i + 1], 0));
    EXPECT_EQ(Corner(quads[i], 2), Corner(quads[i + 1], 3));
  }
  // offsets[i] belongs to the far edge of segment i, so the last one stays zero to hold the end
  // point, and the start needs none.
  EXPECT_EQ(offsets.back(), hgeVector());
  EXPECT_EQ(Corner(quads.front(), 0), segments.front().p[1]);
  EXPECT_EQ(Corner(quads.front(), 3), segments.front().p[0]);
  EXPECT_POINT(Corner(quads.back(), 1), 300, 300);
  EXPECT_POINT(Corner(quads.back(), 2), 300, 300);
}

TEST_F(LightningNodeTest, TheNodesOwnTransformNeitherMovesNorTintsTheBolt) {
  auto bolt = Bolt("five");
  const Quads plain = Show(bolt, 0.3f);
  // Loaded anew and not cloned. The bolt has no jitter, so both have the same shape and can be
  // compared exactly at the same 0.3 s.
  auto moved = std::static_pointer_cast<LightningNode>(Bolt("five"));
  moved->SetPosition(50, 60, false);
  moved->SetScale(3);
  moved->SetColor(0.5f, 0, 0, 0.5f);
  const Quads quads = Show(moved, 0.3f);
  ASSERT_EQ(quads.size(), plain.size());
  for (std::size_t i = 0; i < quads.size(); ++i) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(Corner(quads[i], k), Corner(plain[i], k));
      EXPECT_EQ(quads[i].v[k].col, plain[i].v[k].col);
    }
  }
  moved->SetVisible(false);
  EXPECT_TRUE(Show(moved, 0.1f).empty());
}

TEST_F(LightningNodeTest, WithoutAUsableImageTheBoltIsDrawnAsSolidQuads) {
  // The image key left out, a name that IMAGES lacks, and a number where a name belongs: all three
  // fall back to texture 0 and log nothing.
  for (const char* name : {"no_image", "unknown_image", "numeric_image"}) {
    SCOPED_TRACE(name);
    auto bolt = Bolt(name);
    const Quads quads = Show(bolt, 0.2f);
    ASSERT_EQ(quads.size(), 5u);
    for (const platform::hgeQuad& q : quads) EXPECT_EQ(q.tex, 0u);
    // The fade-in works without a texture too: at 0.2 s the near edge is at 0.4 (0x66) and the far
    // edge at 0.2 (0x33).
    EXPECT_EQ(quads[0].v[0].col, 0x66FFFFFFu);
    EXPECT_EQ(quads[0].v[2].col, 0x33FFFFFFu);
  }
  EXPECT_TRUE(hge_->log_lines().empty());
}

TEST_F(LightningNodeTest, BoltsWithoutADescriptionOrWithoutALengthLoadAndDrawSafely) {
  // Made without a descriptor: no bolt at all, so nothing is drawn.
  NodeHandle bare = NodeFactory::Instance().CreateNode(7);
  // With no segments the state does not move on either, even after 5.1 s.
  for (float seconds : {0.1f, 5.0f}) EXPECT_TRUE(Show(bare, seconds).empty());
  EXPECT_EQ(std::static_pointer_cast<LightningNode>(bare)->GetState(), kLightningAppearing);

  // Start and end on one point: a single closing segment onto that point.
  auto same = Bolt("same_point");
  ASSERT_EQ(same->GetSegments().size(), 1u);
  const Quads quads = Show(same, 0.1f);
  ASSERT_EQ(quads.size(), 1u);
  for (int k = 0; k < 4; ++k) {
    // The line has length 0 while shape_freq is set, and the shape wave divides by that length;
    // the result must not reach the corners as infinity or NaN.
    EXPECT_TRUE(std::isfinite(quads[0].v[k].x) && std::isfinite(quads[0].v[k].y));
    // The near corners lie segment_width 4 from the point. A line without length has no direction,
    // so the distance alone is checked.
    EXPECT_NEAR((Corner(quads[0], k) - hgeVector(50, 50)).Length(), k == 1 || k == 2 ? 0 : 4, 1e-4);
  }
  EXPECT_TRUE(hge_->log_lines().empty());
}

TEST_F(LightningNodeTest, ACloneCarriesOnWithTheSameBoltAndSharesTheSprite) {
  // This bolt has random jitter, so equal segments show that the clone copied the chain and did
  // not build a new one.
  auto bolt = Bolt("jagged");
  Show(bolt, 0.2f);
  auto copy = std::dynamic_pointer_cast<LightningNode>(bolt->Clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetType(), 7);
  EXPECT_EQ(copy->GetSprite(), bolt->GetSprite());
  EXPECT_EQ(copy->GetState(), bolt->GetState());
  EXPECT_FLOAT_EQ(copy->GetTime(), bolt->GetTime());
  ASSERT_EQ(copy->GetSegments().size(), bolt->GetSegments().size());
  for (std::size_t i = 0; i < copy->GetSegments().size(); ++i) {
    for (int k = 0; k < 4; ++k) {
      ASSERT_EQ(copy->GetSegments()[i].p[k], bolt->GetSegments()[i].p[k]);
      ASSERT_EQ(copy->GetSegments()[i].c[k], bolt->GetSegments()[i].c[k]);
    }
  }
  // The copy runs on its own clock: it reaches 0.5 s while the original stays at 0.2 s.
  Show(copy, 0.3f);
  EXPECT_FLOAT_EQ(copy->GetTime(), bolt->GetTime() + 0.3f);
}

}  // namespace
}  // namespace qelt_engine
