/*
 * Checks the mesh effects wave, rect, twist and flag, which move the vertices of an image grid off
 * their rest places; wave and flag shade them too. A test writes a descriptor as Lua text, builds
 * the effect from it, steps it with Update on an untextured grid and reads places and colours back
 * through Vertex. Update takes a time step and adds it to the effect's own clock, so a fresh
 * effect updated once by t shows the state at time t. In the wave, flag and twist tests the
 * frequencies and distances bring the sines to 1, 0 or -1, so the expected places can be worked
 * out by hand.
 */
#include "qelt_engine/distortion/qelt_mesh_effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "qelt_engine/distortion/qelt_effect_registry.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_image_grid_node.h"
#include "tests/qelt_engine/nodes/grid_test_support.h"

namespace qelt_engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Grid takes rows before columns, but Vertex, SetDisplacement and SetVertexColor take the column
// first. The grids here are square, so a swapped pair still names an existing vertex and shows up
// only as a wrong place.
class MeshEffectTest : public qelt_test::GridTest {
 protected:
  void SetUp() override { Start(""); }

  // The effect of a descriptor given as Lua table text.
  MeshEffectHandle Effect(const std::string& table) {
    // Every descriptor goes through the same global, so a call overwrites the one before. A syntax
    // error is reported but does not stop the test; the effect is then built from whatever the
    // global held earlier.
    Lua::State& lua = Lua::State::Instance();
    EXPECT_EQ(lua.DoString("mesh_effect_test = " + table), 0) << table;
    return CreateMeshEffect(lua.GetGlobal("mesh_effect_test"));
  }
  // An untextured grid of rows x columns vertices over a width x height rectangle.
  static ImageGridNode Grid(int rows, int columns, float width, float height) {
    ImageGridNode node;
    node.SetGrid(rows, columns);
    // Vertices rest width / (columns - 1) apart, since the first and last columns lie on the
    // edges: 3 columns over 100 rest at 0, 50 and 100.
    node.SetTextureRect(0, 0, width, height);
    return node;
  }
};

TEST_F(MeshEffectTest, NewEffectsHaveTheirDefaultsAndSaveAsTheirOwnDescriptor) {
  // The saved text is compared whole, so the order of the keys and the short number form (10, not
  // 10.000000) are part of what is checked. A fade value of -1 means that there is no such fade.
  const struct {
    const char* name;
    const char* saved;
  } cases[] = {
      {"wave",
       "{ name = \"wave\", amplitude = 10, frequency = 5, velocity = 100, darkness = 0.1, "
       "border = 1, fade_in_time = -1, fade_out_start = -1, fade_out_time = -1 }"},
      {"rect",
       "{ name = \"rect\", amplitude = 0.4, frequency = 7, border = 0, fade_in_time = -1, "
       "fade_out_start = -1, fade_out_time = -1 }"},
      {"twist",
       "{ name = \"twist\", amplitude = 2, frequency = 5, twist = 0.003, border = 0, "
       "fade_in_time = -1, fade_out_start = -1, fade_out_time = -1 }"},
      {"flag",
       "{ name = \"flag\", amplitude = 10, frequency = 5, velocity = 200, darkness = 0.1, "
       "border = 0, angle = 0, fade_in_time = -1, fade_out_start = -1, fade_out_time = -1 }"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MeshEffectRegistry::Creator create = MeshEffectRegistry::Instance().Find(c.name);
    ASSERT_NE(create, nullptr);
    // The bare creator is what yields the defaults. An effect built from a table reads missing
    // keys as 0 instead, which is why the saved text must list every value to give the same effect
    // again.
    const std::unique_ptr<MeshEffect> effect = create();
    EXPECT_EQ(effect->GetName(), c.name);
    EXPECT_EQ(effect->Save(), c.saved);
    EXPECT_FALSE(effect->IsFinished());
    // The saved text, read back, is the same effect.
    const MeshEffectHandle again = Effect(effect->Save());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Save(), c.saved);
  }
}

TEST_F(MeshEffectTest, LoadReadsEveryKeyButTakesFadesOnlyWhenTheyAreNumbers) {
  // Frequency, velocity, darkness and border are missing here and load as 0, not as the 5, 200,
  // 0.1 and 0 of a new flag. A fade that is missing or not a number stays at -1, because 0 would
  // be a real fade time.
  const MeshEffectHandle flag = Effect(
      "{ name = 'flag', amplitude = 4, angle = 0.5, fade_in_time = 'soon', "
      "fade_out_start = 3 }");
  EXPECT_EQ(flag->Save(),
            "{ name = \"flag\", amplitude = 4, frequency = 0, velocity = 0, darkness = 0, "
            "border = 0, angle = 0.5, fade_in_time = -1, fade_out_start = 3, fade_out_time = -1 }");
  // Border counts whole rings of vertices, so 2.7 is cut to 2 and not rounded to 3.
  const MeshEffectHandle twist = Effect("{ name = 'twist', border = 2.7, twist = 1e-4 }");
  EXPECT_EQ(twist->Save(),
            "{ name = \"twist\", amplitude = 0, frequency = 0, twist = 0.0001, border = 2, "
            "fade_in_time = -1, fade_out_start = -1, fade_out_time = -1 }");

  // An unknown name, a missing name and a name in the wrong case each give a null handle, and this
  // happens without a line in the log. Callers have to test the handle themselves.
  for (const char* table : {"{ name = 'ripple' }", "{ amplitude = 3 }", "{ name = 'Wave' }"})
    EXPECT_EQ(Effect(table), nullptr) << table;
  EXPECT_TRUE(hge_->log_lines().empty());
}

TEST_F(MeshEffectTest, ParametersAreNamedAndWrittenAsText) {
  const MeshEffectHandle wave_effect = Effect("{ name = 'wave', darkness = 0.25 }");
  // The parameters are reached through a second interface of the same object. The raw pointer does
  // not own the effect, so the handle has to stay alive while the pointer is used.
  auto* wave = dynamic_cast<Parametrized*>(wave_effect.get());
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->GetParamNames(),
            (std::vector<std::string>{"amplitude", "frequency", "velocity", "dark_coef", "border",
                                      "fade_in_time", "fade_out_start", "fade_out_time"}));
  EXPECT_EQ(wave->GetParam("dark_coef"), "0.250000");
  // The parameter is called dark_coef while the descriptor key is darkness. The two sets of names
  // do not mix: reading an unknown name gives an empty string, and setting one changes nothing.
  EXPECT_EQ(wave->GetParam("darkness"), "");
  EXPECT_EQ(wave->GetParam("border"), "0");
  wave->SetParam("border", "3");
  wave->SetParam("fade_in_time", "1.5");
  wave->SetParam("amplitude", "lots");
  wave->SetParam("darkness", "1");
  EXPECT_EQ(wave->GetParam("border"), "3");
  EXPECT_EQ(wave->GetParam("fade_in_time"), "1.500000");
  EXPECT_EQ(wave->GetParam("amplitude"), "0.000000");
  EXPECT_EQ(wave->GetParam("dark_coef"), "0.250000");

  const MeshEffectHandle twist_effect = Effect("{ name = 'twist' }");
  auto* twist = dynamic_cast<Parametrized*>(twist_effect.get());
  EXPECT_EQ(twist->GetParamNames(),
            (std::vector<std::string>{"amplitude", "frequency", "twist_coef", "border",
                                      "fade_in_time", "fade_out_start", "fade_out_time"}));
  const MeshEffectHandle rect_effect = Effect("{ name = 'rect' }");
  EXPECT_EQ(dynamic_cast<Parametrized*>(rect_effect.get())->GetParamNames(),
            (std::vector<std::string>{"amplitude", "frequency", "border", "fade_in_time",
                                      "fade_out_start", "fade_out_time"}));

  // The flag's angle is stored in radians and shown in whole degrees.
  const MeshEffectHandle flag_effect = Effect("{ name = 'flag', angle = 1 }");
  auto* flag = dynamic_cast<Parametrized*>(flag_effect.get());
  EXPECT_EQ(flag->GetParamNames(),
            (std::vector<std::string>{"amplitude", "frequency", "velocity", "dark_coef", "border",
                                      "angle", "fade_in_time", "fade_out_start", "fade_out_time"}));
  // One radian is 57.296 degrees, shown as 57. The stored angle keeps its fraction, so only the
  // shown text is coarse.
  EXPECT_EQ(flag->GetParam("angle"), "57");
  flag->SetParam("angle", "90");
  EXPECT_EQ(flag->GetParam("angle"), "90");
  // 90 degrees become pi / 2 = 1.570796, which the save writes with six significant digits as
  // 1.5708.
  EXPECT_NE(flag_effect->Save().find("angle = 1.5708,"), std::string::npos) << flag_effect->Save();
  // Text that is not a number leaves the angle as it was; it does not turn it to 0.
  flag->SetParam("angle", "east");
  EXPECT_EQ(flag->GetParam("angle"), "90");
}

// A rect effect that does not move (frequency 0) holds the deformation k = a: the top middle
// vertex of a 3 x 3 grid over 100 by 100, on the axis from the centre, sits at y = 50 a.
TEST_F(MeshEffectTest, TheAmplitudeFadesInAndOut) {
  // The amplitude 0.4 is scaled by t / fade_in_time until that time, and by 1 - (t -
  // fade_out_start) / fade_out_time after the start of the fade out. At t = 6 with start 5 and
  // time 2 this gives 0.4 x (1 - 1 / 2) = 0.2. A fade out time of 0 cuts to 0 right after the
  // start, and a start of 0 means no fade out at all, so t = 30 still shows 0.4.
  const struct {
    const char* fades;
    float t;
    float a;
  } cases[] = {
      {"", 3.0f, 0.4f},
      {"fade_in_time = 2", 1.0f, 0.2f},
      {"fade_in_time = 2", 2.0f, 0.4f},
      {"fade_in_time = 2", 5.0f, 0.4f},
      {"fade_out_start = 5, fade_out_time = 2", 5.0f, 0.4f},
      {"fade_out_start = 5, fade_out_time = 2", 6.0f, 0.2f},
      {"fade_out_start = 5, fade_out_time = 2", 7.0f, 0.0f},
      {"fade_out_start = 5, fade_out_time = 2", 30.0f, 0.0f},
      {"fade_out_start = 5, fade_out_time = 0", 5.01f, 0.0f},
      {"fade_out_start = 0, fade_out_time = 2", 30.0f, 0.4f},
      {"fade_in_time = 2, fade_out_start = 5, fade_out_time = 2", 1.5f, 0.3f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fades << " at " << c.t);
    ImageGridNode node = Grid(3, 3, 100, 100);
    const MeshEffectHandle rect =
        Effect(std::string("{ name = 'rect', amplitude = 0.4, frequency = 0, ") + c.fades + " }");
    rect->Update(node, c.t);
    // The distance from the centre shrinks from 50 to 50 x (1 - a), which puts the vertex at y =
    // 50 - 50 x (1 - a). For a = 0.2 that is 10.
    EXPECT_NEAR(Vertex(node, 1, 0).y, 50.0f * c.a, 1e-3f);
    EXPECT_NEAR(Vertex(node, 1, 0).x, 50.0f, 1e-3f);
  }
}

TEST_F(MeshEffectTest, RectMovesSidesAlongTheAxesAndKeepsTheCorners) {
  ImageGridNode node = Grid(3, 3, 100, 100);
  // With frequency 0 the time step has no influence on the shape, so any t gives k = 0.5.
  const MeshEffectHandle rect = Effect("{ name = 'rect', amplitude = 0.5, frequency = 0 }");
  rect->Update(node, 0.1f);
  // Side midpoints move to half their distance from the centre (m = 1 - k), corners stay.
  EXPECT_NEAR(Vertex(node, 0, 1).x, 25.0f, 1e-3f);
  EXPECT_NEAR(Vertex(node, 2, 1).x, 75.0f, 1e-3f);
  EXPECT_NEAR(Vertex(node, 1, 2).y, 75.0f, 1e-3f);
  EXPECT_NEAR(Vertex(node, 2, 2).x, 100.0f, 1e-3f);
  EXPECT_NEAR(Vertex(node, 0, 0).y, 0.0f, 1e-3f);
  EXPECT_NEAR(Vertex(node, 1, 1).x, 50.0f, 1e-3f);
  EXPECT_EQ(Vertex(node, 0, 1).col, 0xFFFFFFFFu) << "rect does not shade";
}

TEST_F(MeshEffectTest, ABorderOfOneOnAThreeByThreeGridLeavesOnlyTheCentreToTheEffect) {
  ImageGridNode node = Grid(3, 3, 100, 100);
  // Mark every vertex off its rest place; the effect may write only the centre.
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) node.SetDisplacement(c, r, 1.0f, 2.0f, 0);
  const MeshEffectHandle rect =
      Effect("{ name = 'rect', amplitude = 0.4, frequency = 7, border = 1 }");
  rect->Update(node, 0.3f);
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      SCOPED_TRACE(testing::Message() << c << ", " << r);
      const platform::hgeVertex v = Vertex(node, c, r);
      // The centre has no distance to scale, so the effect puts it at its rest place (50, 50).
      // That it lost its mark of (1, 2) proves it was written, and the marks left on the other
      // eight prove they were not.
      const bool centre = c == 1 && r == 1;
      EXPECT_NEAR(v.x, 50.0f * c + (centre ? 0.0f : 1.0f), 1e-3f);
      EXPECT_NEAR(v.y, 50.0f * r + (centre ? 0.0f : 2.0f), 1e-3f);
    }
  }
  // A border of half the grid or more leaves it alone.
  const MeshEffectHandle wide = Effect(
      "{ name = 'twist', amplitude = 1, frequency = 1, "
      "twist = 1, border = 2 }");
  // The rect effect has just cleared the centre's mark, so it is set again. Two rings on a 3 x 3
  // grid leave no vertex between them; a twist that still wrote the centre would bring x back from
  // 51 to 50.
  node.SetDisplacement(1, 1, 1.0f, 2.0f, 0);
  wide->Update(node, 0.5f);
  EXPECT_NEAR(Vertex(node, 1, 1).x, 51.0f, 1e-3f);
}

TEST_F(MeshEffectTest, ZeroAmplitudeLeavesThePictureAtRestAndAtFullBrightness) {
  for (const char* name : {"wave", "flag"}) {
    SCOPED_TRACE(name);
    ImageGridNode node = Grid(4, 4, 90, 90);
    // Half transparent black marks the vertices the effect must not touch: 0.5 x 255 = 127.5 is
    // cut to 0x7F. A border of 1 on four columns leaves columns and rows 1 and 2 to the effect,
    // and these must come out white although darkness is 0.5.
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) node.SetVertexColor(c, r, Color(0, 0, 0, 0.5f));
    const MeshEffectHandle effect = Effect(std::string("{ name = '") + name +
                                           "', amplitude = 0, frequency = 5, velocity = 100, "
                                           "darkness = 0.5, border = 1 }");
    effect->Update(node, 0.7f);
    for (int c = 0; c < 4; ++c) {
      for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(testing::Message() << c << ", " << r);
        const platform::hgeVertex v = Vertex(node, c, r);
        const bool inner = c >= 1 && c <= 2 && r >= 1 && r <= 2;
        EXPECT_NEAR(v.x, 30.0f * c, 1e-3f);
        EXPECT_NEAR(v.y, 30.0f * r, 1e-3f);
        EXPECT_EQ(v.col, inner ? 0xFFFFFFFFu : 0x7F000000u);
      }
    }
  }
}

TEST_F(MeshEffectTest, WaveRipplesOutFromTheCentreAndDarkensItsCrests) {
  // Four by four over 80: on the spacing of W / Nc = 20 vertex (2, 2) is the centre and vertex
  // (2, 0) lies 40 above it, one second away at velocity 40.
  ImageGridNode node = Grid(4, 4, 80, 80);
  const MeshEffectHandle wave =
      Effect("{ name = 'wave', amplitude = 10, frequency = " + std::to_string(kPi / 2) +
             ", velocity = 40, darkness = 0.5, border = 0 }");
  wave->Update(node, 2.0f);
  // The picture is drawn on a spacing of 80 / 3 = 26.67, while the wave measures distances on W /
  // Nc = 20. Column 2 therefore rests at 53.33 although the effect counts it as the centre at 40.
  // Using one spacing for both would change every phase.
  const float rest = 80.0f / 3.0f * 2.0f;
  // sin(pi / 2 x (2 - 1)) = 1: a crest, moved 10 outwards (up) and darkened by 0.5.
  EXPECT_NEAR(Vertex(node, 2, 0).x, rest, 1e-3f);
  EXPECT_NEAR(Vertex(node, 2, 0).y, -10.0f, 1e-3f);
  // A crest takes the whole darkness: 1 - 0.5 = 0.5, and 0.5 x 255 = 127.5 is cut to 127 = 0x7F.
  // Alpha is not darkened.
  EXPECT_EQ(Vertex(node, 2, 0).col, 0xFF7F7F7Fu);
  // At the centre the delay is 0, so the phase is pi / 2 x 2 = pi. The sine is 0 and the vertex
  // stays at rest.
  EXPECT_NEAR(Vertex(node, 2, 2).x, rest, 1e-3f);
  EXPECT_NEAR(Vertex(node, 2, 2).y, rest, 1e-3f);
}

TEST_F(MeshEffectTest, FlagWavesTravelAlongItsAngleDownRightOnACrest) {
  // Three by three over 300: columns lie 100 apart on the W / Nc spacing, one second at 100.
  const std::string freq = std::to_string(kPi / 2);
  ImageGridNode node = Grid(3, 3, 300, 300);
  const MeshEffectHandle flag = Effect("{ name = 'flag', amplitude = 10, frequency = " + freq +
                                       ", velocity = 100, darkness = 0.5 }");
  flag->Update(node, 1.0f);
  // A flag vertex moves by the amplitude downwards and by half of it to the right, times the sine:
  // 10 and 5 on the crest. Its brightness is 1 - darkness x (1 + sine) / 2, giving 0.5, 0.75 and 1
  // for the sines 1, 0 and -1, or 0x7F, 0xBF and 0xFF.
  struct Expected {
    int c;
    float dx, dy;
    std::uint32_t col;
  };
  // Phases pi / 2, pi, 3 pi / 2: crest, zero, trough.
  for (const Expected& e : {Expected{0, 5, 10, 0xFF7F7F7Fu}, Expected{1, 0, 0, 0xFFBFBFBFu},
                            Expected{2, -5, -10, 0xFFFFFFFFu}}) {
    SCOPED_TRACE(e.c);
    // At angle 0 the phase depends on the column alone, so the three rows must move and shade
    // alike.
    for (int r = 0; r < 3; ++r) {
      const platform::hgeVertex v = Vertex(node, e.c, r);
      EXPECT_NEAR(v.x, 150.0f * e.c + e.dx, 1e-3f);
      EXPECT_NEAR(v.y, 150.0f * r + e.dy, 1e-3f);
      EXPECT_EQ(v.col, e.col);
    }
  }
  // At angle pi / 2 the waves run down the rows instead.
  ImageGridNode down = Grid(3, 3, 300, 300);
  const MeshEffectHandle turned =
      Effect("{ name = 'flag', amplitude = 10, frequency = " + freq +
             ", velocity = 100, darkness = 0.5, angle = " + std::to_string(kPi / 2) + " }");
  turned->Update(down, 1.0f);
  // Column 2 was the trough at angle 0. Now the row sets the phase, so in row 0 it is on the crest
  // and in row 2 column 0 is in the trough.
  EXPECT_NEAR(Vertex(down, 2, 0).y, 10.0f, 1e-3f);
  EXPECT_NEAR(Vertex(down, 0, 2).y, 300.0f - 10.0f, 1e-3f);
}

TEST_F(MeshEffectTest, TwistTurnsVerticesByTheirDistanceFromTheCentre) {
  // Vertex (2, 1) lies 50 right of the centre; twist pi / 100 turns it by a quarter at the
  // swing's peak, sin(pi / 2 x 1) = 1.
  const std::string table =
      "{ name = 'twist', amplitude = 1, frequency = " + std::to_string(kPi / 2) +
      ", twist = " + std::to_string(kPi / 100) + " }";
  ImageGridNode node = Grid(3, 3, 100, 100);
  const MeshEffectHandle twist = Effect(table);
  twist->Update(node, 1.0f);
  EXPECT_NEAR(Vertex(node, 2, 1).x, 50.0f, 1e-3f);
  // The turn is 50 x pi / 100 = pi / 2. With y growing downwards it carries the vertex from (100,
  // 50) to (50, 100).
  EXPECT_NEAR(Vertex(node, 2, 1).y, 100.0f, 1e-3f);
  EXPECT_NEAR(Vertex(node, 1, 1).x, 50.0f, 1e-3f);
  // At sin = 0 (t = 2) every vertex is back at rest.
  twist->Update(node, 1.0f);
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      EXPECT_NEAR(Vertex(node, c, r).x, 50.0f * c, 1e-3f);
      EXPECT_NEAR(Vertex(node, c, r).y, 50.0f * r, 1e-3f);
    }
  }
  // Reset takes the clock back to 0, clones take it along.
  twist->Reset();
  const MeshEffectHandle copy = twist->Clone();
  // The original steps before the copy does. If both shared one clock, the copy's update would
  // land on t = 2 and show the vertex at rest with y = 50.
  twist->Update(node, 1.0f);
  ImageGridNode other = Grid(3, 3, 100, 100);
  copy->Update(other, 1.0f);
  EXPECT_NEAR(Vertex(other, 2, 1).y, 100.0f, 1e-3f);
}

// A wave or flag without a velocity would divide its phase by zero; it keeps the grid at rest.
TEST_F(MeshEffectTest, AWaveWithoutVelocityStaysAtRestInsteadOfBreakingThePicture) {
  for (const char* name : {"wave", "flag"}) {
    SCOPED_TRACE(name);
    ImageGridNode node = Grid(3, 3, 100, 100);
    // Velocity is left out of the table and so loads as 0, not as the default of 100 or 200.
    const MeshEffectHandle effect =
        Effect(std::string("{ name = '") + name + "', amplitude = 10, frequency = 5 }");
    effect->Update(node, 0.3f);
    for (int c = 0; c < 3; ++c) {
      for (int r = 0; r < 3; ++r) {
        const platform::hgeVertex v = Vertex(node, c, r);
        EXPECT_FLOAT_EQ(v.x, 50.0f * c);
        EXPECT_FLOAT_EQ(v.y, 50.0f * r);
        EXPECT_EQ(v.col, 0xFFFFFFFFu);
      }
    }
  }
}

}  // namespace
}  // namespace qelt_engine
