// The field's blast elements and what they show: the bomb and megabomb bodies (eight pulsing
// frames side by side), the fuse spark and its glow, the five line bonuses with the directions
// they fire in, the lightning bolt and its hit, and the explosion.
//
// The spark follows the top of the fuse, which moves with the pulse: the displacement lists of
// the bomb nodes (data/engine/g_bonuses.lua) must match BombFuseTip below.
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

constexpr float kPi = 3.14159265f;
constexpr int kFrames = 8;

// The body's scale on frame k of the pulse.
float Pulse(int k) { return 1.0f + 0.06f * std::sin(2 * kPi * k / kFrames); }

// A round bomb of `radius` on each of the eight frames, a frame `size` pixels square.
Image BombBody(int size, float radius, Color body, Color band) {
  Image img(size * kFrames, size);
  for (int k = 0; k < kFrames; ++k) {
    const float s = Pulse(k);
    const float cx = size * k + size / 2.0f, cy = size / 2.0f + 2;
    const float r = radius * s;
    const Shape ball = Circle(cx, cy, r);
    const Shape neck = Rotate(RoundRect(cx - 4 * s, cy - r - 5 * s, cx + 4 * s, cy - r + 3, 1.5f),
                              cx, cy, kPi / 5);
    DropShadow(img, ball, 0, 2.0f, 2.0f, WithAlpha(kBlack, 0.5f));
    Fill(img, neck, Solid(kStoneDark));
    Fill(img, ball,
         Radial({cx - r * 0.35f, cy - r * 0.4f}, r * 1.5f,
                {{0, Lighten(body, 0.45f)}, {0.5f, body}, {1, Darken(body, 0.6f)}}));
    Fill(img, Intersect(ball, Rect(cx - r, cy - 2 * s, cx + r, cy + 2 * s)), Solid(band));
    Fill(img, Ellipse(cx - r * 0.35f, cy - r * 0.45f, r * 0.22f, r * 0.14f),
         Solid(WithAlpha(kWhite, 0.7f)));
    Stroke(img, ball, 1.2f, Solid(kInk));
  }
  return img;
}

// The fuse spark: a small bright star.
Image Spark() {
  Image img(16, 16);
  Fill(img, Star(8, 8, 6, 7.5f, 2.5f, 0.2f), Solid(kGoldLight));
  Fill(img, Circle(8, 8, 2.2f), Solid(kWhite));
  return img;
}

// The spark's glow: a soft warm disc, drawn added.
Image SparkGlow() {
  Image img(32, 32);
  Fill(img, Circle(16, 16, 15),
       Radial({16, 16}, 15,
              {{0, WithAlpha(Rgb(0xFFD070), 0.9f)}, {1, WithAlpha(Rgb(0xFF7020), 0)}}));
  return img;
}

// A line bonus: a violet gem with white arrows along the directions it fires. kind 0 /, 1 |,
// 2 \, 3 X, 4 a six-pointed star.
Image LineBonus(int kind) {
  Image img(56, 56);
  const Shape gem = RegularPolygon(28, 28, 23, 6, 0);
  DropShadow(img, gem, 0, 2.0f, 2.0f, WithAlpha(kBlack, 0.5f));
  const Color c = Rgb(0x7A4FD0);
  Fill(img, gem, Radial({22, 20}, 30, {{0, Lighten(c, 0.5f)}, {0.6f, c}, {1, Darken(c, 0.5f)}}));
  Stroke(img, gem, 1.3f, Solid(kInk));
  // Screen headings of u_r/d_l, u/d and d_r/u_l.
  const float slash = -kPi / 6, bar = -kPi / 2, back = kPi / 6;
  std::vector<float> lines;
  if (kind == 0) lines = {slash};
  if (kind == 1) lines = {bar};
  if (kind == 2) lines = {back};
  if (kind == 3) lines = {slash, back};
  if (kind == 4) lines = {slash, bar, back};
  std::vector<Shape> marks;
  for (float a : lines) {
    const float dx = std::cos(a), dy = std::sin(a);
    marks.push_back(Capsule({28 - 15 * dx, 28 - 15 * dy}, {28 + 15 * dx, 28 + 15 * dy}, 2.2f));
    for (float end : {1.0f, -1.0f}) {
      const Point tip{28 + end * 18 * dx, 28 + end * 18 * dy};
      const float n = a + (end > 0 ? 0 : kPi);
      marks.push_back(Polygon({tip,
                               {tip.x - 7 * std::cos(n - 0.5f), tip.y - 7 * std::sin(n - 0.5f)},
                               {tip.x - 7 * std::cos(n + 0.5f), tip.y - 7 * std::sin(n + 0.5f)}}));
    }
  }
  const Shape arrows = Union(marks);
  Glow(img, arrows, 3.0f, WithAlpha(kWhite, 0.6f));
  Fill(img, arrows, Solid(kWhite));
  return img;
}

// A bolt lying along +x from its left end: a jagged bright core in a blue haze.
Image Bolt() {
  Image img(96, 24);
  std::vector<Point> path;
  for (int i = 0; i <= 8; ++i)
    path.push_back({4 + 11.0f * i, 12 + (i % 2 ? 5.0f : -5.0f) * (i > 0 && i < 8 ? 1.0f : 0.0f)});
  const Shape core = Polyline(path, 1.6f);
  Glow(img, core, 6.0f, WithAlpha(Rgb(0x80B8FF), 0.8f));
  Fill(img, core, Solid(kWhite));
  return img;
}

// Where a bolt strikes: a white flash with blue rays.
Image BoltHit() {
  Image img(64, 64);
  Glow(img, Circle(32, 32, 8), 14.0f, WithAlpha(Rgb(0x9CC8FF), 0.8f));
  Fill(img, Star(32, 32, 8, 26, 5, 0.1f), Solid(WithAlpha(Rgb(0xDDEBFF), 0.9f)));
  Fill(img, Circle(32, 32, 5), Solid(kWhite));
  return img;
}

// An explosion: a fiery burst with a bright middle.
Image Explosion() {
  Image img(128, 128);
  const Shape burst = Star(64, 64, 12, 60, 34, 0.13f);
  Glow(img, burst, 6.0f, WithAlpha(Rgb(0xFF9030), 0.7f));
  Fill(img, burst,
       Radial({64, 64}, 60, {{0, Rgb(0xFFF6C0)}, {0.45f, Rgb(0xFFB040)}, {1, Rgb(0xD03A10)}}));
  Fill(img, Circle(64, 64, 16), Solid(WithAlpha(kWhite, 0.9f)));
  return img;
}

}  // namespace

void AddBonusAssets(std::vector<Asset>* out) {
  const auto add = [out](std::string name, int w, int h, std::string note,
                         std::function<Image()> draw) {
    AddAsset(out, "images\\field\\" + name + ".png", w, h, std::move(note), std::move(draw));
  };
  add("bomb", 56 * kFrames, 56, "bomb, eight pulsing frames of 56 x 56 side by side",
      [] { return BombBody(56, 17, Rgb(0x3A3F4A), kGold); });
  add("bomb_mega", 64 * kFrames, 64, "megabomb, eight pulsing frames of 64 x 64 side by side",
      [] { return BombBody(64, 21, Rgb(0xA02A2A), kGoldLight); });
  add("bomb_spark", 16, 16, "the spark at the end of a bomb's fuse", Spark);
  add("bomb_spark_glow", 32, 32, "the glow around a fuse spark", SparkGlow);
  for (int k = 0; k < 5; ++k)
    add("line_bonus_" + std::to_string(k), 56, 56,
        std::string("line bonus ") + std::to_string(k) + ": " +
            (k == 0   ? "/"
             : k == 1 ? "|"
             : k == 2 ? "\\"
             : k == 3 ? "X"
                      : "star"),
        [k] { return LineBonus(k); });
  add("bolt", 96, 24, "a lightning bolt lying along +x from its left end", Bolt);
  add("bolt_hit", 64, 64, "where a lightning bolt strikes", BoltHit);
  add("explosion", 128, 128, "a bomb's explosion", Explosion);
}

}  // namespace artgen
