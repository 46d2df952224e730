// The field's blockers and pickups: stones, gems, the chest, keys and doors in three colours,
// monoliths by size, locks by count, and the flying coin.
//
// Each picture depends only on its own arguments (colours and seeds are fixed per variant), so
// the same build writes the same bytes.
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

constexpr float kPi = 3.14159265f;

// A rounded grey boulder; the variants differ in shape and speckle.
Image Stone(int variant) {
  Image img(56, 52);
  std::vector<Point> points;
  for (int i = 0; i < 9; ++i) {
    const float a = i * 2 * kPi / 9 + 0.3f * variant;
    const float r = 19 + 4 * Hash01(std::uint32_t(i), std::uint32_t(variant), 911);
    points.push_back({28 + r * std::cos(a), 27 + 0.85f * r * std::sin(a)});
  }
  const Shape rock = Grow(Polygon(points), 1.5f);
  DropShadow(img, rock, 0, 2.0f, 2.0f, WithAlpha(kBlack, 0.5f));
  const std::uint32_t seed = 920 + variant;
  Fill(img, rock, [seed](float x, float y) {
    const float n = Fbm(x / 7.0f, y / 7.0f, seed, 3);
    return Mix(kStoneDark, Lighten(kStone, 0.1f), 0.3f + 0.6f * n);
  });
  Bevel(img, rock, 4.0f, WithAlpha(kWhite, 0.6f), WithAlpha(kInk, 0.7f), 0.6f);
  Stroke(img, rock, 1.2f, Solid(kInk));
  return img;
}

const Color kGemColours[10] = {Rgb(0xE0344A), Rgb(0x2F7FE0), Rgb(0x2FB860), Rgb(0xF0C020),
                               Rgb(0xA050D8), Rgb(0xF07A20), Rgb(0x30C8D0), Rgb(0xF0F0F0),
                               Rgb(0xE060A8), Rgb(0x80D040)};

// A cut gem: an octagon with a table facet and a sparkle.
Image Gem(int n) {
  Image img(48, 48);
  const Color c = kGemColours[n % 10];
  const Shape body = RegularPolygon(24, 24, 18, 8, kPi / 8);
  DropShadow(img, body, 0, 1.5f, 1.5f, WithAlpha(kBlack, 0.45f));
  Fill(img, body, Radial({19, 17}, 26, {{0, Lighten(c, 0.45f)}, {0.6f, c}, {1, Darken(c, 0.4f)}}));
  Fill(img, RegularPolygon(24, 24, 9, 8, kPi / 8), Solid(WithAlpha(Lighten(c, 0.3f), 0.8f)));
  Stroke(img, body, 1.2f, Solid(Darken(c, 0.6f)));
  Fill(img, Star(17, 16, 4, 5, 1.2f, 0), Solid(WithAlpha(kWhite, 0.9f)));
  return img;
}

// A wooden chest with gold bands and a lock plate.
Image Chest() {
  Image img(56, 48);
  const Shape box = RoundRect(7, 14, 49, 42, 3);
  DropShadow(img, box, 0, 2.0f, 2.0f, WithAlpha(kBlack, 0.5f));
  Fill(img, box, Vertical(14, 42, Rgb(0x9A5A2A), Rgb(0x5E3416)));
  Fill(img, RoundRect(7, 10, 49, 22, 5), Vertical(10, 22, Rgb(0xB06A34), Rgb(0x7A4420)));
  Fill(img, Rect(7, 21, 49, 24), GoldPaint(21, 24));
  Fill(img, Rect(14, 10, 17, 42), GoldPaint(10, 42));
  Fill(img, Rect(39, 10, 42, 42), GoldPaint(10, 42));
  Fill(img, RoundRect(24, 19, 32, 29, 1.5f), GoldPaint(19, 29));
  Fill(img, Circle(28, 24, 1.6f), Solid(kInk));
  Stroke(img, Union(box, RoundRect(7, 10, 49, 22, 5)), 1.2f, Solid(kInk));
  return img;
}

const Color kKeyColours[3] = {Rgb(0xE0B030), Rgb(0xC8CCD8), Rgb(0xD06040)};

// A key in its colour: a ring, a shaft and two teeth.
Image Key(int n) {
  Image img(48, 48);
  const Color c = kKeyColours[(n - 1) % 3];
  const Shape key =
      Union({Subtract(Circle(15, 24, 9), Circle(15, 24, 4.5f)), Rect(22, 22, 42, 26.5f),
             Rect(33, 26, 36.5f, 33), Rect(38.5f, 26, 42, 31)});
  DropShadow(img, key, 0, 1.5f, 1.5f, WithAlpha(kBlack, 0.5f));
  Fill(img, key, Vertical(14, 34, Lighten(c, 0.35f), Darken(c, 0.3f)));
  Stroke(img, key, 1.1f, Solid(kInk));
  return img;
}

// A door of the key's colour: planks under an arch with a keyhole.
Image Door(int n) {
  Image img(64, 62);
  const Color c = kKeyColours[(n - 1) % 3];
  const Shape door = Union(Rect(14, 22, 50, 56), Circle(32, 22, 18));
  const Shape leaf = Intersect(door, Rect(0, 0, 64, 56));
  Fill(img, leaf, Vertical(4, 56, Rgb(0x8A5226), Rgb(0x552E12)));
  for (float x = 22; x < 50; x += 9) Fill(img, Rect(x, 4, x + 1, 56), Solid(WithAlpha(kInk, 0.5f)));
  Stroke(img, leaf, 3.0f, Solid(c));
  Fill(img, Union(Circle(32, 34, 3.5f), Polygon({{30, 35}, {34, 35}, {35.5f, 44}, {28.5f, 44}})),
       Solid(kInk));
  return img;
}

// A block of marble that fills the cell; bigger for more steps left. The hidden element shows as
// a faint shape inside (key 0 none).
Image Monolith(int size, bool mega) {
  Image img(72, 62);
  const float inset = 9.0f - 3.0f * size;
  const Shape block = Grow(FlatHexagon(36, 31, 72), -inset);
  DropShadow(img, block, 0, 2.0f, 2.0f, WithAlpha(kBlack, 0.5f));
  Fill(img, block, MarblePaint(940 + size));
  Bevel(img, block, 4.0f, WithAlpha(kWhite, 0.7f), WithAlpha(kInk, 0.6f), 0.6f);
  Stroke(img, block, 1.2f, Solid(kInk));
  for (int s = 0; s < size; ++s)
    Fill(img, Polyline({{20.0f + 10 * s, 18}, {26.0f + 10 * s, 30}, {22.0f + 10 * s, 44}}, 0.6f),
         Solid(WithAlpha(kStoneDark, 0.8f)));
  if (mega) {
    const Shape shell = Outline(Grow(block, -3), 4);
    Fill(img, shell, GoldPaint(8, 54));
  }
  return img;
}

// Padlocks, one per lock left, overlapping from the middle; the selected ones glow.
Image Locks(int count, bool selected) {
  Image img(64, 56);
  for (int i = 0; i < count; ++i) {
    const float cx = 32 + (i - (count - 1) / 2.0f) * 8, cy = 32;
    const Shape shackle = Subtract(RoundRect(cx - 8, cy - 18, cx + 8, cy + 2, 8),
                                   RoundRect(cx - 4.5f, cy - 14.5f, cx + 4.5f, cy + 2, 5));
    const Shape body = RoundRect(cx - 11, cy - 6, cx + 11, cy + 12, 3);
    if (selected) Glow(img, Union(shackle, body), 4.0f, WithAlpha(kGoldLight, 0.8f));
    Fill(img, shackle, Solid(kStoneDark));
    DropShadow(img, body, 0, 1.5f, 1.5f, WithAlpha(kBlack, 0.5f));
    Fill(img, body, GoldPaint(cy - 6, cy + 12));
    Fill(img, Circle(cx, cy + 3, 2.2f), Solid(kInk));
    Stroke(img, body, 1.0f, Solid(kInk));
  }
  return img;
}

// The coin on its way onto the field, turned a little and with a bright trail up and to the left.
Image FlyingCoin() {
  Image img(40, 40);
  Glow(img, Capsule({8, 8}, {22, 22}, 4), 5.0f, WithAlpha(kGoldLight, 0.6f));
  const Shape disc = Ellipse(24, 24, 12, 10);
  Fill(img, disc, Radial({20, 20}, 14, {{0, kGoldLight}, {0.7f, kGold}, {1, kGoldDark}}));
  Stroke(img, disc, 1.0f, Solid(kInk));
  return img;
}

// The flash of a coin landing.
Image CoinLanding() {
  Image img(64, 64);
  Glow(img, Circle(32, 32, 10), 14.0f, WithAlpha(kGoldLight, 0.7f));
  Fill(img, Star(32, 32, 8, 22, 6, 0), Solid(WithAlpha(kGoldLight, 0.85f)));
  return img;
}

}  // namespace

void AddPickupAssets(std::vector<Asset>* out) {
  const auto add = [out](std::string name, int w, int h, std::string note,
                         std::function<Image()> draw) {
    AddAsset(out, "images\\field\\" + name + ".png", w, h, std::move(note), std::move(draw));
  };
  for (int v = 0; v < 5; ++v)
    add("stone_" + std::to_string(v), 56, 52, "stone, look " + std::to_string(v),
        [v] { return Stone(v); });
  for (int n = 0; n < 10; ++n)
    add("gem_" + std::to_string(n), 48, 48, "gem " + std::to_string(n), [n] { return Gem(n); });
  add("chest", 56, 48, "chest", Chest);
  for (int n = 1; n <= 3; ++n) {
    const std::string s = std::to_string(n);
    add("key_" + s, 48, 48, "key " + s, [n] { return Key(n); });
    add("door_" + s, 64, 62, "door of key " + s, [n] { return Door(n); });
  }
  for (int size = 0; size <= 2; ++size)
    add("monolith_" + std::to_string(size), 72, 62,
        "monolith, " + std::to_string(size + 1) + " step" + (size ? "s" : "") + " left",
        [size] { return Monolith(size, false); });
  add("monolith_mega", 72, 62, "monolith in its mega shell", [] { return Monolith(0, true); });
  for (int count = 1; count <= 5; ++count) {
    const std::string s = std::to_string(count);
    add("lock_" + s, 64, 56, s + " lock" + (count > 1 ? "s" : ""),
        [count] { return Locks(count, false); });
    add("lock_select_" + s, 64, 56, s + " lock" + (count > 1 ? "s" : "") + ", selected",
        [count] { return Locks(count, true); });
  }
  add("coin_fly", 40, 40, "coin flying onto the field", FlyingCoin);
  add("coin_land", 64, 64, "flash of a coin landing", CoinLanding);
}

}  // namespace artgen
