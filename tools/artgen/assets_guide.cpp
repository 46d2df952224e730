// The guide Edip on the city map: one sheet of three rows of four frames (walk, stand, talk), the
// figure facing right on the bottom edge of its 32 x 40 cell, so that the data flips it for the
// left; his ground shadow and the two signs over his door while he is at home (asleep, resting).
//
// The rule that is easy to break: his feet stay on the cell's bottom edge in every frame, as the
// townspeople's do, so that a walk cycle does not make him jump.
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

constexpr int kCellW = 32, kCellH = 40, kFrames = 4, kRows = 3;
constexpr float kPi = 3.14159265f;

const Color kSkin = Rgb(0xE2B48A);
const Color kSkinShade = Rgb(0xB98660);
const Color kTunic = Rgb(0xF2ECDC);
const Color kCloak = Rgb(0x2F6F9F);
const Color kBeard = Rgb(0xD8D4CC);
const Color kStaff = Rgb(0x7A4E2A);

void Part(Image& img, const Shape& s, const Color& fill) {
  Fill(img, Grow(s, 0.9f), Solid(kInk));
  Fill(img, s, Solid(fill));
}

struct Pose {
  float legSwing = 0, armSwing = 0, bob = 0, mouth = 0, raise = 0;
};

// Row 0 walks, row 1 stands and breathes, row 2 talks: the mouth opens and the free hand rises.
Pose PoseOf(int row, int frame) {
  const float phase = frame * kPi / 2;
  Pose p;
  if (row == 0) {
    p.legSwing = 4.0f * std::sin(phase);
    p.armSwing = -2.5f * std::sin(phase);
    p.bob = (frame % 2 == 0) ? 0.0f : -1.0f;
  } else if (row == 1) {
    p.bob = (frame >= 2) ? -0.6f : 0.0f;
  } else {
    p.mouth = (frame % 2 == 0) ? 1.2f : 0.3f;
    p.raise = 2.0f + 2.0f * std::sin(phase);
  }
  return p;
}

void Guide(Image& img, float ox, const Pose& p) {
  const float mid = ox + kCellW / 2.0f, foot = kCellH - 1.5f;
  const float hip = foot - 12, shoulder = hip - 11 + p.bob, head = shoulder - 5.5f;
  // The staff behind him, in the far hand.
  Part(img, Capsule({mid - 6, shoulder - 6}, {mid - 6 - p.armSwing * 0.3f, foot}, 0.9f), kStaff);
  Part(img, Capsule({mid, hip}, {mid - p.legSwing, foot - 1}, 1.6f), kSkinShade);
  Part(img, Capsule({mid + 0.5f, hip}, {mid + p.legSwing, foot - 1}, 1.6f), kSkinShade);
  // A long tunic under a cloak over one shoulder.
  Part(img,
       Polygon({{mid - 4, shoulder}, {mid + 4, shoulder}, {mid + 6, hip + 5}, {mid - 6, hip + 5}}),
       kTunic);
  Fill(img,
       Polygon(
           {{mid - 4.5f, shoulder}, {mid + 1, shoulder}, {mid - 2, hip + 5}, {mid - 6, hip + 5}}),
       Solid(kCloak));
  Fill(img, Rect(mid - 5, hip - 1, mid + 5, hip + 0.6f), Solid(kGold));
  Part(img, Capsule({mid - 2, shoulder + 1}, {mid - 6, shoulder + 5}, 1.4f), kSkinShade);
  const Point hand{mid + 3 + p.armSwing + p.raise, hip - 1 - p.raise * 2.0f};
  Part(img, Capsule({mid + 1, shoulder + 1}, hand, 1.4f), kSkin);
  Part(img, Circle(mid + 0.5f, head, 4.4f), kSkin);
  // White hair, a long beard, a laurel wreath and the eye to the front.
  Fill(img, Intersect(Circle(mid + 0.5f, head, 4.6f), Rect(mid - 5, head - 5, mid - 1, head + 3)),
       Solid(kBeard));
  Fill(img, Ellipse(mid + 2.5f, head + 3.5f + p.mouth * 0.5f, 2.8f, 3.2f), Solid(kBeard));
  if (p.mouth > 0)
    Fill(img, Ellipse(mid + 3.4f, head + 1.8f, 1.0f, p.mouth * 0.6f), Solid(kInkDeep));
  Fill(img, Polyline({{mid - 3.5f, head - 2}, {mid, head - 4.6f}, {mid + 4, head - 3}}, 0.8f),
       Solid(kOlive));
  Fill(img, Circle(mid + 3, head - 0.8f, 0.7f), Solid(kInkDeep));
}

Image Sheet() {
  Image img(kCellW * kFrames, kCellH * kRows);
  for (int row = 0; row < kRows; ++row) {
    for (int frame = 0; frame < kFrames; ++frame) {
      Image cell(kCellW * kFrames, kCellH);
      Guide(cell, static_cast<float>(frame * kCellW), PoseOf(row, frame));
      for (int y = 0; y < kCellH; ++y)
        for (int x = frame * kCellW; x < (frame + 1) * kCellW; ++x) {
          const Color c = cell.At(x, y);
          if (c.a > 0) img.Blend(x, row * kCellH + y, c, 1.0f);
        }
    }
  }
  return img;
}

Image Shadow() {
  Image img(22, 8);
  SoftFill(img, Ellipse(11, 4, 9, 2.5f), Solid(WithAlpha(kBlack, 0.4f)), 1.5f);
  return img;
}

// Three z's rising to the right, each smaller than the one before.
Image Zzz() {
  Image img(28, 24);
  const float sizes[] = {8.0f, 6.0f, 4.5f};
  float x = 2, y = 22;
  for (float s : sizes) {
    const Shape z = Polyline({{x, y - s}, {x + s, y - s}, {x, y}, {x + s, y}}, 1.2f);
    Fill(img, Grow(z, 1.0f), Solid(kInk));
    Fill(img, z, Solid(kCream));
    x += s + 1.5f;
    y -= s * 0.9f;
  }
  return img;
}

// A cup with rising steam on a small round plaque: resting, not asleep.
Image Rest() {
  Image img(24, 24);
  const Shape plaque = Circle(12, 12, 10.5f);
  Part(img, plaque, kOlive);
  Bevel(img, plaque, 1.2f, WithAlpha(kWhite, 0.6f), WithAlpha(kInk, 0.5f), 0.3f);
  Fill(img, RoundRect(7, 12, 15, 18, 1.5f), Solid(kCream));
  Fill(img, Outline(Circle(16, 14.5f, 2.2f), 0.9f), Solid(kCream));
  Fill(img, Polyline({{9, 10}, {10, 8}, {9, 6}}, 0.7f), Solid(WithAlpha(kCream, 0.8f)));
  Fill(img, Polyline({{12.5f, 10}, {13.5f, 8}, {12.5f, 5}}, 0.7f), Solid(WithAlpha(kCream, 0.8f)));
  return img;
}

}  // namespace

void AddGuideAssets(std::vector<Asset>* out) {
  struct Item {
    const char* file;
    int w, h;
    const char* note;
    Image (*draw)();
  };
  const Item items[] = {
      {"images\\map\\people\\edip.png", kCellW * kFrames, kCellH * kRows,
       "the guide Edip: rows walk, stand, talk of four 32 x 40 frames, facing right, feet on the "
       "bottom edge",
       Sheet},
      {"images\\map\\people\\edip_shadow.png", 22, 8, "the guide's ground shadow", Shadow},
      {"images\\map\\people\\edip_zzz.png", 28, 24, "the sign over the guide's door: asleep", Zzz},
      {"images\\map\\people\\edip_rest.png", 24, 24, "the sign over the guide's door: resting",
       Rest},
  };
  for (const Item& i : items) {
    Asset a;
    a.file = i.file;
    a.width = i.w;
    a.height = i.h;
    a.note = i.note;
    a.draw = i.draw;
    out->push_back(std::move(a));
  }
}

}  // namespace artgen
