// Effect sprites. Most are white with the shape in the alpha channel, so that particles and FX
// tint them with their vertex colour; the cloud pictures carry a soft blue-grey shading, and the
// cloud cover is opaque (it hides the whole screen during a transition).
#include <algorithm>
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A picture made pixel by pixel from an alpha function, white (or `c`) everywhere.
template <typename F>
Image AlphaImage(int w, int h, const Color& c, F alpha) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.Blend(x, y, c, Clamp01(alpha(x + 0.5f, y + 0.5f)));
  return img;
}

float Radius(float x, float y, float cx, float cy) {
  return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
}

Image Sparkle() {
  return AlphaImage(32, 32, kWhite, [](float x, float y) {
    const float dx = std::fabs(x - 16), dy = std::fabs(y - 16), r = Radius(x, y, 16, 16);
    // Two thin rays that taper to the edge, and a round glow at the centre.
    const float ray_h =
        std::exp(-dy * dy / (1.0f + 0.06f * dx * dx)) * (1 - Smoothstep(4, 15.5f, dx));
    const float ray_v =
        std::exp(-dx * dx / (1.0f + 0.06f * dy * dy)) * (1 - Smoothstep(4, 15.5f, dy));
    const float glow = 0.8f * std::exp(-r * r / 30.0f) * (1 - Smoothstep(10, 15.5f, r));
    return std::max({ray_h, ray_v, glow});
  });
}

Image SoftDisc() {
  return AlphaImage(64, 64, kWhite, [](float x, float y) {
    return 1 - Smoothstep(0.0f, 31.5f, Radius(x, y, 32, 32));
  });
}

Image SmokePuff() {
  return AlphaImage(64, 64, Rgb(0xEEEEEE), [](float x, float y) {
    const float angle = std::atan2(y - 32, x - 32);
    // A lumpy outline: the radius wanders with the angle.
    const float lump = ValueNoise(angle / 6.28318f * 7 + 7, 0.5f, 500, 7);
    const float r = Radius(x, y, 32, 32) / (22.0f + 8.0f * lump);
    const float n = Fbm(x / 8.0f, y / 8.0f, 501, 4);
    const float edge = 1 - Smoothstep(0.45f, 1.05f, r + 0.25f * (n - 0.5f));
    return edge * (0.45f + 0.55f * n) * 0.9f;
  });
}

Image Spark() {
  return AlphaImage(16, 16, kWhite, [](float x, float y) {
    const float r = Radius(x, y, 8, 8);
    return std::max(1 - Smoothstep(1.0f, 2.5f, r), 0.7f * std::exp(-r * r / 10.0f)) *
           (1 - Smoothstep(6.0f, 7.8f, r));
  });
}

Image GlowImage() {
  return AlphaImage(128, 128, kWhite, [](float x, float y) {
    const float r = Radius(x, y, 64, 64);
    return std::exp(-r * r / (2 * 22.0f * 22.0f)) * (1 - Smoothstep(48, 63.5f, r));
  });
}

// Uniform along its length so that segments join end to end; white core, pale blue glow.
Image Lightning() {
  Image img(64, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 64; ++x) {
      const float d = std::fabs(y + 0.5f - 8.0f);
      const float core = 1 - Smoothstep(0.8f, 2.2f, d);
      const float glow = std::exp(-d * d / 10.0f) * (1 - Smoothstep(5.5f, 8.0f, d));
      const float a = std::max(core, glow * 0.8f);
      if (a <= 0) continue;
      img.Blend(x, y, Mix(Rgb(0xB8E0FF), kWhite, core), a);
    }
  return img;
}

struct Puff {
  float x, y, r;
};

Image Cloud(int kind) {
  // Three silhouettes: a low bank, a tall heap, two lobes.
  static const std::vector<Puff> kinds[3] = {{{44, 86, 22},
                                              {78, 74, 30},
                                              {118, 68, 34},
                                              {160, 72, 30},
                                              {196, 80, 24},
                                              {222, 88, 16},
                                              {100, 92, 24},
                                              {150, 92, 24}},
                                             {{62, 90, 20},
                                              {92, 72, 30},
                                              {128, 56, 42},
                                              {166, 70, 30},
                                              {196, 88, 20},
                                              {110, 92, 26},
                                              {148, 92, 26}},
                                             {{42, 90, 18},
                                              {76, 70, 32},
                                              {108, 80, 24},
                                              {140, 86, 20},
                                              {172, 64, 36},
                                              {208, 84, 22},
                                              {96, 94, 20},
                                              {180, 94, 22}}};
  Image img(256, 128);
  int i = 0;
  for (const Puff& p : kinds[kind]) DrawPuff(img, p.x, p.y, p.r, 1000 + 17 * kind + i++, 5.0f, 108);
  return img;
}

// Opaque billows over the whole screen, row after row, each row overlapping the one behind it.
Image CloudCover() {
  Image img(1024, 768);
  FillAll(img, Solid(Rgb(0xC4D1DD)));
  int n = 0;
  for (int row = 0; row < 13; ++row) {
    const float y = -30 + row * 66.0f;
    const float shift = Hash01(row, 0, 40) * 90;
    for (int col = 0; col < 14; ++col, ++n) {
      const float x = -70 + col * 86.0f + shift + (Hash01(row, col, 41) - 0.5f) * 40;
      const float r = 62 + Hash01(row, col, 42) * 50;
      DrawPuff(img, x, y + (Hash01(row, col, 43) - 0.5f) * 30, r, 5000 + n, 4.0f, 1e9f, 1.6f);
    }
  }
  return img;
}

Image White() {
  Image img(8, 8);
  FillAll(img, Solid(kWhite));
  return img;
}

// A streak of breaking foam: thickest in the middle, frayed by noise, fading at both ends.
Image SurfFoam() {
  return AlphaImage(128, 32, kWhite, [](float x, float y) {
    const float ends = Smoothstep(0, 28, x) * (1 - Smoothstep(100, 128, x));
    const float crest = 14 + 3 * std::sin(x / 128.0f * 6.28318f);
    const float d = (y - crest) / (7.0f * (0.5f + 0.5f * ends));
    const float band = std::exp(-d * d * 1.5f);
    const float n = Fbm(x / 6.0f, y / 4.0f, 901, 4);
    return ends * band * Smoothstep(0.30f, 0.65f, n + band * 0.3f);
  });
}

// Wavy highlights on water; repeats every 64 pixels both ways (a tile).
Image WaterShimmer() {
  return AlphaImage(64, 64, kWhite, [](float x, float y) {
    const float n = Fbm(x / 16.0f, y / 16.0f, 333, 3, 0.5f, 4);
    const float v = std::sin((y / 64.0f * 4.0f + n * 1.6f) * 6.28318f);
    const float line = Smoothstep(0.82f, 0.98f, v);
    const float gap = Smoothstep(0.35f, 0.6f, Fbm(x / 8.0f, y / 32.0f, 334, 2, 0.5f, 8));
    return line * gap * 0.8f;
  });
}

void Add(std::vector<Asset>* out, const std::string& name, int w, int h, const std::string& note,
         std::function<Image()> draw, bool dither = false) {
  AddAsset(out, "images\\effects\\" + name + ".png", w, h, note, std::move(draw), dither);
}

}  // namespace

void AddEffectAssets(std::vector<Asset>* out) {
  Add(out, "fx_sparkle", 32, 32, "four-point star glow, white (tint it)", Sparkle);
  Add(out, "fx_soft_disc", 64, 64, "soft white disc, alpha falls off from the centre", SoftDisc);
  Add(out, "fx_smoke", 64, 64, "smoke puff, light grey", SmokePuff);
  Add(out, "fx_spark", 16, 16, "spark: bright dot with a glow", Spark);
  Add(out, "fx_glow", 128, 128, "wide radial glow, white", GlowImage);
  Add(out, "fx_lightning", 64, 16,
      "lightning segment: bright band along x, uniform in x so segments join, fading in y",
      Lightning);
  for (int i = 0; i < 3; ++i)
    Add(out, "fx_cloud_" + std::to_string(i + 1), 256, 128, "soft cloud " + std::to_string(i + 1),
        [i] { return Cloud(i); });
  Add(out, "fx_cloud_cover", 1024, 768, "transition cover: opaque clouds over the whole screen",
      CloudCover, true);
  Add(out, "fx_white", 8, 8, "plain white (fades)", White);
  Add(out, "fx_surf_foam", 128, 32, "surf foam streak, white", SurfFoam);
  Add(out, "fx_water_shimmer", 64, 64, "water shimmer, white; tiles seamlessly", WaterShimmer);
}

}  // namespace artgen
