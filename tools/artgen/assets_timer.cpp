// The level's timer panel: a marble plaque with the glass tube whose coloured fill sinks as the
// time runs out, the fill's pictures (timed blue, untimed green, the red warning), the shutter that
// hides the fill pushed below the tube, the glass, the fill's surface, the bubbles, the rank
// medals, the covers around the counters for each mode, and the pictures that fly to the panel
// (the tile's gold, the phoenix feather, the laurel of a castle level, the time gain's flash).
//
// The tube's window sits at (38, 58) to (82, 362) of the 140 x 680 plaque; the fill is 40 x 300
// and stands at (40, 60) when full. The shutter is the plaque's part below the tube.
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

constexpr int kW = 140;
constexpr int kH = 680;
constexpr float kTubeX0 = 38, kTubeY0 = 58, kTubeX1 = 82, kTubeY1 = 362;
constexpr int kShutterY = 362;

Shape Tube() { return RoundRect(kTubeX0, kTubeY0, kTubeX1, kTubeY1, 8); }

// The plaque with the tube cut out, whole or from the shutter's line down.
Image Back(bool untimed, int from_y) {
  Image full(kW, kH);
  const Shape outer = RoundRect(4, 4, kW - 4.0f, kH - 6.0f, 16);
  DropShadow(full, outer, 0, 3, 4, WithAlpha(kBlack, 0.45f));
  DrawMarblePanel(full, outer, 6.0f, untimed ? 71u : 70u);
  // The tube's gold collar.
  const Shape collar = Grow(Tube(), 4);
  Fill(full, collar, GoldPaint(kTubeY0 - 4, kTubeY1 + 4));
  Bevel(full, collar, 2, kWhite, kInk, 0.3f, false);
  Erase(full, Tube(), 1.0f);
  // The counters' recesses under the tube.
  for (const float y : {426.0f, 482.0f}) {
    const Shape slot = RoundRect(16, y, kW - 16.0f, y + 40, 10);
    Fill(full, slot, Vertical(y, y + 40, Darken(kMarbleShade, 0.25f), kMarbleShade));
    Bevel(full, slot, 2, kInk, kWhite, 0.35f, true);
  }
  if (from_y == 0) return full;
  Image part(kW, kH - from_y);
  for (int y = 0; y < part.height(); ++y)
    for (int x = 0; x < kW; ++x) {
      const Color c = full.At(x, y + from_y);
      part.Blend(x, y, c, 1.0f);
    }
  return part;
}

Image TubeBack() {
  Image img(44, 304);
  Fill(img, RoundRect(0, 0, 44, 304, 8), Vertical(0, 304, Rgb(0x1E2A33), Rgb(0x33434F)));
  return img;
}

Image FillPicture(const Color& top, const Color& bottom) {
  Image img(40, 300);
  Fill(img, Rect(0, 0, 40, 300), Vertical(0, 300, top, bottom));
  // A lighter band down the left, as liquid behind curved glass.
  Fill(img, Rect(5, 0, 11, 300), Solid(WithAlpha(kWhite, 0.22f)), 1.0f);
  return img;
}

Image Glass(bool front) {
  Image img(44, 304);
  if (front) {
    Fill(img, RoundRect(7, 8, 12, 296, 2.5f), Solid(WithAlpha(kWhite, 0.35f)));
  } else {
    Stroke(img, RoundRect(1, 1, 43, 303, 8), 2, Solid(WithAlpha(kWhite, 0.25f)));
  }
  return img;
}

Image FillSurface() {
  Image img(40, 8);
  Fill(img, Ellipse(20, 4, 19, 3), Solid(WithAlpha(kWhite, 0.55f)));
  return img;
}

Image SurfaceGleam() {
  Image img(8, 4);
  Fill(img, Ellipse(4, 2, 3.5f, 1.6f), Solid(WithAlpha(kWhite, 0.8f)));
  return img;
}

Image Bubble() {
  Image img(8, 8);
  Stroke(img, Circle(4, 4, 2.8f), 1.2f, Solid(WithAlpha(kWhite, 0.85f)));
  Fill(img, Circle(3.2f, 3.2f, 0.9f), Solid(kWhite));
  return img;
}

// A round medal: laurel-gold for the ranks, stone for none, sand with an hourglass for no time.
Image Medal(int rank) {
  Image img(48, 48);
  const Shape disc = Circle(24, 24, 20);
  DropShadow(img, disc, 0, 2, 2, WithAlpha(kBlack, 0.4f));
  if (rank == 0) {
    Fill(img, disc, Vertical(4, 44, kStone, kStoneDark));
  } else if (rank < 0) {
    Fill(img, disc, Vertical(4, 44, kSand, kSandDark));
    const Shape glass =
        Union(Polygon({{16, 12}, {32, 12}, {24, 24}}), Polygon({{24, 24}, {32, 36}, {16, 36}}));
    Fill(img, glass, Solid(kInk));
  } else {
    Fill(img, disc, GoldPaint(4, 44, rank == 1 ? 0.2f : 0.0f));
    for (int i = 0; i < rank; ++i) {
      const float x = 24 + (i - (rank - 1) * 0.5f) * 11;
      Fill(img, Star(x, 24, 5, 7, 3, -1.5708f), Solid(kCream));
    }
  }
  Bevel(img, disc, 2, kWhite, kInk, 0.35f, false);
  return img;
}

// The frame around the counters, with the icons of what each mode counts.
Image Cover(int kind) {
  Image img(kW, 112);
  const Shape frame = Outline(RoundRect(10, 4, kW - 10.0f, 108, 14), 4);
  Fill(img, frame, GoldPaint(4, 108));
  const auto coin = [&img](float cx, float cy) {
    Fill(img, Circle(cx, cy, 9), GoldPaint(cy - 9, cy + 9, 0.1f));
    Stroke(img, Circle(cx, cy, 6), 1.2f, Solid(kGoldDark));
  };
  switch (kind) {
    case 0:  // classic: score star above, gold coin below
      Fill(img, Star(28, 32, 5, 10, 4, -1.5708f), Solid(kGold));
      coin(28, 88);
      break;
    case 1:  // puzzle: a hexagon of turns
      Fill(img, FlatHexagon(28, 32, 22), Solid(kSeaLight));
      coin(28, 88);
      break;
    case 2:  // crash: a shard
      Fill(img, Polygon({{20, 24}, {36, 20}, {32, 42}}), Solid(kStoneDark));
      Fill(img, Polygon({{20, 80}, {36, 76}, {32, 98}}), Solid(kStoneDark));
      break;
    default:  // coins of the hero mode
      coin(28, 60);
      coin(34, 54);
      break;
  }
  return img;
}

Image Phoenix() {
  Image img(40, 40);
  const Shape feather = Rotate(Ellipse(20, 20, 7, 17), 20, 20, 0.6f);
  Fill(img, feather,
       Linear({10, 36}, {30, 4}, {{0, kTerracottaDark}, {0.5f, kTerracotta}, {1, kGoldLight}}));
  Stroke(img, Capsule({13, 31}, {27, 9}, 0.6f), 0.8f, Solid(kInk));
  return img;
}

Image Laurel() {
  Image img(44, 44);
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 5; ++i) {
      const float a = 0.5f + i * 0.5f;
      const float cx = 22 + side * std::sin(a) * 14;
      const float cy = 24 + std::cos(a) * 14;
      Fill(img, Rotate(Ellipse(cx, cy, 3, 6), cx, cy, side * a), Solid(kOlive));
    }
  Fill(img, Circle(22, 22, 6), GoldPaint(16, 28));
  return img;
}

Image TimeFlash() {
  Image img(64, 64);
  Fill(img, Circle(32, 32, 30),
       Radial({32, 32}, 30, {{0, WithAlpha(kSeaLight, 0.9f)}, {1, WithAlpha(kSeaLight, 0.0f)}}));
  Fill(img, Rect(29, 18, 35, 46), Solid(kWhite));
  Fill(img, Rect(18, 29, 46, 35), Solid(kWhite));
  return img;
}

Image WarningLight() {
  Image img(80, 340);
  Fill(img, RoundRect(0, 0, 80, 340, 30),
       Radial({40, 170}, 170,
              {{0, WithAlpha(kTerracotta, 0.7f)}, {1, WithAlpha(kTerracotta, 0.0f)}}));
  return img;
}

}  // namespace

void AddTimerAssets(std::vector<Asset>* out) {
  const auto add = [out](std::string name, int w, int h, std::string note,
                         std::function<Image()> draw) {
    AddAsset(out, "images\\hud\\timer_" + name + ".png", w, h, std::move(note), std::move(draw),
             true);
  };
  add("back", kW, kH, "the timer plaque, the tube cut out", [] { return Back(false, 0); });
  add("back_notime", kW, kH, "the untimed plaque", [] { return Back(true, 0); });
  add("shutter", kW, kH - kShutterY, "the plaque below the tube, over the sunk fill",
      [] { return Back(false, kShutterY); });
  add("shutter_notime", kW, kH - kShutterY, "the untimed plaque below the tube",
      [] { return Back(true, kShutterY); });
  add("tube", 44, 304, "inside of the tube", TubeBack);
  add("fill", 40, 300, "the time fill", [] { return FillPicture(kSeaLight, kSeaDeep); });
  add("fill_notime", 40, 300, "the untimed level's fill",
      [] { return FillPicture(kOliveLight, kOliveDark); });
  add("fill_warning", 40, 300, "the fill when time runs low",
      [] { return FillPicture(Lighten(kTerracotta, 0.3f), kTerracottaDark); });
  add("glass_1", 44, 304, "the tube's front gleam", [] { return Glass(true); });
  add("glass_2", 44, 304, "the tube's rim", [] { return Glass(false); });
  add("fill_up", 40, 8, "the fill's surface", FillSurface);
  add("fill_up2", 8, 4, "a gleam on the surface", SurfaceGleam);
  add("bubble", 8, 8, "a bubble rising in the tube", Bubble);
  for (int r = 1; r <= 3; ++r)
    add("rank_" + std::to_string(r), 48, 48, "time rank " + std::to_string(r),
        [r] { return Medal(r); });
  add("rank_empty", 48, 48, "no rank", [] { return Medal(0); });
  add("rank_notime", 48, 48, "an untimed level's medal", [] { return Medal(-1); });
  add("cover_classic", kW, 112, "counters' frame, score and gold", [] { return Cover(0); });
  add("cover_puzzle", kW, 112, "counters' frame of a puzzle", [] { return Cover(1); });
  add("cover_crash", kW, 112, "counters' frame of a crash level", [] { return Cover(2); });
  add("cover_coins", kW, 112, "counters' frame of a castle level", [] { return Cover(3); });
  add("phoenix", 40, 40, "a phoenix feather flying to the gold", Phoenix);
  add("laurel", 44, 44, "a castle level's laurel flying to the coins", Laurel);
  add("time_add", 64, 64, "the flash of a time gain", TimeFlash);
  add("warning_light", 80, 340, "the red glow of little time", WarningLight);
}

}  // namespace artgen
