// The map HUD's building shop and the trophy popup: a build slot's frame, shadow, hover light,
// the no-gold and done covers, the done mark and its sparkle (a strip of frames), the hover card,
// the round variant button with its plates, and the twelve trophy medallions of the popup.
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

// Paints the small pictures of the shop and the trophy popup in code and registers them as assets.
// Pictures that share a size are built on the same outline, so a slot's frame, shadow and light
// line up when laid over one another, as do a plate and its light. Within a picture the order of
// fills matters, since later ones cover earlier ones: shadow or ink rim first, then gold, then the
// inset face, then the mark. AddShopAssets passes the drawing functions on as callables, wrapped
// in lambdas where they need arguments.
constexpr float kPi = 3.14159265f;

// Shared by the frame, shadow and light, so a change here moves all three together. A 92 x 90 slot
// gets a body from (4, 3) to (88, 84); the margin leaves room for the 1.5 px ink rim and the soft
// edges.
Shape SlotBody(int w, int h) { return RoundRect(4, 3, w - 4.0f, h - 6.0f, 12); }

Image SlotBack(int w, int h) {
  Image img(w, h);
  const Shape body = SlotBody(w, h);
  Fill(img, Grow(body, 1.5f), Solid(kInk));
  Fill(img, body, GoldPaint(body.bounds.y0, body.bounds.y1));
  const Shape well = Grow(body, -5);
  Fill(img, well, Vertical(well.bounds.y0, well.bounds.y1, Rgb(0x5A3E26), Rgb(0x7E5A38)));
  Bevel(img, well, 3.0f, kWhite, kBlack, 0.35f, true);
  return img;
}

Image SlotShadow(int w, int h) {
  Image img(w, h);
  // Shrunk by 2 px before softening, so that the blur starts inside the body's edge and has more
  // room before the picture's border.
  SoftFill(img, Grow(SlotBody(w, h), -2), Solid(WithAlpha(kBlack, 0.5f)), 3.0f);
  return img;
}

Image SlotLight(int w, int h) {
  Image img(w, h);
  const Shape body = SlotBody(w, h);
  // Only the outline is lit, which leaves the slot's middle clear when this is laid over the
  // frame. The glow goes first so that the cream line stays crisp on top.
  Glow(img, Outline(body, 2.0f), 3.0f, WithAlpha(kGoldLight, 0.9f));
  Fill(img, Outline(body, 2.0f), Solid(WithAlpha(kCream, 0.9f)));
  return img;
}

Image Veil(int w, int h, const Color& c) {
  Image img(w, h);
  Fill(img, RoundRect(2, 2, w - 2.0f, h - 2.0f, 9), Solid(c));
  return img;
}

Shape Tick(float cx, float cy, float s) {
  // The points scale with s around the centre: for (22, 21) and s = 10 they are (12, 21), (19, 28)
  // and (32, 13), with y growing downwards.
  return Polyline({{cx - s, cy}, {cx - s * 0.3f, cy + s * 0.7f}, {cx + s, cy - s * 0.8f}},
                  s * 0.22f);
}

Image DoneMark() {
  Image img(44, 44);
  const Shape disc = Circle(22, 21, 17);
  DropShadow(img, disc, 0, 2, 2, WithAlpha(kBlack, 0.45f));
  Fill(img, Grow(disc, 1.5f), Solid(kInk));
  // The gradient's ends are the disc's top and bottom, 21 - 17 = 4 and 21 + 17 = 38; move them if
  // the disc changes.
  Fill(img, disc, Vertical(4, 38, kOliveLight, kOliveDark));
  Fill(img, Tick(22, 21, 10), Solid(kCream));
  return img;
}

// Four frames side by side: a star that grows, shines and shrinks.
Image Sparkle() {
  Image img(128, 32);
  const float sizes[4] = {5, 10, 14, 8};
  for (int f = 0; f < 4; ++f) {
    // Frame f is centred in its own 32 px cell, at x = 16, 48, 80 and 112. The quarter-turn of kPi
    // / 4 puts the star's points on the diagonals, so even the largest, of radius 14, reaches only
    // about 10 px sideways and leaves some 6 px for its glow before the next cell.
    const float cx = 16.0f + 32.0f * static_cast<float>(f);
    const Shape star = Star(cx, 16, 4, sizes[f], sizes[f] * 0.3f, kPi / 4);
    Glow(img, star, 3.0f, WithAlpha(kGoldLight, 0.8f));
    Fill(img, star, Solid(kCream));
  }
  return img;
}

Image Card() {
  Image img(240, 128);
  const Shape outer = RoundRect(3, 2, 237, 123, 14);
  DropShadow(img, outer, 0, 2.5f, 3, WithAlpha(kBlack, 0.45f));
  DrawMarblePanel(img, outer, 4.0f, 57);
  return img;
}

Image CoinIcon() {
  Image img(24, 24);
  const Shape coin = Circle(12, 12, 9);
  Fill(img, Grow(coin, 1.2f), Solid(kInk));
  Fill(img, coin, GoldPaint(3, 21, 0.15f));
  Stroke(img, Grow(coin, -3.0f), 1.0f, Solid(WithAlpha(kGoldDark, 0.8f)));
  return img;
}

// The variant button: a round plate in a gold rim; the no-gold plate is dark.
Image Plate(bool noGold) {
  Image img(104, 104);
  const Shape body = Circle(52, 50, 46);
  Fill(img, Grow(body, 1.5f), Solid(kInk));
  Fill(img, body, GoldPaint(4, 96));
  // The face has radius 46 - 5 = 41 and spans y 9 to 91, which both gradients below repeat as
  // fixed numbers.
  const Shape face = Grow(body, -5);
  if (noGold)
    Fill(img, face, Vertical(9, 91, Rgb(0x4A4040), Rgb(0x2E2626)));
  else
    Fill(img, face, Vertical(9, 91, kSky, kSeaLight));
  Bevel(img, face, 3.0f, kWhite, kBlack, 0.3f, true);
  return img;
}

Image PlateShadow() {
  Image img(104, 104);
  // Centred 2 px lower than the plate and 2 px smaller in radius, so the shadow leans downwards.
  SoftFill(img, Circle(52, 52, 44), Solid(WithAlpha(kBlack, 0.5f)), 4.0f);
  return img;
}

Image PlateLight() {
  Image img(104, 104);
  const Shape ring = Outline(Circle(52, 50, 46), 2.5f);
  Glow(img, ring, 3.0f, WithAlpha(kGoldLight, 0.9f));
  Fill(img, ring, Solid(kCream));
  return img;
}

// A trophy's medallion: a gold disc with an emblem of n points in the trophy's colour.
Image Medallion(int n, const Color& colour) {
  Image img(72, 72);
  const Shape disc = Circle(36, 35, 31);
  DropShadow(img, disc, 0, 2, 2, WithAlpha(kBlack, 0.45f));
  Fill(img, Grow(disc, 1.5f), Solid(kInk));
  Fill(img, disc, GoldPaint(4, 66, 0.1f));
  const Shape face = Grow(disc, -5);
  // The colour is forced opaque and fades into ink at the bottom; for kInk itself the face is
  // therefore a flat dark.
  Fill(img, face, Vertical(9, 61, WithAlpha(colour, 1.0f), kInk));
  // The angle -kPi / 2 turns the first point straight up. The radii stay 19 and 8 for any n, so
  // the inked star (20.2) fits the face's radius of 26.
  const Shape emblem = Star(36, 35, n, 19, 8, -kPi / 2);
  Fill(img, Grow(emblem, 1.2f), Solid(kInk));
  Fill(img, emblem, GoldPaint(16, 54, 0.3f));
  return img;
}

// Takes the whole path, because the pictures go to two folders. The width and height restate the
// size of the image that draw returns, so change both together.
void Add(std::vector<Asset>* out, const std::string& file, int w, int h, std::string note,
         std::function<Image()> draw) {
  AddAsset(out, file, w, h, std::move(note), std::move(draw));
}

}  // namespace

void AddShopAssets(std::vector<Asset>* out) {
  const std::string hud = "images\\hud\\";
  Add(out, hud + "shop_slot_back.png", 92, 90, "map shop: a build slot's frame",
      [] { return SlotBack(92, 90); });
  Add(out, hud + "shop_slot_shadow.png", 92, 90, "map shop: a build slot's shadow",
      [] { return SlotShadow(92, 90); });
  Add(out, hud + "shop_slot_light.png", 92, 90, "map shop: a hovered slot's light",
      [] { return SlotLight(92, 90); });
  Add(out, hud + "shop_slot_nogold.png", 84, 80, "map shop: the cover of a slot out of reach",
      [] { return Veil(84, 80, Rgb(0x1A1008, 0.6f)); });
  Add(out, hud + "shop_slot_done_cover.png", 84, 80, "map shop: the cover of a standing building",
      [] { return Veil(84, 80, Rgb(0xFFF4DC, 0.35f)); });
  Add(out, hud + "shop_slot_done.png", 44, 44, "map shop: the done mark", DoneMark);
  Add(out, hud + "shop_sparkle.png", 128, 32, "map shop: the done mark's sparkle, four frames",
      Sparkle);
  Add(out, hud + "shop_card.png", 240, 128, "map shop: the card over a hovered slot", Card);
  Add(out, hud + "shop_coin.png", 24, 24, "map shop: the coin beside a price", CoinIcon);
  Add(out, hud + "shop_plate.png", 104, 104, "map shop: a variant button's plate",
      [] { return Plate(false); });
  Add(out, hud + "shop_plate_nogold.png", 104, 104, "map shop: a variant out of reach",
      [] { return Plate(true); });
  Add(out, hud + "shop_plate_shadow.png", 104, 104, "map shop: a variant button's shadow",
      PlateShadow);
  Add(out, hud + "shop_plate_light.png", 104, 104, "map shop: a hovered variant button's light",
      PlateLight);
  const Color colours[12] = {kStoneDark, kSea,      kSandDark, kTerracotta, kGold, kOlive,
                             kSeaDeep,   kGoldDark, kSky,      kOliveDark,  kInk,  kTerracottaDark};
  for (int i = 0; i < 12; ++i) {
    const Color c = colours[i];
    // Points run from 3 to 8 and then repeat, so trophies i and i + 6 share a star and differ by
    // colour alone. File names count from 1 but notes from 0: i = 7 gives info_8.png, "trophy 7",
    // 4 points on kGoldDark. The lambda copies both values, as the colour table is gone once this
    // function returns.
    const int points = 3 + i % 6;
    Add(out, "images\\trophies\\info_" + std::to_string(i + 1) + ".png", 72, 72,
        "trophy popup: the medallion of trophy " + std::to_string(i),
        [c, points] { return Medallion(points, c); });
  }
}

}  // namespace artgen
