#include "tools/artgen/text.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

namespace artgen {
namespace {

constexpr int kOversample = 4;

}  // namespace

struct Font::Impl {
  std::vector<unsigned char> ttf;
  stbtt_fontinfo info;
};

Font::Font() : impl_(std::make_unique<Impl>()) {}
Font::~Font() = default;

bool Font::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  impl_->ttf.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (impl_->ttf.empty()) return false;
  const int offset = stbtt_GetFontOffsetForIndex(impl_->ttf.data(), 0);
  loaded_ = offset >= 0 && stbtt_InitFont(&impl_->info, impl_->ttf.data(), offset) != 0;
  return loaded_;
}

float Font::Advance(const std::string& text, float size, float tracking) const {
  if (!loaded_) return 0.0f;
  const float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
  float pen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, (unsigned char)text[i], &adv, &lsb);
    pen += adv * scale;
    if (i + 1 < text.size())
      pen += stbtt_GetCodepointKernAdvance(&impl_->info, (unsigned char)text[i],
                                           (unsigned char)text[i + 1]) *
                 scale +
             tracking;
  }
  return pen;
}

Shape Font::At(const std::string& text, float size, float x, float baseline, float tracking,
               float padding) const {
  if (!loaded_ || text.empty())
    return Shape{[](float, float) { return 1e9f; }, {x, baseline, x, baseline}};
  const stbtt_fontinfo* info = &impl_->info;
  const float scale = stbtt_ScaleForMappingEmToPixels(info, size);
  const float fine = scale * kOversample;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);

  // The grid, in fine cells: the pen line from -padding to advance + padding, ascent to descent.
  const int pad = int(std::ceil(padding * kOversample)) + 2;
  const int top = int(std::floor(-ascent * fine)) - pad;
  const int bottom = int(std::ceil(-descent * fine)) + pad;
  const int gw = int(std::ceil(Advance(text, size, tracking) * kOversample)) + 2 * pad + 8;
  const int gh = bottom - top;
  std::vector<float> cov(std::size_t(gw) * gh, 0.0f);
  std::vector<unsigned char> glyph;
  float pen = float(pad);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int code = (unsigned char)text[i];
    const float shift = pen - std::floor(pen);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBoxSubpixel(info, code, fine, fine, shift, 0, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w > 0 && h > 0) {
      glyph.assign(std::size_t(w) * h, 0);
      stbtt_MakeCodepointBitmapSubpixel(info, glyph.data(), w, h, w, fine, fine, shift, 0, code);
      const int ox = int(std::floor(pen)) + x0, oy = y0 - top;
      for (int y = 0; y < h; ++y)
        for (int xx = 0; xx < w; ++xx) {
          const int gx = ox + xx, gy = oy + y;
          if (gx < 0 || gy < 0 || gx >= gw || gy >= gh) continue;
          float& c = cov[std::size_t(gy) * gw + gx];
          c = std::min(1.0f, c + glyph[std::size_t(y) * w + xx] / 255.0f);
        }
    }
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(info, code, &adv, &lsb);
    pen += adv * fine;
    if (i + 1 < text.size())
      pen += (stbtt_GetCodepointKernAdvance(info, code, (unsigned char)text[i + 1]) * scale +
              tracking) *
             kOversample;
  }
  const float cell = 1.0f / kOversample;
  return FromCoverage(cov, gw, gh, x - pad * cell, baseline + top * cell, cell);
}

Shape Font::Centred(const std::string& text, float size, float cx, float cy, float tracking,
                    float padding) const {
  const Shape s = At(text, size, 0.0f, 0.0f, tracking, padding);
  const float mx = (s.bounds.x0 + s.bounds.x1) * 0.5f, my = (s.bounds.y0 + s.bounds.y1) * 0.5f;
  return Translate(s, cx - mx, cy - my);
}

}  // namespace artgen
