#include "qelt_engine/particles/qelt_affector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_utils.h"
#include "tests/qelt_engine/particles/particle_test_support.h"

namespace qelt_engine {
namespace {

using AffectorTest = qelt_test::ParticleTest;
using qelt_test::Pool;

// One particle of a given life, stepped as the system steps it: the affector, then the move and
// the age.
struct Flight {
  explicit Flight(float ttl, float x = 0, float y = 0) : pool(1) {
    p().time_to_live = ttl;
    p().x = x;
    p().y = y;
  }
  Particle& p() { return pool.records[0]; }
  void Step(const Affector& a, float dt) {
    a.Apply(pool.entries.data(), 1, dt);
    p().x += p().vx * dt;
    p().y += p().vy * dt;
    p().age += dt;
  }
  Pool pool;
};

TEST_F(AffectorTest, TheWindowHoldsOnlyTheStepsThatEndBeforeItsEnd) {
  struct Case {
    float start, end, age, dt;
    bool in, opens;
  };
  // A life of 2 s.
  const std::vector<Case> cases = {
      {0, 1, 0, 0.25f, true, false},           {0, 1, 1.75f, 0.25f, false, false},
      {0, 1, 1.70f, 0.25f, true, false},       {0, 0.5f, 0.75f, 0.25f, false, false},
      {0, 0.5f, 0.70f, 0.25f, true, false},    {0.5f, 1, 0.75f, 0.25f, false, true},
      {0.5f, 1, 1.0f, 0.25f, true, false},     {0.5f, 1, 0.5f, 0.25f, false, false},
      {0.5f, 0.5f, 0.75f, 0.25f, false, true}, {0.5f, 0.5f, 1.0f, 0.25f, false, false},
  };
  LinearForceAffector a;
  for (const Case& c : cases) {
    a.start_time = c.start;
    a.end_time = c.end;
    Particle p;
    p.time_to_live = 2;
    p.age = c.age;
    EXPECT_EQ(a.InWindow(p, c.dt), c.in) << c.start << ".." << c.end << " at " << c.age;
    EXPECT_EQ(a.WindowOpens(p, c.dt), c.opens) << c.start << ".." << c.end << " at " << c.age;
  }
}

TEST_F(AffectorTest, TheLinearForceActsUntilTheStepThatWouldReachItsEnd) {
  const AffectorHandle a =
      LoadAffector("{ type = 'linear_force', position = {0, 0}, force = {0, 10}, end_time = 0.5 }");
  ASSERT_NE(a, nullptr);
  Flight f(1.0f);
  std::vector<float> vy;
  for (int i = 0; i < 6; ++i) {
    f.Step(*a, 0.125f);
    vy.push_back(f.p().vy);
  }
  // Steps from ages 0, 0.125, 0.25 act; the one from 0.375 would reach 0.5 and does not.
  EXPECT_EQ(vy, (std::vector<float>{1.25f, 2.5f, 3.75f, 3.75f, 3.75f, 3.75f}));
}

TEST_F(AffectorTest, TheLinearForcesPowerAndDirectionAreViewsOfItsVector) {
  LinearForceAffector a;
  EXPECT_FLOAT_EQ(std::stof(a.GetParam("power")), 10.0f);
  EXPECT_FLOAT_EQ(std::stof(a.GetParam("direction")), 1.5707964f);
  a.SetParam("power", "20");
  EXPECT_NEAR(a.fx, 0.0f, 1e-5);
  EXPECT_NEAR(a.fy, 20.0f, 1e-5);
  a.SetParam("direction", "0");
  EXPECT_NEAR(a.fx, 20.0f, 1e-5);
  EXPECT_NEAR(a.fy, 0.0f, 1e-5);
  a.SetParam("direction", "3.14159265");
  EXPECT_NEAR(a.fx, -20.0f, 1e-4);
  EXPECT_NEAR(a.fy, 0.0f, 1e-4);
  // Texts that are not numbers, and other names, leave the vector exactly as it was.
  const float fx = a.fx, fy = a.fy;
  a.SetParam("power", "strong");
  a.SetParam("direction", "");
  a.SetParam("force", "1");
  EXPECT_EQ(a.fx, fx);
  EXPECT_EQ(a.fy, fy);
  EXPECT_EQ(a.GetParamNames(), (std::vector<std::string>{"direction", "power"}));
  EXPECT_EQ(a.GetParam("force"), "");
}

TEST_F(AffectorTest, RadialAndTangentialForcesPushFromAndAroundThePosition) {
  const float dt = 0.1f;
  struct Case {
    const char* type;
    int radius_index;
    float x, y;      // the particle, relative to the position (10, 10)
    float dvx, dvy;  // expected change of velocity
  };
  const std::vector<Case> cases = {
      {"radial_force", 0, 30, 0, 1.0f, 0},       // 10 x dt away, whatever the distance
      {"radial_force", 0, 0, -300, 0, -1.0f},    //
      {"radial_force", -1, 20, 0, 0.05f, 0},     // weaker with distance: 10 x dt / 20
      {"radial_force", -1, 5, 0, 0.1f, 0},       // distances below 10 count as 10
      {"radial_force", 0, 0, 0, 0, 0},           // on the position: no push
      {"tangential_force", 0, 30, 0, 0, 1.0f},   // right of the position: turned downward
      {"tangential_force", 0, 0, 30, -1.0f, 0},  // below: turned left, clockwise on the screen
  };
  for (const Case& c : cases) {
    const AffectorHandle a = LoadAffector(std::string("{ type = '") + c.type +
                                          "', position = {10, 10}, force = 10, radius_index = " +
                                          std::to_string(c.radius_index) + " }");
    ASSERT_NE(a, nullptr) << c.type;
    Pool pool(1);
    Particle& p = pool.records[0];
    p.time_to_live = 10;
    p.x = 10 + c.x;
    p.y = 10 + c.y;
    a->Apply(pool.entries.data(), 1, dt);
    // The fast inverse square root makes the unit vector nearly, not exactly, of length 1.
    EXPECT_NEAR(p.vx, c.dvx, 2e-3 * std::fabs(c.dvx) + 1e-6) << c.type << " " << c.x << "," << c.y;
    EXPECT_NEAR(p.vy, c.dvy, 2e-3 * std::fabs(c.dvy) + 1e-6) << c.type << " " << c.x << "," << c.y;
  }
}

TEST_F(AffectorTest, InterpolatorsRunFromTheirStartDrawTowardTheirEndDraw) {
  // Scale from 1 toward 0 over a life of 1 s, one step short of the end.
  {
    const AffectorHandle a = LoadAffector(
        "{ type = 'scale', position = {0, 0}, start_scale_min = 1, start_scale_max = 1, "
        "end_scale = 0, end_scale_max = 0 }");
    Flight f(1.0f);
    a->Init(f.pool.entries.data(), 1);
    EXPECT_EQ(f.p().scale, 1.0f);
    EXPECT_EQ(f.p().scale_rate, -1.0f);
    std::vector<float> scales;
    for (int i = 0; i < 4; ++i) {
      f.Step(*a, 0.25f);
      scales.push_back(f.p().scale);
    }
    EXPECT_EQ(scales, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.25f}));
  }
  // Without end_direction_max every end is end_direction exactly.
  {
    const AffectorHandle a = LoadAffector(
        "{ type = 'rotation', position = {0, 0}, start_direction_min = -1, "
        "start_direction_max = 1, end_direction = 3 }");
    auto* r = static_cast<RotationAffector*>(a.get());
    EXPECT_EQ(r->end_direction_max, 3.0f);
    Pool pool(50);
    for (Particle& p : pool.records) p.time_to_live = 2;
    a->Init(pool.entries.data(), pool.size());
    for (const Particle& p : pool.records) {
      EXPECT_GE(p.rotation, -1.0f);
      EXPECT_LE(p.rotation, 1.0f);
      EXPECT_FLOAT_EQ(p.rotation + 2 * p.rotation_rate, 3.0f);
    }
  }
  // A colour fading out; without end_color_max the end is end_color exactly.
  {
    const AffectorHandle a = LoadAffector(
        "{ type = 'color', position = {0, 0}, start_color_min = {255, 255, 255, 255}, "
        "start_color_max = {255, 255, 255, 255}, end_color = {0, 255, 255, 255} }");
    Flight f(2.0f);
    a->Init(f.pool.entries.data(), 1);
    EXPECT_EQ(f.p().color, Color(1, 1, 1, 1));
    EXPECT_EQ(f.p().color_rate, Color(0, 0, 0, -0.5f));
    for (int i = 0; i < 8; ++i) f.Step(*a, 0.25f);
    EXPECT_FLOAT_EQ(f.p().color.a, 0.125f);  // one step short of transparent
    EXPECT_EQ(f.p().color.r, 1.0f);
  }
}

TEST_F(AffectorTest, ALaterWindowTakesTheValueFromWhereItIsWhenItOpens) {
  const AffectorHandle a = LoadAffector(
      "{ type = 'rotation', position = {0, 0}, start_time = 0.5, start_direction_min = 5, "
      "start_direction_max = 5, end_direction = 2 }");
  Flight f(2.0f);
  a->Init(f.pool.entries.data(), 1);  // not at birth: the start fields are not used
  EXPECT_EQ(f.p().rotation, 0.0f);
  std::vector<float> rotation;
  for (int i = 0; i < 8; ++i) {
    f.Step(*a, 0.25f);
    rotation.push_back(f.p().rotation);
  }
  // The window opens in the step from 0.75 to 1; then 2 over the second second, one step short.
  EXPECT_EQ(rotation, (std::vector<float>{0, 0, 0, 0, 0.5f, 1.0f, 1.5f, 1.5f}));

  // A window without a span never holds a step, and its rate is 0 once it opens.
  const AffectorHandle none = LoadAffector(
      "{ type = 'scale', position = {0, 0}, start_time = 0.5, end_time = 0.5, end_scale = 4 }");
  Flight g(2.0f);
  g.p().scale_rate = 3;
  for (int i = 0; i < 8; ++i) g.Step(*none, 0.25f);
  EXPECT_EQ(g.p().scale, 1.0f);
  EXPECT_EQ(g.p().scale_rate, 0.0f);
}

TEST_F(AffectorTest, TheColourParametersAreSingleChannels) {
  ColorAffector a;
  const std::vector<std::string> names = a.GetParamNames();
  ASSERT_EQ(names.size(), 16u);
  EXPECT_EQ(names[0], "start_color_min_a");
  EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()),
            (std::vector<std::string>{"end_color_max_a", "end_color_max_r", "end_color_max_g",
                                      "end_color_max_b"}));
  EXPECT_EQ(a.GetParam("end_color_max_a"), FloatToString(1.0f));
  a.SetParam("start_color_max_g", "0.25");
  EXPECT_EQ(a.start_color_max.g, 0.25f);
  a.SetParam("end_color_x", "0.5");
  a.SetParam("end_color", "0.5");
  EXPECT_EQ(a.end_color, Color(1, 1, 1, 1));
  EXPECT_EQ(a.GetParam("end_color_"), "");

  RadialForceAffector r;
  r.SetParam("radius_index", "-2");
  EXPECT_EQ(r.GetParam("radius_index"), "-2");
  r.SetParam("force", "x");
  EXPECT_EQ(r.force, 10.0f);
}

TEST_F(AffectorTest, SavedTextLoadsBackWithTheSameFields) {
  const std::vector<std::string> descriptors = {
      "{ type = 'linear_force', position = {1, 2}, start_time = 0.25, force = {3, -4} }",
      "{ type = 'radial_force', position = {1, 2}, force = -7.5, radius_index = -1 }",
      "{ type = 'tangential_force', position = {0, 0}, force = 2, radius_index = 2, "
      "end_time = 0.75 }",
      "{ type = 'rotation', position = {0, 0}, start_direction_min = 1, start_direction_max = 2, "
      "end_direction = 3, end_direction_max = 4 }",
      "{ type = 'scale', position = {0, 0}, start_scale_min = 0.5, start_scale_max = 1.5, "
      "end_scale = 0 }",
      "{ type = 'color', position = {0, 0}, start_color_min = {255, 10, 20, 30}, "
      "start_color_max = {128, 0, 0, 0}, end_color = {0, 255, 255, 255}, "
      "end_color_max = {1, 2, 3, 4} }",
  };
  for (const std::string& d : descriptors) {
    const AffectorHandle a = LoadAffector(d);
    ASSERT_NE(a, nullptr) << d;
    const std::string text = a->Save();
    EXPECT_EQ(text.rfind("{ type = \"" + a->GetTypeName() + "\";position = ", 0), 0u) << text;
    EXPECT_EQ(text.back(), '}');
    const AffectorHandle back = LoadAffector(text);
    ASSERT_NE(back, nullptr) << text;
    EXPECT_EQ(back->Save(), text);
    EXPECT_EQ(a->Clone()->Save(), text);
  }
  ColorAffector c;
  c.start_color_min = Color(1, 0.5f, 0, 1);
  EXPECT_NE(c.Save().find("start_color_min = { 255, 255, 127, 0 };"), std::string::npos);
}

}  // namespace
}  // namespace qelt_engine
