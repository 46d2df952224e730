// Logos: the game's title (gold serif lettering, a "3" medallion and laurel branches), the
// engine's (flat and geometric, cool colours), the studio's (an amphora emblem), and two cards
// between them: the sound card (a lyre) and the game's motto over an olive branch. All on a
// transparent ground, so any screen colour shows around them.
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

Point Bezier(Point a, Point c, Point b, float t) {
  const float u = 1 - t;
  return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

// A laurel branch from `a` (base) to `b` (tip), bending through `c`: a stem with pairs of
// leaves that shrink towards the tip. `side` mirrors the leaves' lean.
void DrawLaurel(Image& img, Point a, Point c, Point b, int pairs, float leaf) {
  std::vector<Point> stem;
  for (int i = 0; i <= 24; ++i) stem.push_back(Bezier(a, c, b, i / 24.0f));
  std::vector<Shape> leaves;
  for (int i = 0; i < pairs; ++i) {
    const float t = 0.08f + 0.86f * i / float(pairs - 1);
    const Point p = Bezier(a, c, b, t), q = Bezier(a, c, b, t + 0.01f);
    const float dir = std::atan2(q.y - p.y, q.x - p.x);
    const float size = leaf * (1.0f - 0.35f * t);
    for (int side : {-1, 1}) {
      const float ang = dir + side * 0.62f;
      const float cx = p.x + std::cos(ang) * size * 0.9f, cy = p.y + std::sin(ang) * size * 0.9f;
      leaves.push_back(Rotate(Ellipse(cx, cy, size, size * 0.4f), cx, cy, ang));
    }
  }
  // A leaf at the tip.
  const Point tip = b, before = Bezier(a, c, b, 0.97f);
  const float dir = std::atan2(tip.y - before.y, tip.x - before.x);
  const float tx = tip.x + std::cos(dir) * leaf * 0.5f, ty = tip.y + std::sin(dir) * leaf * 0.5f;
  leaves.push_back(Rotate(Ellipse(tx, ty, leaf * 0.7f, leaf * 0.3f), tx, ty, dir));

  const Shape stem_shape = Polyline(stem, 2.0f);
  const Shape all = Union(Union(leaves), stem_shape);
  DropShadow(img, all, 2, 3, 2, WithAlpha(kBlack, 0.35f));
  Fill(img, Grow(all, 2.0f), Solid(kInk));
  Fill(img, stem_shape, Solid(kOliveDark));
  for (const Shape& l : leaves) {
    Fill(img, Grow(l, 0.6f), Solid(Darken(kOliveDark, 0.3f)));
    Fill(img, l,
         Linear({l.bounds.x0, l.bounds.y0}, {l.bounds.x1, l.bounds.y1},
                {{0, kOliveLight}, {1, kOlive}}));
    Bevel(img, l, 2.5f, kWhite, kInk, 0.35f);
  }
}

Image GameLogo(const ArtFonts& fonts) {
  Image img(640, 200);
  // Laurels first: they pass behind the medallion.
  DrawLaurel(img, {300, 168}, {150, 196}, {46, 110}, 7, 15);
  DrawLaurel(img, {340, 168}, {490, 196}, {594, 110}, 7, 15);

  const Shape title = fonts.serif_bold.Centred("Tolvarin", 96, 320, 74, 2.0f);
  DropShadow(img, title, 3, 5, 3.5f, WithAlpha(kBlack, 0.5f));
  Fill(img, Grow(title, 4.5f), Solid(kInkDeep));
  Fill(img, Grow(title, 2.0f), GoldPaint(title.bounds.y0, title.bounds.y1, -0.2f));
  Fill(img, title,
       Linear({0, title.bounds.y0}, {0, title.bounds.y1},
              {{0.0f, Rgb(0xFFF1B8)}, {0.45f, kGoldLight}, {0.55f, kGold}, {1.0f, Rgb(0xB7831F)}}));
  Bevel(img, title, 3.0f, kWhite, kGoldDark, 0.55f);

  // The "3" on a terracotta medallion below the title.
  const Shape disc = Circle(320, 158, 36);
  DropShadow(img, disc, 2, 4, 3, WithAlpha(kBlack, 0.45f));
  Fill(img, disc, Solid(kInk));
  const Shape rim = Grow(disc, -1.5f);
  Fill(img, rim, GoldPaint(rim.bounds.y0, rim.bounds.y1));
  Bevel(img, rim, 2.5f, kWhite, kInk, 0.5f);
  const Shape face = Grow(disc, -6.0f);
  Fill(img, Grow(face, 1.0f), Solid(kInk));
  Fill(img, face, Radial({312, 148}, 34, {{0, Lighten(kTerracotta, 0.2f)}, {1, kTerracottaDark}}));
  const Shape three = fonts.serif_bold.Centred("3", 50, 320, 159);
  Fill(img, Grow(three, 2.0f), Solid(kInkDeep));
  Fill(img, three, Vertical(three.bounds.y0, three.bounds.y1, kCream, Rgb(0xEBD9B0)));
  return img;
}

Image EngineLogo(const ArtFonts& fonts) {
  Image img(480, 160);
  const Color slate = Rgb(0x24323F), blue = Rgb(0x2C7FB8), teal = Rgb(0x36B5B0);
  // The mark: a flat hexagon holding a geometric "q".
  const Shape hex = Grow(FlatHexagon(78, 80, 116), -4.0f);
  Fill(img, hex, Linear({30, 40}, {126, 120}, {{0, teal}, {1, blue}}), 1.0f);
  const Shape ring = Outline(Circle(72, 74, 17), 9);
  const Shape stem = RoundRect(84.5f, 62, 93.5f, 114, 4.5f);
  Fill(img, Union(ring, stem), Solid(kWhite));
  // The name, "qelt" bold and "_engine" light, in one line.
  const float size = 50, x = 148, baseline = 96;
  const Shape word = fonts.sans_bold.At("qelt", size, x, baseline);
  const Shape rest =
      fonts.sans.At("_engine", size, x + fonts.sans_bold.Advance("qelt", size) + 1, baseline);
  // A thin white edge keeps the dark letters readable on a dark screen too.
  Fill(img, Grow(Union(word, rest), 2.0f), Solid(WithAlpha(kWhite, 0.9f)));
  Fill(img, word, Solid(slate));
  Fill(img, rest, Solid(blue));
  return img;
}

Shape Amphora(float cx, float top) {
  const Shape body = Ellipse(cx, top + 44, 21, 25);
  const Shape shoulder = Ellipse(cx, top + 26, 15, 10);
  const Shape neck = RoundRect(cx - 6.5f, top + 6, cx + 6.5f, top + 30, 2);
  const Shape lip = RoundRect(cx - 11, top, cx + 11, top + 7, 3);
  const Shape foot =
      Polygon({{cx - 6, top + 64}, {cx + 6, top + 64}, {cx + 11, top + 76}, {cx - 11, top + 76}});
  const Shape handles =
      Union(Polyline({{cx - 6, top + 12}, {cx - 20, top + 14}, {cx - 16, top + 32}}, 2.6f),
            Polyline({{cx + 6, top + 12}, {cx + 20, top + 14}, {cx + 16, top + 32}}, 2.6f));
  return Union({SmoothUnion(SmoothUnion(body, shoulder, 8), neck, 6), lip, foot, handles});
}

Image StudioLogo(const ArtFonts& fonts) {
  Image img(480, 160);
  const Shape disc = Circle(80, 80, 60);
  DropShadow(img, disc, 2, 4, 3, WithAlpha(kBlack, 0.4f));
  Fill(img, disc, Solid(kInk));
  const Shape rim = Grow(disc, -2.0f);
  Fill(img, rim, GoldPaint(rim.bounds.y0, rim.bounds.y1));
  Bevel(img, rim, 2.5f, kWhite, kInk, 0.5f);
  const Shape face = Grow(disc, -7.0f);
  Fill(img, Grow(face, 1.2f), Solid(kInk));
  Fill(img, face, Radial({70, 64}, 60, {{0, Lighten(kTerracotta, 0.15f)}, {1, kTerracottaDark}}));
  const Shape jar = Amphora(80, 41);
  Fill(img, Grow(jar, 1.5f), Solid(kInk));
  Fill(img, jar, Vertical(41, 117, kCream, Rgb(0xE6CC98)));
  // A black-figure band round the jar's belly.
  Fill(img, Intersect(jar, Rect(50, 80, 110, 86)), Solid(kInk));

  const Shape name = fonts.serif_bold.At("Quendry", 56, 160, 92);
  const Shape games = fonts.sans_bold.At("GAMES", 22, 164, 126, 9.0f);
  Fill(img, Grow(Union(name, games), 2.0f), Solid(WithAlpha(kCream, 0.9f)));
  Fill(img, name, Vertical(name.bounds.y0, name.bounds.y1, Rgb(0x5A3A20), kInk));
  Fill(img, games, Solid(kTerracotta));
  // A gold rule from the end of "GAMES" to the end of the name.
  const float line_x0 = games.bounds.x1 + 10, line_x1 = name.bounds.x1;
  Fill(img, RoundRect(line_x0, 116.5f, line_x1, 119, 1.2f), Solid(kGold));
  return img;
}

// A lyre standing on its sound box: two horns curving out and in again, a yoke across their
// tips and five strings.
Shape Lyre(float cx, float top, float h) {
  const float w = h * 0.62f;
  std::vector<Point> left, right;
  for (int i = 0; i <= 20; ++i) {
    const float t = i / 20.0f;
    const float y = top + h * 0.78f * (1 - t);
    const float bulge = std::sin(t * 3.14159f * 1.15f) * w * 0.32f;
    left.push_back({cx - w * 0.18f - bulge - t * w * 0.12f, y});
    right.push_back({cx + w * 0.18f + bulge + t * w * 0.12f, y});
  }
  const Shape horns = Union(Polyline(left, h * 0.045f), Polyline(right, h * 0.045f));
  const Shape yoke =
      RoundRect(cx - w * 0.42f, top + h * 0.06f, cx + w * 0.42f, top + h * 0.13f, h * 0.03f);
  const Shape box = Ellipse(cx, top + h * 0.84f, w * 0.34f, h * 0.14f);
  return Union({horns, yoke, box});
}

Image SoundCard(const ArtFonts& fonts) {
  Image img(480, 160);
  const float cx = 78, top = 24, h = 112;
  const Shape lyre = Lyre(cx, top, h);
  DropShadow(img, lyre, 2, 4, 3, WithAlpha(kBlack, 0.4f));
  Fill(img, Grow(lyre, 1.8f), Solid(kInk));
  Fill(img, lyre, GoldPaint(top, top + h));
  Bevel(img, lyre, 2.0f, kWhite, kGoldDark, 0.45f);
  std::vector<Shape> strings;
  for (int i = 0; i < 5; ++i) {
    const float x = cx - 16 + i * 8.0f;
    strings.push_back(Capsule({x, top + h * 0.12f}, {x, top + h * 0.8f}, 0.9f));
  }
  Fill(img, Union(strings), Solid(WithAlpha(kCream, 0.95f)));

  const Shape best = fonts.serif_bold.At("Best played", 46, 150, 74);
  const Shape sound = fonts.sans_bold.At("WITH THE SOUND ON", 20, 154, 112, 4.0f);
  Fill(img, Grow(best, 2.5f), Solid(kInkDeep));
  Fill(img, best, Vertical(best.bounds.y0, best.bounds.y1, kCream, kSand));
  Fill(img, Grow(sound, 2.0f), Solid(kInkDeep));
  Fill(img, sound, Solid(kGoldLight));
  return img;
}

Image MottoCard(const ArtFonts& fonts) {
  Image img(560, 160);
  // The olive branch runs under the words, from the left.
  DrawLaurel(img, {70, 132}, {260, 150}, {490, 118}, 9, 13);
  const Shape line1 = fonts.serif_bold.Centred("A city to raise again", 40, 280, 48, 0.5f);
  const Shape line2 = fonts.sans_bold.Centred("ONE CHAIN AT A TIME", 18, 280, 92, 5.0f);
  Fill(img, Grow(line1, 2.5f), Solid(kInkDeep));
  Fill(img, line1, Vertical(line1.bounds.y0, line1.bounds.y1, kCream, kSand));
  Fill(img, Grow(line2, 2.0f), Solid(kInkDeep));
  Fill(img, line2, Solid(kGoldLight));
  return img;
}

}  // namespace

void AddLogoAssets(const ArtFonts& fonts, std::vector<Asset>* out) {
  const ArtFonts* f = &fonts;
  auto add = [&](const char* name, int w, int h, const char* note, std::function<Image()> draw) {
    AddAsset(out, std::string("images\\logos\\") + name + ".png", w, h, note, std::move(draw));
  };
  add("logo_tolvarin", 640, 200, "game logo \"Tolvarin 3\"", [f] { return GameLogo(*f); });
  add("logo_qelt_engine", 480, 160, "engine logo \"qelt_engine\"", [f] { return EngineLogo(*f); });
  add("logo_quendry_games", 480, 160, "studio logo \"Quendry Games\"",
      [f] { return StudioLogo(*f); });
  add("logo_sound", 480, 160, "the sound card: a lyre, \"Best played with the sound on\"",
      [f] { return SoundCard(*f); });
  add("logo_motto", 560, 160, "the game's motto over an olive branch",
      [f] { return MottoCard(*f); });
}

}  // namespace artgen
