// The level field's pictures: the cell floor with its stone layers, the chain and blast highlights,
// the border edge (white: the field tints it with the background's colour), coins, the time bonus,
// the teleports, and the two level backgrounds besides the calm sea.
//
// Cells are flat-topped hexagons 72 pixels wide and 62 high, 54 pixels apart in a row and 62 in a
// column: a floor drawn to the full picture meets its neighbours edge to edge.
#include <algorithm>
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

constexpr int kCellW = 72, kCellH = 62;
constexpr int kScreenW = 1024, kScreenH = 768;
constexpr float kPi = 3.14159265f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

Shape CellHexagon(float inset) {
  // A width of 72 gives a height of 62.35: the rows overlap by a third of a pixel, no seam.
  return Grow(FlatHexagon(kCellW / 2.0f, kCellH / 2.0f, float(kCellW)), -inset);
}

// The floor: a translucent dark hexagon with a faint light rim; each stone layer lays a bevelled
// slab on it, smaller and lighter per layer, so that players count the hits still needed.
Image Tile(int layers) {
  Image img(kCellW, kCellH);
  const Shape floor = CellHexagon(0.8f);
  Fill(img, floor, Solid(WithAlpha(Rgb(0x2A1C10), 0.34f)));
  Bevel(img, Grow(floor, -0.5f), 4.0f, WithAlpha(kWhite, 0.45f), WithAlpha(kBlack, 0.5f), 0.5f,
        true);
  Stroke(img, Grow(floor, -1.0f), 1.0f, Solid(WithAlpha(kCream, 0.25f)));
  for (int layer = 0; layer < layers; ++layer) {
    const Shape slab = CellHexagon(2.5f + 5.0f * layer);
    const Color stone = Mix(kStoneDark, kStone, 0.35f + 0.3f * layer);
    DropShadow(img, slab, 0, 1.5f, 1.5f, WithAlpha(kBlack, 0.4f));
    const std::uint32_t seed = 601 + layer;
    Fill(img, slab, [stone, seed](float x, float y) {
      const float n = Fbm(x / 9.0f, y / 9.0f, seed, 3);
      return Mix(Darken(stone, 0.18f), Lighten(stone, 0.15f), n);
    });
    Bevel(img, slab, 3.0f, WithAlpha(kWhite, 0.7f), WithAlpha(kInk, 0.7f), 0.6f);
    Stroke(img, slab, 1.0f, Solid(WithAlpha(kInk, 0.8f)));
  }
  return img;
}

// The chain highlight: a warm gold glow along the inside of the floor.
Image ChainHighlight() {
  Image img(kCellW, kCellH);
  const Shape ring = Outline(CellHexagon(3.5f), 3.0f);
  Glow(img, ring, 5.0f, WithAlpha(kGoldLight, 0.8f));
  Fill(img, ring, Solid(WithAlpha(kGoldLight, 0.95f)));
  Fill(img, CellHexagon(6.0f), Solid(WithAlpha(kGoldLight, 0.18f)));
  return img;
}

// The cells a bomb in the chain would clear: a red wash with a hot rim.
Image BlastHighlight() {
  Image img(kCellW, kCellH);
  Fill(img, CellHexagon(2.0f), Solid(WithAlpha(Rgb(0xE0402A), 0.35f)));
  const Shape ring = Outline(CellHexagon(3.0f), 2.5f);
  Glow(img, ring, 4.0f, WithAlpha(Rgb(0xFF8A3C), 0.7f));
  Fill(img, ring, Solid(WithAlpha(Rgb(0xFFB070), 0.95f)));
  return img;
}

// One side of the outline, 44 x 10 and white: laid along a cell's edge (36 pixels) with a little
// overlap at the corners. The variants differ in their wear, so that a long outline does not
// repeat.
constexpr int kBorderW = 44, kBorderH = 10;

Image BorderEdge(int variant) {
  Image img(kBorderW, kBorderH);
  for (int y = 0; y < kBorderH; ++y)
    for (int x = 0; x < kBorderW; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // Round ends, a solid core 4 pixels thick, a soft fringe.
      const float ends = Clamp01(std::min(px, kBorderW - px) / 3.0f);
      const float d = std::fabs(py - kBorderH / 2.0f);
      float a = Clamp01(3.2f - d) * ends;
      const float wear = Fbm(px / 5.0f, py / 3.0f, 700 + variant, 3);
      a *= 0.75f + 0.25f * Smoothstep(0.25f, 0.6f, wear);
      // A notch or two, placed by the variant.
      const float notch = variant == 1 ? 14.0f : variant == 2 ? 29.0f : 22.0f;
      if (variant != 3 || px > 30.0f)
        a *= 0.55f + 0.45f * Smoothstep(1.0f, 3.0f, std::fabs(px - notch));
      img.Blend(x, y, kWhite, Clamp01(a));
    }
  return img;
}

// A gold coin with a rim and an owl's eye in the middle; the bundle is three coins in a stack.
void DrawCoin(Image& img, float cx, float cy, float r) {
  const Shape disc = Circle(cx, cy, r);
  DropShadow(img, disc, 0, 1.5f, 1.5f, WithAlpha(kBlack, 0.45f));
  Fill(img, disc, Solid(kInk));
  const Shape face = Circle(cx, cy, r - 1.3f);
  Fill(img, face, GoldPaint(cy - r, cy + r, 0.1f));
  Bevel(img, face, 2.0f, kWhite, kGoldDark, 0.6f);
  const Shape inner = Circle(cx, cy, r * 0.62f);
  Stroke(img, inner, 1.2f, Solid(WithAlpha(kGoldDark, 0.9f)));
  Fill(img, Circle(cx, cy, r * 0.22f), Solid(WithAlpha(kGoldDark, 0.9f)));
}

Image Coin() {
  Image img(48, 48);
  DrawCoin(img, 24, 23, 17);
  return img;
}

Image CoinBundle() {
  Image img(56, 48);
  DrawCoin(img, 19, 29, 13);
  DrawCoin(img, 37, 29, 13);
  DrawCoin(img, 28, 17, 13);
  return img;
}

// The time bonus: an hourglass on a blue disc.
Image TimeBonus() {
  Image img(48, 48);
  const Shape disc = Circle(24, 24, 19);
  DropShadow(img, disc, 0, 1.5f, 1.5f, WithAlpha(kBlack, 0.45f));
  Fill(img, disc, Solid(kInk));
  const Shape face = Circle(24, 24, 17.7f);
  Fill(img, face, Radial({19, 17}, 24, {{0, kSeaLight}, {0.6f, kSea}, {1, kSeaDeep}}));
  Bevel(img, face, 2.0f, kWhite, kInk, 0.5f);
  const Shape glass =
      Union(Polygon({{15, 12}, {33, 12}, {24, 24}}), Polygon({{24, 24}, {33, 36}, {15, 36}}));
  Fill(img, Grow(glass, 1.2f), Solid(kInk));
  Fill(img, glass, Solid(kCream));
  Fill(img, Intersect(glass, Union(Rect(0, 17, 48, 24), Rect(0, 31, 48, 36))), Solid(kSand));
  Fill(img, RoundRect(13, 9.5f, 35, 12.5f, 1.0f), GoldPaint(9, 13));
  Fill(img, RoundRect(13, 35.5f, 35, 38.5f, 1.0f), GoldPaint(35, 39));
  return img;
}

// Teleports: a ring of stones around a swirl, coloured by the pair's number (an entrance and its
// exit share it). Closed: the swirl is dark and barred; open: it glows; an exit: the swirl is
// ringed the other way round, its dots facing out.
enum class Port { kClosed, kOpen, kExit };

Image Teleport(Port kind, int id) {
  static const std::uint32_t kColours[] = {0x3C8CE0, 0x4CC06A, 0xB65AE0};
  const Color c = Rgb(kColours[(id - 1) % 3]);
  Image img(56, 48);
  const float cx = 28, cy = 24;
  const Shape ring = Subtract(Circle(cx, cy, 20), Circle(cx, cy, 14));
  DropShadow(img, ring, 0, 1.5f, 1.5f, WithAlpha(kBlack, 0.45f));
  Fill(img, Grow(ring, 1.2f), Solid(kInk));
  Fill(img, ring, Vertical(cy - 20, cy + 20, Lighten(kStone, 0.2f), kStoneDark));
  Bevel(img, ring, 2.0f, kWhite, kInk, 0.5f);
  const Shape hole = Circle(cx, cy, 14);
  if (kind == Port::kClosed) {
    Fill(img, hole, Radial({cx, cy}, 14, {{0, Darken(c, 0.55f)}, {1, Darken(c, 0.8f)}}));
    for (float dx : {-6.0f, 0.0f, 6.0f})
      Fill(img, Intersect(hole, RoundRect(cx + dx - 1.6f, cy - 14, cx + dx + 1.6f, cy + 14, 1)),
           Solid(kStoneDark));
  } else {
    Fill(img, hole, Radial({cx, cy}, 14, {{0, kWhite}, {0.35f, Lighten(c, 0.4f)}, {1, c}}));
    Glow(img, Circle(cx, cy, 6), 6, WithAlpha(kWhite, 0.5f));
  }
  // The number of the pair as dots on the stones.
  const float turn = kind == Port::kExit ? kPi : 0.0f;
  for (int i = 0; i < id; ++i) {
    const float a = turn - kPi / 2 + (i - (id - 1) / 2.0f) * 0.5f;
    const Shape dot = Circle(cx + 17 * std::cos(a), cy + 17 * std::sin(a), 2.2f);
    Fill(img, Grow(dot, 0.8f), Solid(kInk));
    Fill(img, dot, Solid(Lighten(c, 0.3f)));
  }
  if (kind == Port::kExit) Stroke(img, Circle(cx, cy, 9), 1.5f, Solid(WithAlpha(kWhite, 0.8f)));
  return img;
}

// A green meadow under a summer sky, hills behind.
Image Meadow() {
  Image img(kScreenW, kScreenH);
  const float horizon = 330;
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      Color c = Gradient({{0.0f, Rgb(0x5FA8DA)}, {0.7f, Rgb(0xA8D6EE)}, {1.0f, Rgb(0xEDEBD2)}},
                         Clamp01(py / horizon));
      const float far = horizon - 60 - 45 * Fbm(px / 260.0f, 0.3f, 811, 3);
      if (py > far) c = Mix(Rgb(0x8FAF74), Rgb(0x7C9E60), Clamp01((py - far) / 80.0f));
      const float near = horizon + 10 - 70 * Fbm(px / 180.0f, 0.7f, 812, 3);
      if (py > near) {
        const float t = Clamp01((py - near) / (kScreenH - near));
        c = Gradient({{0.0f, kOliveLight}, {0.4f, kOlive}, {1.0f, kOliveDark}}, t);
        const float grass = Fbm(px / 6.0f, py / 18.0f, 813, 3);
        c = Mix(c, Lighten(c, 0.2f), Smoothstep(0.55f, 0.8f, grass) * 0.6f);
        // Flowers: sparse dots of cream and red.
        const float f = Hash01(std::uint32_t(px / 5), std::uint32_t(py / 5), 814);
        if (f > 0.985f) c = Mix(c, f > 0.993f ? kTerracotta : kCream, 0.8f * t);
      }
      img.Blend(x, y, c, 1.0f);
    }
  DrawPuff(img, 240, 110, 36, 821, 5, 130, 0.6f, 0.85f);
  DrawPuff(img, 290, 100, 44, 822, 5, 130, 0.6f, 0.85f);
  DrawPuff(img, 760, 150, 30, 823, 5, 170, 0.6f, 0.8f);
  DrawPuff(img, 800, 142, 38, 824, 5, 170, 0.6f, 0.8f);
  return img;
}

// A temple's columns on a marble terrace at dusk.
Image Temple() {
  Image img(kScreenW, kScreenH);
  const float floor_y = 560;
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) {
      const float py = y + 0.5f;
      Color c =
          py < floor_y
              ? Gradient({{0.0f, Rgb(0x2E3B6A)}, {0.55f, Rgb(0x8A6A8E)}, {1.0f, Rgb(0xF0B27A)}},
                         py / floor_y)
              : Mix(kMarbleShade, Darken(kMarbleShade, 0.35f),
                    (py - floor_y) / (kScreenH - floor_y));
      img.Blend(x, y, c, 1.0f);
    }
  const Paint marble = MarblePaint(831);
  // Steps, then the columns, then the architrave over them.
  for (int s = 0; s < 3; ++s)
    Fill(img,
         Rect(40 - 14.0f * s, floor_y - 30 + 12.0f * s, 984 + 14.0f * s, floor_y - 18 + 12.0f * s),
         marble);
  for (int i = 0; i < 8; ++i) {
    const float cx = 110 + i * 115.0f;
    const Shape shaft = Rect(cx - 24, 150, cx + 24, floor_y - 30);
    Fill(img, shaft, marble);
    for (float dx = -16; dx <= 16; dx += 8)
      Fill(img, Rect(cx + dx - 1, 150, cx + dx + 1, floor_y - 30),
           Solid(WithAlpha(kStoneDark, 0.35f)));
    Fill(img, Rect(cx - 24, 150, cx - 10, floor_y - 30), Solid(WithAlpha(kBlack, 0.12f)));
    Fill(img, Rect(cx - 32, 136, cx + 32, 152), marble);
    Fill(img, Rect(cx - 32, floor_y - 42, cx + 32, floor_y - 30), marble);
  }
  Fill(img, Rect(30, 96, 994, 138), marble);
  Fill(img, Polygon({{20, 96}, {512, 20}, {1004, 96}}), marble);
  Stroke(img, Polygon({{20, 96}, {512, 20}, {1004, 96}}), 2.0f, Solid(WithAlpha(kStoneDark, 0.6f)));
  Fill(img, GreekKey(40, 984, 112, 16), Solid(WithAlpha(kGoldDark, 0.8f)));
  return img;
}

}  // namespace

void AddFieldAssets(std::vector<Asset>* out) {
  const auto add = [out](std::string name, int w, int h, std::string note,
                         std::function<Image()> draw, bool dither = false) {
    AddAsset(out, "images\\field\\" + name + ".png", w, h, std::move(note), std::move(draw),
             dither);
  };
  for (int layers = 0; layers <= 3; ++layers)
    add("tile_" + std::to_string(layers), kCellW, kCellH,
        layers == 0 ? std::string("cell floor (flat-topped hexagon, translucent)")
                    : "cell floor under " + std::to_string(layers) + " stone layer" +
                          (layers > 1 ? "s" : ""),
        [layers] { return Tile(layers); });
  add("selected", kCellW, kCellH, "chain highlight over a cell's floor", ChainHighlight);
  add("blast", kCellW, kCellH, "cells a bomb in the chain would clear", BlastHighlight);
  for (int v = 1; v <= 3; ++v)
    add("border_" + std::to_string(v), kBorderW, kBorderH,
        "field outline, one cell side, variant " + std::to_string(v) +
            " (white: tinted by the background)",
        [v] { return BorderEdge(v); });
  add("coin", 48, 48, "coin", Coin);
  add("coin_bundle", 56, 48, "bundle of coins", CoinBundle);
  add("time", 48, 48, "time bonus", TimeBonus);
  for (int id = 1; id <= 3; ++id) {
    const std::string n = std::to_string(id);
    add("port_closed_" + n, 56, 48, "teleport entrance " + n + ", closed",
        [id] { return Teleport(Port::kClosed, id); });
    add("port_open_" + n, 56, 48, "teleport entrance " + n + ", open",
        [id] { return Teleport(Port::kOpen, id); });
    add("port_exit_" + n, 56, 48, "teleport exit " + n, [id] { return Teleport(Port::kExit, id); });
  }

  Asset meadow;
  meadow.file = "images\\backgrounds\\bg_meadow.png";
  meadow.width = kScreenW;
  meadow.height = kScreenH;
  meadow.note = "level background: a meadow under a summer sky";
  meadow.draw = Meadow;
  meadow.dither = true;
  out->push_back(std::move(meadow));

  Asset temple;
  temple.file = "images\\backgrounds\\bg_temple.png";
  temple.width = kScreenW;
  temple.height = kScreenH;
  temple.note = "level background: a temple's columns at dusk";
  temple.draw = Temple;
  temple.dither = true;
  out->push_back(std::move(temple));
}

}  // namespace artgen
