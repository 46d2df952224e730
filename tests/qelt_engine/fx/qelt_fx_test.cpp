#include "qelt_engine/fx/qelt_fx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/fx/qelt_fx_motion.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/started_engine_test.h"
#include "tests/support/temp_dir.h"

namespace qelt_engine {
namespace {

constexpr float kPi = 3.14159265f;

// A track of the given triples, drawn at once.
FXValueModule Track(std::vector<float> data, int type = kFxKeyValues, int param = 0,
                    float period = -1.0f) {
  FXValueModule m;
  m.enabled = true;
  m.type = type;
  m.param = param;
  m.period = period;
  m.data = std::move(data);
  m.Generate();
  return m;
}

// Runs Lua text in the engine's state; the FX table is built anew by each test.
void Lua(const std::string& code) { ASSERT_EQ(Lua::State::Instance().DoString(code), 0) << code; }

void Advance(FX& fx, int frames, float dt) {
  for (int i = 0; i < frames; ++i) fx.Update(dt);
}

class FxTest : public qelt_test::StartedEngineTest {
 protected:
  void SetUp() override {
    StartedEngineTest::SetUp();
    SeedRandom(7);
    Lua("FX = {}");
  }
};

// --- value tracks ---

TEST(FxValueModuleTest, ValueTracksInterpolateExtendTheFirstSegmentAndHoldTheLast) {
  // Keys at 100 ms (10), 300 ms (30), 400 ms (0); a trailing incomplete triple is ignored.
  const FXValueModule m = Track({100, 10, 10, 300, 30, 30, 400, 0, 0, 500, 7});
  ASSERT_EQ(m.key_times.size(), 3u);
  struct Case {
    float t, value;
  } cases[] = {{0.2f, 20.0f}, {0.1f, 10.0f}, {0.35f, 15.0f}, {0.4f, 0.0f},
               {9.0f, 0.0f},  {0.0f, 0.0f},  {-0.1f, -10.0f}};  // before the first key: extended
  for (const Case& c : cases) EXPECT_NEAR(m.GetValue(c.t, 0.0f), c.value, 1e-4f) << c.t;

  // A track with a period repeats in seconds while its keys are in milliseconds.
  const FXValueModule p = Track({0, 0, 0, 1000, 100, 100}, kFxKeyValues, 0, 1.0f);
  EXPECT_NEAR(p.GetValue(2.25f, 0.0f), 25.0f, 1e-3f);
  // Param 1 runs on the progress, keys in percent.
  const FXValueModule q = Track({0, 0, 0, 100, 50, 50}, kFxKeyValues, 1);
  EXPECT_NEAR(q.GetValue(123.0f, 0.5f), 25.0f, 1e-4f);
  // No keys, no value; any type but 2 reads keys as values.
  EXPECT_EQ(Track({}).GetValue(1.0f, 0.0f), 0.0f);
  EXPECT_NEAR(Track({0, 4, 4, 1000, 8, 8}, 7).GetValue(0.5f, 0.0f), 6.0f, 1e-4f);
}

TEST(FxValueModuleTest, MinusTenThousandTakesThePreviousTriplesBound) {
  // The first triple's "previous" bounds are 0.
  EXPECT_EQ(Track({0, -10000, -10000}).key_values[0], 0.0f);
  // The second triple copies both bounds of the first; the third keeps its min of 9 and takes the
  // max of the second, which was itself taken from the first.
  const FXValueModule m = Track({0, 7, 7, 100, -10000, -10000, 200, 9, -10000});
  EXPECT_EQ(m.key_values[1], 7.0f);
  EXPECT_GE(m.key_values[2], 7.0f);
  EXPECT_LE(m.key_values[2], 9.0f);
  // The raw triples stay as read.
  EXPECT_EQ(m.data[4], -10000.0f);
}

TEST(FxValueModuleTest, ARateTrackIntegratesItsRatesAndKeepsAccumulatingOverPeriods) {
  // Rates 10 at 0 s and 30 at 1 s: 20 per period.
  const FXValueModule m = Track({0, 10, 10, 1000, 30, 30}, kFxKeyRates);
  EXPECT_NEAR(m.key_integrals[1], 20.0f, 1e-4f);
  EXPECT_NEAR(m.GetValue(0.5f, 0.0f), 0.5f * (10.0f + 20.0f) / 2.0f, 1e-4f);
  EXPECT_NEAR(m.GetValue(1.0f, 0.0f), 20.0f, 1e-4f);
  EXPECT_NEAR(m.GetValue(2.0f, 0.0f), 50.0f, 1e-4f);  // past the last key at the last rate

  const FXValueModule p = Track({0, 10, 10, 1000, 30, 30}, kFxKeyRates, 0, 1.0f);
  EXPECT_NEAR(p.GetValue(2.5f, 0.0f), 2 * 20.0f + 7.5f, 1e-3f);

  // The start value is the integral at the first key.
  FXValueModule s = Track({0, 2, 2, 1000, 2, 2}, kFxKeyRates);
  s.start_value = 100.0f;
  s.Generate();
  EXPECT_NEAR(s.GetValue(0.5f, 0.0f), 101.0f, 1e-4f);
}

TEST(FxValueModuleTest, SavesItsRawTriples) {
  FXValueModule m = Track({0, 255, 255});
  EXPECT_EQ(m.Save(),
            "{ type = 1;param = 0;period = -1.000;start_value = 0.000;"
            "data = { 0.000000, 255.000000, 255.000000, };};");
  m = Track({0, -10000, 5, 250, 1.5f, 2}, kFxKeyRates, 1, 0.5f);
  EXPECT_EQ(m.Save(),
            "{ type = 2;param = 1;period = 0.500;start_value = 0.000;"
            "data = { 0.000000, -10000.000000, 5.000000, 250.000000, 1.500000, 2.000000, };};");
}

// --- FX control ---

TEST_F(FxTest, RestartsTwoFinishesAfterTheThirdRunWithNewValuesEachRun) {
  Lua(R"(FX.three = { stopflags = 1, lifetime = 1000, restarts = 2, pos = { 0, 0, 0, 0 },
                      hscale = { type = 1, data = { 0, 1, 100, 1000, 1, 100 } } })");
  FX fx("three", -1000, -1000, -1000, -1000);
  std::vector<float> scales;
  for (int frame = 1; frame <= 12; ++frame) {
    if (frame % 4 == 1) scales.push_back(fx.GetHScale());
    fx.Update(0.25f);
    EXPECT_EQ(fx.IsFinished(), frame == 12) << frame;
  }
  ASSERT_EQ(scales.size(), 3u);
  EXPECT_NE(scales[0], scales[1]);
  EXPECT_NE(scales[1], scales[2]);
  // Finished and out of restarts: frozen.
  fx.Update(0.25f);
  EXPECT_EQ(fx.GetElapsed(), 1.0f);
  EXPECT_TRUE(fx.IsFinished());
}

TEST_F(FxTest, NegativeRestartsRepeatForEver) {
  Lua(R"(FX.loop = { stopflags = 1, lifetime = 500, restarts = -1, pos = { 0, 0, 0, 0 } })");
  FX fx("loop", 0, 0, 0, 0);
  for (int i = 0; i < 40; ++i) {
    fx.Update(0.25f);
    EXPECT_FALSE(fx.IsFinished());
  }
  EXPECT_LT(fx.GetElapsed(), 0.5f);
  // Stopping ends it whatever the count.
  fx.Stop();
  EXPECT_TRUE(fx.IsFinished());
  fx.Update(0.25f);
  EXPECT_TRUE(fx.IsFinished());
}

TEST_F(FxTest, SetPauseHoldsTheFxClockFromItsLastRestart) {
  Lua(R"(FX.plain = { stopflags = 1, lifetime = 2000, pos = { 0, 0, 0, 0 } })");
  FX fx("plain", 0, 0, 0, 0);
  fx.SetPause(500, 0);
  for (int i = 0; i < 4; ++i) {
    fx.Update(0.125f);
    EXPECT_EQ(fx.GetElapsed(), 0.0f) << i;
  }
  Advance(fx, 4, 0.125f);
  EXPECT_NEAR(fx.GetElapsed(), 0.5f, 1e-6f);

  // The pause clock is not reset by SetPause: half a second later the delay is already over.
  fx.SetPause(250, 0);
  fx.Update(0.125f);
  EXPECT_NEAR(fx.GetElapsed(), 0.625f, 1e-6f);
  // A restart resets it; a rate below 1 slows the FX down.
  fx.Start(0, 0, 0, 0);
  fx.SetPause(1000, 0.5f);
  Advance(fx, 4, 0.125f);
  EXPECT_NEAR(fx.GetElapsed(), 0.25f, 1e-6f);
  // (0, 0) lifts the pause.
  fx.SetPause(0, 0);
  fx.Update(0.125f);
  EXPECT_NEAR(fx.GetElapsed(), 0.375f, 1e-6f);
}

TEST_F(FxTest, DisabledTracksGiveNeutralValuesAndVScaleFollowsHScale) {
  Lua(R"(FX.neutral = { pos = { 5, 6, 7, 8 } }
         FX.scaled = { pos = { 0, 0, 0, 0 },
                       hscale = { type = 1, data = { 0, 2, 2, 1000, 4, 4 } },
                       angle = { type = 1, data = { 0, 90, 90 } } })");
  FX neutral("neutral", -1000, -1000, -1000, -1000);
  neutral.Update(0.5f);
  EXPECT_EQ(neutral.GetPosition(), hgeVector(5, 6));
  EXPECT_EQ(neutral.GetAngle(), 0.0f);
  EXPECT_EQ(neutral.GetHScale(), 1.0f);
  EXPECT_EQ(neutral.GetVScale(), 1.0f);
  EXPECT_EQ(neutral.GetVelocity(), 0.0f);
  EXPECT_EQ(neutral.GetAlpha(), 255);
  EXPECT_EQ(neutral.GetColor(), Color(1, 1, 1, 1));
  EXPECT_EQ(neutral.GetDirection(), 0.0f);
  EXPECT_FALSE(neutral.IsFinished());  // stopflags 0 never finishes

  FX scaled("scaled", 0, 0, 0, 0);
  scaled.Update(0.5f);
  EXPECT_FLOAT_EQ(scaled.GetHScale(), 3.0f);
  EXPECT_FLOAT_EQ(scaled.GetVScale(), 3.0f);
  EXPECT_NEAR(scaled.GetAngle(), kPi / 2, 1e-6f);
}

TEST_F(FxTest, ColourTracksPackIntoOneColourWithoutSpilling) {
  Lua(R"(FX.tint = { pos = { 0, 0, 0, 0 },
                     color_a = { type = 1, data = { 0, 127.9, 127.9 } },
                     color_g = { type = 1, data = { 0, 51, 51 } } }
         FX.over = { pos = { 0, 0, 0, 0 },
                     color_a = { type = 1, data = { 0, 300, 300 } },
                     color_r = { type = 1, data = { 0, -20, -20 } } })");
  FX tint("tint", 0, 0, 0, 0);
  EXPECT_EQ(tint.GetAlpha(), 127);
  Color expected;
  expected.SetFromArgb(0x7FFF33FFu);
  EXPECT_EQ(tint.GetColor(), expected);

  // An alpha of 300 would wrap to 44 in the packed word; it stays opaque, and red stays off.
  FX over("over", 0, 0, 0, 0);
  EXPECT_EQ(over.GetAlpha(), 255);
  expected.SetFromArgb(0xFF00FFFFu);
  EXPECT_EQ(over.GetColor(), expected);
}

TEST_F(FxTest, CoordinatesComeFromPosWhereTheCallerLeavesThemUnset) {
  Lua(R"(FX.line = { stopflags = 2, pos = { 10, 20, 110, 20 }, motion = { type = 1 },
                     velocity = { type = 1, data = { 0, 50, 50 } } })");
  FX fx("line", -1000, -1000, -1000, -1000);
  EXPECT_EQ(fx.GetPosition(), hgeVector(10, 20));
  fx.Update(1.0f);
  EXPECT_FLOAT_EQ(fx.GetX(), 60.0f);
  EXPECT_EQ(fx.GetDirection(), 0.0f);

  // Mode 0 only stores the new points; the running motion keeps its course.
  fx.RestartFrom(500, 500, -1000, -1000, 0);
  EXPECT_FLOAT_EQ(fx.GetX(), 60.0f);
  EXPECT_FLOAT_EQ(fx.GetElapsed(), 1.0f);
  // Mode 2 restarts the motion from them.
  fx.RestartFrom(500, 20, -1000, -1000, 2);
  EXPECT_EQ(fx.GetPosition(), hgeVector(500, 20));
  EXPECT_EQ(fx.GetElapsed(), 0.0f);
  fx.Update(1.0f);
  EXPECT_FLOAT_EQ(fx.GetX(), 450.0f);  // back towards pos's end at (110, 20)
  EXPECT_NEAR(fx.GetDirection(), kPi, 1e-6f);

  // StartAt, then the end of the line: stop flag 2 finishes it.
  fx.StartAt(0, 20);
  Advance(fx, 2, 1.0f);
  EXPECT_FALSE(fx.IsFinished());
  fx.Update(1.0f);
  EXPECT_TRUE(fx.IsFinished());
  EXPECT_FLOAT_EQ(fx.GetX(), 110.0f);
}

TEST_F(FxTest, StopFlagTwoWithoutAMotionNeverFinishes) {
  Lua(R"(FX.still = { stopflags = 2, pos = { 0, 0, 0, 0 } }
         FX.track = { stopflags = 2, pos = { 0, 0, 0, 0 },
                      motion = { type = 2, data = { type = 1, data = { 0, 0, 0 } } } })");
  FX still("still", 0, 0, 0, 0);
  Advance(still, 10, 1.0f);
  EXPECT_FALSE(still.IsFinished());
  // A heading track never reports moving: finished at once.
  FX track("track", 0, 0, 0, 0);
  EXPECT_TRUE(track.IsFinished());
}

TEST_F(FxTest, VelocityTrackOnTheProgressEasesTheMotion) {
  // 100 px/s at the start, 10 px/s at the end; the velocity is taken at the new FX time and the
  // progress before the step.
  Lua(R"(FX.ease = { stopflags = 2, pos = { 0, 0, 100, 0 }, motion = { type = 1 },
                     velocity = { type = 1, param = 1, data = { 0, 100, 100, 100, 10, 10 } } })");
  FX fx("ease", -1000, -1000, -1000, -1000);
  fx.Update(0.1f);
  EXPECT_FLOAT_EQ(fx.GetX(), 10.0f);
  EXPECT_NEAR(fx.GetVelocity(), 91.0f, 1e-3f);
  fx.Update(0.1f);
  EXPECT_NEAR(fx.GetX(), 19.1f, 1e-4f);
  int frames = 2;
  while (!fx.IsFinished() && frames < 1000) {
    fx.Update(0.1f);
    ++frames;
  }
  EXPECT_TRUE(fx.IsFinished());
  EXPECT_FLOAT_EQ(fx.GetX(), 100.0f);
}

TEST_F(FxTest, ACopyRunsOnItsOwnFromTheSameState) {
  Lua(R"(FX.line = { stopflags = 2, pos = { 0, 0, 100, 0 }, motion = { type = 1 },
                     velocity = { type = 1, data = { 0, 10, 50 } },
                     additional_modules = { { name = "wobble", func = { data = { 0, 1, 1 } } } } })");
  FX fx("line", -1000, -1000, -1000, -1000);
  fx.Update(0.5f);
  FX copy(fx);
  EXPECT_EQ(copy.GetX(), fx.GetX());
  EXPECT_EQ(copy.GetVelocity(), fx.GetVelocity());
  EXPECT_NE(copy.GetMotion().get(), fx.GetMotion().get());
  EXPECT_EQ(copy.GetAdditionalModules().count("wobble"), 1u);
  copy.Update(0.5f);
  EXPECT_GT(copy.GetX(), fx.GetX());
  EXPECT_EQ(fx.GetElapsed(), 0.5f);

  FX assigned;
  assigned = copy;
  EXPECT_EQ(assigned.GetX(), copy.GetX());
  EXPECT_NE(assigned.GetMotion().get(), copy.GetMotion().get());
}

TEST_F(FxTest, AMissingDescriptorLogsAndRunsWithoutEndAtItsStartPoint) {
  FX fx("no_such_fx", 40, 50, -1000, -1000);
  EXPECT_EQ(CountLogLines("fx descriptor [no_such_fx] not found"), 1);
  Advance(fx, 10, 1.0f);
  EXPECT_FALSE(fx.IsFinished());
  EXPECT_EQ(fx.GetPosition(), hgeVector(40, 50));
  EXPECT_EQ(fx.GetColor(), Color(1, 1, 1, 1));

  // An FX that held something keeps it.
  Lua(R"(FX.grow = { pos = { 0, 0, 0, 0 }, hscale = { type = 1, data = { 0, 2, 2 } } })");
  fx.LoadByName("grow", 0, 0, 0, 0);
  fx.LoadByName("gone", 1, 2, 3, 4);
  EXPECT_EQ(fx.GetHScale(), 2.0f);
  EXPECT_EQ(fx.GetPosition(), hgeVector(1, 2));
}

TEST_F(FxTest, BadDescriptorsAreLoggedAndLeaveTheFxEmpty) {
  Lua(R"(FX.no_pos = { stopflags = 1, lifetime = 100, hscale = { data = { 0, 2, 2 } } }
         FX.data_text = { stopflags = 1, pos = { 0, 0, 0, 0 }, hscale = { data = "0, 2, 2" } }
         FX.backwards = { stopflags = 1, pos = { 0, 0, 0, 0 },
                          hscale = { data = { 500, 2, 2, 100, 3, 3 } } }
         FX.path_number = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 3, data = 5 } }
         FX.ring_without_data = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 4 } }
         FX.heading_text = { pos = { 0, 0, 0, 0 },
                             motion = { type = 2, data = { data = "x" } } }
         FX.not_a_table = 12)");
  const char* const names[] = {"no_pos",      "data_text",         "backwards",
                               "path_number", "ring_without_data", "heading_text"};
  for (const char* name : names) {
    FX fx(name, 30, 40, -1000, -1000);
    EXPECT_EQ(fx.GetMotion(), nullptr) << name;
    EXPECT_FALSE(fx.GetModule(kFxHScale).enabled) << name;
    Advance(fx, 4, 1.0f);
    EXPECT_FALSE(fx.IsFinished()) << name;
    EXPECT_EQ(fx.GetPosition(), hgeVector(30, 40)) << name;
    EXPECT_EQ(fx.GetHScale(), 1.0f) << name;
  }
  EXPECT_EQ(CountLogLines("fx descriptor [no_pos] has no pos"), 1);
  for (const char* name :
       {"data_text", "backwards", "path_number", "ring_without_data", "heading_text"})
    EXPECT_EQ(CountLogLines("fx descriptor [" + std::string(name) + "] is malformed"), 1) << name;
  FX fx("not_a_table", 0, 0, 0, 0);
  EXPECT_EQ(CountLogLines("fx descriptor [not_a_table] not found"), 1);

  // Without an FX table at all.
  Lua("FX = nil");
  FX lost("anything", 0, 0, 0, 0);
  EXPECT_EQ(CountLogLines("fx descriptor [anything] not found"), 1);
}

TEST_F(FxTest, LooseShapesReadAsTheyCome) {
  // Not a table: the track is off; an unregistered motion type: no motion, no log line; an odd
  // start_path drops its last number; entries that are not tables are skipped.
  Lua(R"(FX.loose = { stopflags = 2, pos = { 1, 2 }, hscale = 3, motion = { type = 9 },
                      vscale = { type = 1 },
                      additional_modules = { 5, { name = "a", func = { data = { 0, 1, 1 } } },
                                             { name = "a", func = { data = { 0, 2, 2 } } } } }
         FX.odd = { pos = { 0, 0, 0, 0 }, motion = { type = 3, data = { start_path = { 5, 6, 7 } } } })");
  FX fx("loose", -1000, -1000, -1000, -1000);
  EXPECT_EQ(hge_->log_lines().size(), 0u);
  EXPECT_EQ(fx.GetMotion(), nullptr);
  EXPECT_FALSE(fx.GetModule(kFxHScale).enabled);
  EXPECT_TRUE(fx.GetModule(kFxVScale).enabled);
  EXPECT_EQ(fx.GetVScale(), 0.0f);  // a track without data evaluates to 0
  EXPECT_EQ(fx.GetPosition(), hgeVector(1, 2));
  ASSERT_EQ(fx.GetAdditionalModules().size(), 1u);
  EXPECT_EQ(fx.GetAdditionalModules().at("a").key_values, std::vector<float>{2.0f});

  FX odd("odd", 0, 0, 100, 0);
  const auto* path = dynamic_cast<const CFXMotionPath*>(odd.GetMotion().get());
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->GetPoints().front(), hgeVector(0, 0));
  EXPECT_EQ(path->GetPoints()[1], hgeVector(5, 6));
}

TEST_F(FxTest, SaveWritesTheDescriptorAndItsTextLoadsBack) {
  Lua(R"(FX.full = { stopflags = 3, restarts = -1, lifetime = 1500.5, pos = { 1.9, -2.9, 300, 40 },
                     motion = { type = 4, data = { rmin = 0.25, rmax = 0.5, angle_dir = 90,
                                                   angle_spread = 10 } },
                     angle = { type = 2, param = 1, period = 2, data = { 0, 1, 2, 50, -10000, 3 } },
                     color_a = { type = 1, data = { 0, 255, 255 } },
                     additional_modules = { { name = "zeta", func = { data = { 0, 1, 1 } } },
                                            { name = "alpha", func = { type = 2, data = {} } } } })");
  FX fx("full", -1000, -1000, -1000, -1000);
  const std::string text = fx.Save();
  EXPECT_EQ(text,
            "{ \n"
            "stopflags = 3;\n"
            "restarts = -1;\n"
            "lifetime = 1500.500;\n"
            "pos = { 1, -2, 300, 40 };\n"
            "motion =  {type = 4; data = { rmin = 0.250;rmax = 0.500;angle_dir = 90.000;"
            "angle_spread = 10.000; }};\n"
            "angle = { type = 2;param = 1;period = 2.000;start_value = 0.000;"
            "data = { 0.000000, 1.000000, 2.000000, 50.000000, -10000.000000, 3.000000, };};\n"
            "color_a = { type = 1;param = 0;period = 0.000;start_value = 0.000;"
            "data = { 0.000000, 255.000000, 255.000000, };};\n"
            "additional_modules = {\n"
            "{name = \"alpha\";func = { type = 2;param = 0;period = 0.000;start_value = 0.000;"
            "data = { };};};\n"
            "{name = \"zeta\";func = { type = 0;param = 0;period = 0.000;start_value = 0.000;"
            "data = { 0.000000, 1.000000, 1.000000, };};};\n"
            "}; };");

  // The text is a descriptor: as an FX entry, and through LoadFromString, it gives the same text.
  Lua("FX.again = " + text);
  FX again("again", -1000, -1000, -1000, -1000);
  EXPECT_EQ(again.Save(), text);
  FX from_text;
  from_text.LoadFromString(text);
  EXPECT_EQ(from_text.Save(), text);
  EXPECT_FALSE(from_text.IsFinished());
  EXPECT_TRUE(Lua::State::Instance().GetGlobal("FX")[0].IsNil());
  EXPECT_EQ(hge_->log_lines().size(), 0u);

  // Text that fails as Lua is logged by the binding and changes nothing.
  from_text.LoadFromString("{ stopflags = ");
  EXPECT_EQ(CountLogLines("can't do lua string"), 1);
  EXPECT_EQ(from_text.Save(), text);

  // A plain FX saves only what it has.
  EXPECT_EQ(FX().Save(),
            "{ \nstopflags = 0;\nrestarts = 0;\nlifetime = 0.000;\npos = { 0, 0, 0, 0 };\n };");
}

// What an FX started by name shows over a second, and the random value drawn after its start: a
// start that drew more or fewer values than another would shift that value.
std::vector<float> Trace(const std::string& name) {
  SeedRandom(11);
  FX fx(name, 10, 20, 300, 120);
  const float after_start = RandomFloat(0.0f, 1.0f);
  std::vector<float> out{after_start};
  for (int i = 0; i < 20; ++i) {
    fx.Update(0.05f);
    for (const float v : {fx.GetX(), fx.GetY(), fx.GetAngle(), fx.GetHScale(), fx.GetVScale(),
                          fx.GetDirection(), static_cast<float>(fx.GetAlpha())})
      out.push_back(v);
    for (const auto& extra : fx.GetAdditionalModules())
      out.push_back(extra.second.GetValue(fx.GetElapsed(), 0.0f));
  }
  return out;
}

TEST_F(FxTest, AnFxStartedByNameAgainRunsAsTheFirstOneDid) {
  // Every motion type, random key ranges, a heading drawn twice at load (param 1) and extras.
  Lua(R"(FX.line = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
                     velocity = { type = 1, data = { 0, 100, 400 } },
                     hscale = { type = 1, data = { 0, 0.5, 2, 1000, 1, 3 } } }
         FX.track = { stopflags = 1, lifetime = 900, pos = { 0, 0, 0, 0 },
                      motion = { type = 2, data = { param = 1, data = { 0, 0, 90, 50, 90, 180 } } },
                      velocity = { type = 1, data = { 0, 50, 150 } } }
         FX.path = { stopflags = 2, pos = { 0, 0, 0, 0 },
                     motion = { type = 3, data = { start_path = { 20, 30, 60, 10 } } },
                     velocity = { type = 1, data = { 0, 200, 300 } },
                     color_a = { type = 1, data = { 0, 0, 255, 800, 100, 255 } } }
         FX.ring = { stopflags = 2, restarts = 2, pos = { 0, 0, 0, 0 },
                     motion = { type = 4, data = { rmin = 0.1, rmax = 0.6, angle_dir = 90,
                                                   angle_spread = 120 } },
                     velocity = { type = 1, data = { 0, 300, 900 } },
                     angle = { type = 2, data = { 0, -90, 90 } },
                     additional_modules = { { name = "b", func = { data = { 0, 1, 5 } } },
                                            { name = "a", func = { data = { 0, 2, 9 } } } } })");
  for (const char* name : {"line", "track", "path", "ring"}) {
    const std::vector<float> first = Trace(name);
    EXPECT_EQ(Trace(name), first) << name;
    // A copy of the same text under another name is read anew and runs the same.
    Lua(std::string("FX.twin = {} for k, v in pairs(FX.") + name + ") do FX.twin[k] = v end");
    EXPECT_EQ(Trace("twin"), first) << name;
    Lua("FX.twin = nil");
  }
  EXPECT_EQ(hge_->log_lines().size(), 0u);
}

TEST_F(FxTest, ANameGivenANewTableOrNoneIsLookedUpAgain) {
  Lua(R"(FX.grow = { pos = { 0, 0, 0, 0 }, hscale = { type = 1, data = { 0, 2, 2 } } })");
  EXPECT_EQ(FX("grow", 0, 0, 0, 0).GetHScale(), 2.0f);
  Lua(R"(FX.grow = { pos = { 0, 0, 0, 0 }, hscale = { type = 1, data = { 0, 3, 3 } } })");
  FX fx("grow", 0, 0, 0, 0);
  EXPECT_EQ(fx.GetHScale(), 3.0f);

  // Gone from the table: said each time, and the FX keeps what it held.
  Lua("FX.grow = nil");
  fx.LoadByName("grow", 1, 2, 3, 4);
  fx.LoadByName("grow", 1, 2, 3, 4);
  EXPECT_EQ(CountLogLines("fx descriptor [grow] not found"), 2);
  EXPECT_EQ(fx.GetHScale(), 3.0f);

  // A bad descriptor is said at each start too, even where a good one stood before.
  Lua(R"(FX.grow = { pos = { 0, 0, 0, 0 }, hscale = { data = { 500, 2, 2, 100, 3, 3 } } })");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(FX("grow", 0, 0, 0, 0).GetHScale(), 1.0f);
  EXPECT_EQ(CountLogLines("fx descriptor [grow] is malformed"), 2);
}

TEST_F(FxTest, TheDefaultDataOffersAFadeInAndASlide) {
  qelt_test::ScopedCurrentDir data(QELT_SOURCE_DIR "/data");
  ASSERT_EQ(Lua::State::Instance().DoFile("qelt_engine.lua"), 0);
  FX fade("fade_in", 40, 50, -1000, -1000);
  EXPECT_EQ(fade.GetAlpha(), 0);
  Advance(fade, 2, 0.125f);
  EXPECT_EQ(fade.GetAlpha(), 127);
  EXPECT_FALSE(fade.IsFinished());
  Advance(fade, 2, 0.125f);
  EXPECT_EQ(fade.GetAlpha(), 255);
  EXPECT_TRUE(fade.IsFinished());
  EXPECT_EQ(fade.GetPosition(), hgeVector(40, 50));

  // Fast at first, slow at the end, and finished on arrival.
  FX slide("slide", 0, 0, 400, 0);
  slide.Update(0.1f);
  const float first = slide.GetX();
  EXPECT_NEAR(first, 160.0f, 1e-3f);
  int frames = 1;
  float last_step = first;
  while (!slide.IsFinished() && frames < 100) {
    const float x = slide.GetX();
    slide.Update(0.1f);
    last_step = slide.GetX() - x;
    ++frames;
  }
  EXPECT_TRUE(slide.IsFinished());
  EXPECT_FLOAT_EQ(slide.GetX(), 400.0f);
  EXPECT_LT(last_step, first);
  EXPECT_LE(frames, 10);
  EXPECT_EQ(hge_->log_lines().size(), 0u);
}

}  // namespace
}  // namespace qelt_engine
