// The pictures of play on the field, all white so that the field's data tints them: the chain
// arrow (pointing right; the data turns it to each of the six directions), the glow of a blinking
// or appearing cell, a ring for things appearing, and three shards that every debris family
// shares.
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

constexpr int kCellW = 72, kCellH = 62;

// A chevron with a soft dark rim, 30 x 18, its tip at the right.
Image Arrow() {
  Image img(30, 18);
  const Shape head = Polygon({{3, 2}, {16, 2}, {28, 9}, {16, 16}, {3, 16}, {12, 9}});
  DropShadow(img, head, 0, 1.0f, 1.5f, WithAlpha(kBlack, 0.5f));
  Fill(img, head, Solid(kWhite));
  Stroke(img, head, 1.0f, Solid(WithAlpha(Rgb(0xB0B0B0), 0.9f)));
  return img;
}

// A hexagon of light fading towards its middle, the size of a cell.
Image CellGlow() {
  Image img(kCellW, kCellH);
  const Shape hex = Grow(FlatHexagon(kCellW / 2.0f, kCellH / 2.0f, float(kCellW)), -4.0f);
  Glow(img, Outline(hex, 3.0f), 4.0f, WithAlpha(kWhite, 0.8f));
  Fill(img, hex,
       Radial({kCellW / 2.0f, kCellH / 2.0f}, 30,
              {{0, WithAlpha(kWhite, 0.15f)}, {1, WithAlpha(kWhite, 0.65f)}}));
  return img;
}

Image Ring() {
  Image img(64, 64);
  const Shape ring = Outline(Circle(32, 32, 24), 4.0f);
  Glow(img, ring, 5.0f, WithAlpha(kWhite, 0.7f));
  Fill(img, ring, Solid(kWhite));
  return img;
}

// Three irregular splinters, 14 x 14.
Image Shard(int variant) {
  Image img(14, 14);
  static const Point kPoints[3][5] = {
      {{2, 4}, {9, 1}, {13, 6}, {8, 13}, {3, 10}},
      {{1, 7}, {6, 2}, {12, 3}, {11, 11}, {5, 12}},
      {{3, 2}, {12, 5}, {10, 9}, {6, 13}, {2, 8}},
  };
  const Point* p = kPoints[variant];
  const Shape s = Polygon({p[0], p[1], p[2], p[3], p[4]});
  Fill(img, s, Vertical(0, 14, kWhite, Rgb(0xC8C8C8)));
  Stroke(img, s, 0.8f, Solid(WithAlpha(Rgb(0x808080), 0.8f)));
  return img;
}

}  // namespace

void AddPlayAssets(std::vector<Asset>* out) {
  const auto add = [out](std::string name, int w, int h, std::string note,
                         std::function<Image()> draw) {
    AddAsset(out, "images\\field\\" + name + ".png", w, h, std::move(note), std::move(draw));
  };
  add("arrow", 30, 18, "chain arrow pointing right (white: turned and tinted by the data)", Arrow);
  add("glow", kCellW, kCellH, "glow of a blinking or appearing cell (white: tinted)", CellGlow);
  add("ring", 64, 64, "ring of something appearing on a cell (white: tinted)", Ring);
  for (int v = 1; v <= 3; ++v)
    add("shard_" + std::to_string(v), 14, 14,
        "debris shard " + std::to_string(v) + " (white: tinted by each debris family)",
        [v] { return Shard(v - 1); });
}

}  // namespace artgen
