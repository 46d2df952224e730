/*
 * Checks that emitters place new particles where their shape allows, and that their settings
 * survive loading, saving and editing by name. The shape and direction tests build an emitter from
 * Lua table text, let Emit fill a Pool and read the particles back from the pool's records, so no
 * particle system or schedule takes part. The poly tests construct the emitter directly and hand
 * it vertices instead.
 */
#include "qelt_engine/particles/qelt_emitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_utils.h"
#include "tests/qelt_engine/particles/particle_test_support.h"

namespace qelt_engine {
namespace {

using EmitterTest = qelt_test::ParticleTest;
using qelt_test::Pool;

constexpr float kEps = 1e-3f;

bool Near(float a, float b) { return std::fabs(a - b) <= kEps; }
bool Within(float v, float lo, float hi) { return v >= lo - kEps && v <= hi + kEps; }

// On the segment from a to b.
bool OnSegment(float x, float y, hgeVector a, hgeVector b) {
  // The cross product divided by the length is the distance from the endless line through a and b;
  // Within then cuts that line down to the segment. For a (-20, 10) and b (40, -5) the point (10,
  // 2.5) gives 60 * -7.5 + 15 * 30 = 0.
  const float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
  const float length = (b - a).Length();
  if (length == 0.0f) return Near(x, a.x) && Near(y, a.y);
  return std::fabs(cross) / length <= kEps && Within(x, std::fmin(a.x, b.x), std::fmax(a.x, b.x)) &&
         Within(y, std::fmin(a.y, b.y), std::fmax(a.y, b.y));
}

// The descriptor is Lua table text and must end in its closing brace, because the loop below puts
// more keys in just before the last character.
struct ShapeCase {
  const char* descriptor;
  std::function<bool(float x, float y)> inside;
};

// Every shape, from several seeds: each birth point lies in the shape, and the shape's draws do
// not leave the life or the velocity out of their ranges.
TEST_F(EmitterTest, EveryShapePlacesItsBirthPointsInsideItself) {
  // The same corners stand as numbers in the line and triangle descriptors, so change both
  // together.
  const hgeVector a(-20, 10), b(40, -5), c(15, 60);
  // Lines, triangles and polys get the position (500, 500) yet are checked against their bare
  // corner points, so a position added to those points would fail. Rects and ellipses are centred
  // on the position, with width and height as half extents: position (100, 50) with width 10 spans
  // x from 90 to 110.
  const std::vector<ShapeCase> cases = {
      {"{ type = 'point', position = {7, -3} }",
       [](float x, float y) { return x == 7.0f && y == -3.0f; }},
      {"{ type = 'line', position = {500, 500}, p1 = {-20, 10}, p2 = {40, -5} }",
       [&](float x, float y) { return OnSegment(x, y, a, b); }},
      {"{ type = 'line', position = {500, 500}, p1 = {3, 4}, p2 = {3, 4} }",
       [](float x, float y) { return Near(x, 3) && Near(y, 4); }},
      {"{ type = 'rect', position = {100, 50}, width = 10, height = 5 }",
       [](float x, float y) { return Within(x, 90, 110) && Within(y, 45, 55); }},
      {"{ type = 'rect_border', position = {100, 50}, width = 10, height = 5 }",
       [](float x, float y) {
         const bool vertical = (Near(x, 90) || Near(x, 110)) && Within(y, 45, 55);
         const bool horizontal = (Near(y, 45) || Near(y, 55)) && Within(x, 90, 110);
         return vertical || horizontal;
       }},
      {"{ type = 'rect_border', position = {100, 50}, width = 0, height = 5 }",
       [](float x, float y) { return x == 100.0f && Within(y, 45, 55); }},
      {"{ type = 'ellipse', position = {-30, 20}, width = 10, height = 5 }",
       [](float x, float y) {
         const float u = (x + 30) / 10, v = (y - 20) / 5;
         return u * u + v * v <= 1.0f + kEps;
       }},
      {"{ type = 'ellipse_border', position = {-30, 20}, width = 10, height = 5 }",
       [](float x, float y) {
         const float u = (x + 30) / 10, v = (y - 20) / 5;
         return Near(u * u + v * v, 1.0f);
       }},
      {"{ type = 'triangle', position = {500, 500}, p1 = {-20, 10}, p2 = {40, -5}, "
       "p3 = {15, 60} }",
       [&](float x, float y) {
         // The same side of every edge as the opposite corner.
         auto side = [](hgeVector p, hgeVector q, float x, float y) {
           // Twice the signed area of the triangle p, q, (x, y), whose sign tells the side of the
           // edge. For the edge from a to b the corner c gives 60 * 50 + 15 * 35 = 3525.
           return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
         };
         // Multiplying by the opposite corner's value makes the test independent of the winding
         // order; a point on an edge gives 0 and passes.
         return side(a, b, x, y) * side(a, b, c.x, c.y) >= -kEps &&
                side(b, c, x, y) * side(b, c, a.x, a.y) >= -kEps &&
                side(c, a, x, y) * side(c, a, b.x, b.y) >= -kEps;
       }},
      // An L: the square (0, 0)-(20, 20) without its quarter (10, 0)-(20, 10).
      {"{ type = 'poly', position = {500, 500}, vertices = { {0, 0}, {10, 0}, {10, 10}, "
       "{20, 10}, {20, 20}, {0, 20} } }",
       [](float x, float y) {
         // Moving the notch bounds in by kEps accepts points on the notch's own edges. A poly that
         // filled its bounding box instead of its outline would be caught here, for instance at
         // (15, 5).
         return Within(x, 0, 20) && Within(y, 0, 20) && !(x > 10 + kEps && y < 10 - kEps);
       }},
      {"{ type = 'poly', position = {500, 500}, vertices = { {0, 0}, {10, 10} } }",
       [](float x, float y) { return Within(x, 0, 10) && Within(y, 0, 10); }},
      {"{ type = 'poly', position = {500, 500} }",
       [](float x, float y) { return Within(x, -100000, 100000) && Within(y, -100000, 100000); }},
      {"{ type = 'poly_border', position = {500, 500}, vertices = { {0, 0}, {10, 0}, "
       "{10, 10}, {0, 10} } }",
       [](float x, float y) {
         return ((Near(x, 0) || Near(x, 10)) && Within(y, 0, 10)) ||
                ((Near(y, 0) || Near(y, 10)) && Within(x, 0, 10));
       }},
      {"{ type = 'poly_border', position = {500, 500}, vertices = { {4, 6} } }",
       [](float x, float y) { return Near(x, 4) && Near(y, 6); }},
      {"{ type = 'poly_border', position = {500, 500} }",
       [](float x, float y) { return x == 0.0f && y == 0.0f; }},
  };
  for (const ShapeCase& shape : cases) {
    // Adds shared life and velocity keys before the final brace. The spread of 6.28 is about a
    // full turn, so directions vary and only the speed is checked.
    const EmitterHandle e = LoadEmitter(std::string(shape.descriptor)
                                            .insert(std::string(shape.descriptor).size() - 1,
                                                    ", time_to_live_min = 1, time_to_live_max = 3, "
                                                    "velocity_min = 20, velocity_max = 30, "
                                                    "spread = 6.28 "));
    ASSERT_NE(e, nullptr) << shape.descriptor;
    for (std::uint32_t seed : {1u, 99u, 31337u}) {
      // Seeding per run keeps a failure repeatable from the shape and seed in its message,
      // whatever cases ran before.
      SeedRandom(seed);
      Pool pool(400);
      e->Emit(pool.entries.data(), pool.size());
      int outside = 0;
      for (const Particle& p : pool.records) {
        if (!shape.inside(p.x, p.y)) ++outside;
        EXPECT_TRUE(Within(p.time_to_live, 1, 3));
        EXPECT_TRUE(Within(std::hypot(p.vx, p.vy), 20, 30));
        EXPECT_EQ(p.age, 0.0f);
        EXPECT_EQ(p.sprite, e->GetSprite());
      }
      EXPECT_EQ(outside, 0) << shape.descriptor << " seed " << seed;
    }
  }
}

TEST_F(EmitterTest, ThePolyBorderWalksItsEdgesFromTheFirst) {
  PolyBorderEmitter e;
  e.SetVertices({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  // Four edges of 10, counting the one that closes the square. PointAt takes a distance along this
  // outline: 35 passes three edges and goes 5 into the last, from (0, 10) towards (0, 0).
  EXPECT_FLOAT_EQ(e.GetPerimeter(), 40.0f);
  // A draw of 15 lands on the second edge at t = 0.5.
  EXPECT_EQ(e.PointAt(15.0f), hgeVector(10, 5));
  // The last edge closes the outline back to the first vertex.
  EXPECT_EQ(e.PointAt(35.0f), hgeVector(0, 5));
}

TEST_F(EmitterTest, APolyThatEnclosesNothingPlacesItsParticlesOnItsFirstVertex) {
  // Three points on one line, and a shape that runs out and back along its edges.
  for (const std::vector<hgeVector>& vertices :
       {std::vector<hgeVector>{{2, 3}, {5, 6}, {8, 9}},
        std::vector<hgeVector>{{2, 3}, {2, 3}, {2, 3}},
        std::vector<hgeVector>{{2, 3}, {12, 3}, {12, 13}, {12, 3}}}) {
    // Each list starts with (2, 3), which lets one check serve all of them. With no enclosed area
    // there is no inside to draw from, and the comparison is exact because the vertex must come
    // through unchanged.
    PolyEmitter e;
    e.SetVertices(vertices);
    Pool pool(20);
    e.Emit(pool.entries.data(), pool.size());
    for (const Particle& p : pool.records) {
      EXPECT_EQ(p.x, 2.0f);
      EXPECT_EQ(p.y, 3.0f);
    }
  }
}

TEST_F(EmitterTest, WithoutSpreadEveryParticleStartsInTheDirectionGiven) {
  const EmitterHandle e = LoadEmitter(
      "{ type = 'point', position = {0, 0}, direction = 1.5708, spread = 0, velocity_min = 40, "
      "velocity_max = 40 }");
  Pool pool(10);
  e->Emit(pool.entries.data(), pool.size());
  for (const Particle& p : pool.records) {
    // The direction is a rounded quarter turn, so vx is tiny but not exactly 0: 40 * cos(1.5708)
    // is about -0.00015.
    EXPECT_NEAR(p.vx, 0.0f, 1e-3);
    EXPECT_NEAR(p.vy, 40.0f, 1e-3);  // straight down the screen
  }
}

TEST_F(EmitterTest, LoadReadsEveryCommonKeyAndTheSpriteTakesTheBlendMode) {
  // The image has blend mode 2 while the emitter asks for 1, so the check below can tell which one
  // wins. An existing IMAGES table is kept and gains an entry.
  ASSERT_EQ(Lua::State::Instance().DoString(
                "IMAGES = IMAGES or {}; IMAGES['emitter_test_dot'] = { tex = 'none', x = 0, "
                "y = 0, w = 8, h = 6, hot_spot = {4, 3}, blend_mode = 2 }"),
            0);
  const EmitterHandle e = LoadEmitter(
      "{ type = 'rect', position = {1, 2}, width = 3, height = 4, duration = 5, start_time = 6, "
      "idle_time = 7, repeat_count = -1, emission_rate = 9, time_to_live_min = 10, "
      "time_to_live_max = 11, velocity_min = 12, velocity_max = 13, direction = 14, "
      "spread = 15, sprite = 'emitter_test_dot', blend_mode = 1 }");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->position, hgeVector(1, 2));
  EXPECT_EQ(e->width, 3.0f);
  EXPECT_EQ(e->height, 4.0f);
  EXPECT_EQ(e->duration, 5.0f);
  EXPECT_EQ(e->start_time, 6.0f);
  EXPECT_EQ(e->idle_time, 7.0f);
  EXPECT_EQ(e->repeat_count, -1);
  EXPECT_EQ(e->emission_rate, 9.0f);
  EXPECT_EQ(e->time_to_live_min, 10.0f);
  EXPECT_EQ(e->time_to_live_max, 11.0f);
  EXPECT_EQ(e->velocity_min, 12.0f);
  EXPECT_EQ(e->velocity_max, 13.0f);
  EXPECT_EQ(e->direction, 14.0f);
  EXPECT_EQ(e->spread, 15.0f);
  EXPECT_EQ(e->GetSprite()->GetWidth(), 8.0f);
  EXPECT_EQ(e->GetSprite()->GetBlendMode(), 1);

  // Absent keys read 0, not the constructed values; a clone shares the sprite.
  const EmitterHandle bare = LoadEmitter("{ type = 'point', position = {0, 0} }");
  EXPECT_EQ(bare->duration, 0.0f);
  EXPECT_EQ(bare->emission_rate, 0.0f);
  EXPECT_EQ(bare->GetSprite()->GetBlendMode(), 0);
  EXPECT_EQ(e->Clone()->GetSprite(), e->GetSprite());
}

TEST_F(EmitterTest, TypeNamesAndTheLineAndTriangleParameters) {
  // Save writes the type name and loading looks it up again, so each name here must match what its
  // emitter reports; a clone must keep it as well.
  for (const char* type : {"point", "line", "rect", "rect_border", "ellipse", "ellipse_border",
                           "triangle", "poly", "poly_border"}) {
    const EmitterHandle e = EmitterRegistry().Create(type);
    ASSERT_NE(e, nullptr) << type;
    EXPECT_EQ(e->GetTypeName(), type);
    EXPECT_EQ(e->Clone()->GetTypeName(), type);
  }

  LineEmitter line;
  EXPECT_EQ(line.GetParamNames(), (std::vector<std::string>{"x1", "y1", "x2", "y2"}));
  line.SetParam("x2", "12.5");
  EXPECT_EQ(line.x2, 12.5f);
  line.SetParam("x2", "wide");
  EXPECT_EQ(line.x2, 12.5f);
  EXPECT_EQ(line.GetParam("x2"), "12.500000");
  // Params cover a shape's own extra fields; a common setting such as duration answers with an
  // empty string.
  EXPECT_EQ(line.GetParam("duration"), "");

  TriangleEmitter triangle;
  EXPECT_EQ(triangle.GetParamNames(),
            (std::vector<std::string>{"x1", "y1", "x2", "y2", "x3", "y3"}));
  triangle.SetParam("y3", "-4");
  EXPECT_EQ(triangle.y3, -4.0f);

  RectEmitter rect;
  EXPECT_TRUE(rect.GetParamNames().empty());
  rect.SetParam("width", "5");
  EXPECT_EQ(rect.width, 0.0f);
}

TEST_F(EmitterTest, SavedTextLoadsBackWithTheSameSettings) {
  PolyEmitter poly;
  poly.SetVertices({{1, 2}, {3, 4}});
  const std::string text = poly.Save();
  // With start 0, rfind can match only at the front, so this is a prefix test. The common numbers
  // here are written with three decimals, vertices with six.
  EXPECT_EQ(text.rfind("{ type = \"poly\";position = { 0.000, 0.000 };width = 0.000;", 0), 0u)
      << text;
  const std::string tail = " vertices = { { 1.000000, 2.000000 }, { 3.000000, 4.000000 }, };}";
  // Without this guard the subtraction below would wrap for short text and substr would throw.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

  TriangleEmitter tri;
  tri.position = hgeVector(1.25f, -2);
  tri.duration = -1;
  tri.repeat_count = 3;
  tri.x1 = 1, tri.y1 = 2, tri.x2 = 3, tri.y2 = 4, tri.x3 = 5.5f, tri.y3 = 6;
  const EmitterHandle back = LoadEmitter(tri.Save());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetTypeName(), "triangle");
  EXPECT_EQ(back->Save(), tri.Save());
  EXPECT_NE(tri.Save().find("repeat_count = 3;"), std::string::npos);
  EXPECT_NE(tri.Save().find("p3 = { 5.500, 6.000 };"), std::string::npos);
}

}  // namespace
}  // namespace qelt_engine
