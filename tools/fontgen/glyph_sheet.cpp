#include "tools/fontgen/glyph_sheet.h"

#include <stb_image_write.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

namespace fontgen {
namespace {

struct Rgba {
  double r, g, b, a;  // 0..1
};

Rgba FromArgb(std::uint32_t c) {
  return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
          ((c >> 24) & 0xFF) / 255.0};
}

std::uint8_t ToByte(double v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

int NextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p *= 2;
  return p;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !bytes->empty();
}

// One glyph to draw: its TrueType index and where its ink lies around the pen (y down).
struct SourceGlyph {
  int index = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int advance = 0;
  bool empty = true;
};

// Coverage grown by `radius` pixels: a soft-edged disc, so diagonals stay smooth.
std::vector<double> Dilate(const std::vector<double>& cov, int w, int h, int radius) {
  struct Tap {
    int dx, dy;
    double weight;
  };
  std::vector<Tap> taps;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const double weight = std::min(1.0, radius + 1.0 - std::sqrt(double(dx * dx + dy * dy)));
      if (weight > 0) taps.push_back({dx, dy, weight});
    }
  std::vector<double> out(cov.size(), 0.0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double best = 0;
      for (const Tap& t : taps) {
        const int sx = x + t.dx, sy = y + t.dy;
        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
        best = std::max(best, cov[sy * w + sx] * t.weight);
      }
      out[y * w + x] = best;
    }
  return out;
}

std::vector<double> Shift(const std::vector<double>& cov, int w, int h, int dx, int dy) {
  std::vector<double> out(cov.size(), 0.0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = x - dx, sy = y - dy;
      if (sx >= 0 && sy >= 0 && sx < w && sy < h) out[y * w + x] = cov[sy * w + sx];
    }
  return out;
}

void PngToVector(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

int GlyphSheet::GlyphOf(int code) const {
  auto it = std::lower_bound(char_map.begin(), char_map.end(), std::make_pair(code, -1));
  return (it != char_map.end() && it->first == code) ? it->second : 0;
}

std::vector<int> DefaultCharacters() {
  std::vector<int> codes;
  for (int c = 32; c <= 126; ++c) codes.push_back(c);
  for (int c = 0xA0; c <= 0x17F; ++c) codes.push_back(c);
  for (int c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201B, 0x201C, 0x201D, 0x2026})
    codes.push_back(c);
  return codes;
}

bool RenderGlyphSheet(const FontSpec& spec, const std::vector<int>& characters, GlyphSheet* sheet,
                      std::string* error) {
  if (spec.pixel_size < 4 || spec.pixel_size > 256 || spec.outline_width < 0 ||
      spec.outline_width > 16 || std::abs(spec.shadow_dx) > 16 || std::abs(spec.shadow_dy) > 16 ||
      spec.line_gap < 0 || spec.line_gap > 256) {
    *error = "font " + spec.name + ": size, outline, shadow offset or line gap out of range";
    return false;
  }
  std::vector<unsigned char> ttf;
  if (!ReadFile(spec.ttf_path, &ttf)) {
    *error = "cannot read font file " + spec.ttf_path;
    return false;
  }
  stbtt_fontinfo info;
  const int offset = stbtt_GetFontOffsetForIndex(ttf.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&info, ttf.data(), offset)) {
    *error = "not a TrueType font: " + spec.ttf_path;
    return false;
  }
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(spec.pixel_size));
  const int r = spec.outline_width;
  const bool shadow = (spec.shadow >> 24) != 0;
  const int sdx = shadow ? spec.shadow_dx : 0, sdy = shadow ? spec.shadow_dy : 0;

  // Outlines would overlap the previous glyph's fill, so each advance grows by the outline width.
  auto advance_of = [&](int index) {
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info, index, &adv, &lsb);
    return static_cast<int>(std::lround(adv * static_cast<double>(scale))) + r;
  };
  const int space_index = stbtt_FindGlyphIndex(&info, ' ');
  const int space_advance =
      space_index != 0 ? advance_of(space_index) : (spec.pixel_size + 2) / 4 + r;

  // Glyph numbers in character order; characters that share a TrueType glyph share its cell, and
  // blank characters as wide as a space become glyph 0.
  std::vector<int> codes = characters;
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  std::vector<SourceGlyph> glyphs(1);  // glyph 0, the space
  std::map<int, int> number_of_index;
  sheet->char_map.clear();
  for (int code : codes) {
    if (code < 0 || code > 0xFFFE) continue;
    const int index = stbtt_FindGlyphIndex(&info, code);
    if (index == 0) continue;  // the font lacks it: unmapped, reads as glyph 0
    const bool empty = stbtt_IsGlyphEmpty(&info, index) != 0;
    if (code == ' ' || (empty && advance_of(index) == space_advance)) {
      sheet->char_map.emplace_back(code, 0);
      continue;
    }
    auto found = number_of_index.find(index);
    if (found != number_of_index.end()) {
      sheet->char_map.emplace_back(code, found->second);
      continue;
    }
    SourceGlyph g;
    g.index = index;
    g.advance = advance_of(index);
    if (!empty) stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &g.x0, &g.y0, &g.x1, &g.y1);
    g.empty = g.x1 <= g.x0 || g.y1 <= g.y0;
    number_of_index[index] = static_cast<int>(glyphs.size());
    sheet->char_map.emplace_back(code, static_cast<int>(glyphs.size()));
    glyphs.push_back(g);
  }
  if (glyphs.size() > 1500) {
    *error = "font " + spec.name + ": more than 1500 glyphs";
    return false;
  }

  // One cell fits the widest ink and the tallest span above and below the baseline, with the
  // outline and shadow around it and a clear pixel on each side against filtering bleed.
  int ink_width = 0, top = 0, bottom = 0;
  bool any_ink = false;
  for (const SourceGlyph& g : glyphs) {
    if (g.empty) continue;
    ink_width = std::max(ink_width, g.x1 - g.x0);
    top = any_ink ? std::min(top, g.y0) : g.y0;
    bottom = any_ink ? std::max(bottom, g.y1) : g.y1;
    any_ink = true;
  }
  const int pad_left = 1 + r + std::max(0, -sdx), pad_right = 1 + r + std::max(0, sdx);
  const int pad_top = 1 + r + std::max(0, -sdy), pad_bottom = 1 + r + std::max(0, sdy);
  const int fw = ink_width + pad_left + pad_right;
  const int fh = (bottom - top) + pad_top + pad_bottom;
  const int count = static_cast<int>(glyphs.size());

  // The narrowest power-of-two width whose sheet is no taller than wide.
  int width = 0, height = 0;
  for (int w = 64; w <= spec.max_sheet_width; w *= 2) {
    const int columns = w / fw;
    if (columns == 0) continue;
    const int h = NextPowerOfTwo(((count + columns - 1) / columns) * fh);
    width = w;
    height = h;
    if (h <= w) break;
  }
  if (width == 0 || height > spec.max_sheet_width) {
    *error = "font " + spec.name + ": glyphs do not fit a sheet " +
             std::to_string(spec.max_sheet_width) + " pixels wide";
    return false;
  }

  sheet->width = width;
  sheet->height = height;
  sheet->cell_width = fw;
  sheet->cell_height = fh;
  sheet->line_gap = spec.line_gap;
  sheet->columns = width / fw;
  sheet->baseline = pad_top - top;
  sheet->widths.assign(count, 0);
  sheet->offsets.assign(count, 0);
  sheet->widths[0] = space_advance;

  const Rgba fill = FromArgb(spec.fill), outline = FromArgb(spec.outline),
             shade = FromArgb(spec.shadow);
  const Rgba& outer = shadow ? shade : (r > 0 ? outline : fill);
  sheet->rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  for (std::size_t i = 0; i < sheet->rgba.size(); i += 4) {
    sheet->rgba[i + 0] = ToByte(outer.r);
    sheet->rgba[i + 1] = ToByte(outer.g);
    sheet->rgba[i + 2] = ToByte(outer.b);
  }

  std::vector<unsigned char> bitmap(static_cast<std::size_t>(fw) * fh);
  std::vector<double> cov(bitmap.size());
  for (int n = 1; n < count; ++n) {
    const SourceGlyph& g = glyphs[n];
    sheet->offsets[n] = pad_left - g.x0;
    sheet->widths[n] = g.advance + sheet->offsets[n];
    if (g.empty) continue;
    std::fill(bitmap.begin(), bitmap.end(), 0);
    const int bx = pad_left, by = sheet->baseline + g.y0;
    stbtt_MakeGlyphBitmap(&info, &bitmap[by * fw + bx], g.x1 - g.x0, g.y1 - g.y0, fw, scale, scale,
                          g.index);
    for (std::size_t i = 0; i < bitmap.size(); ++i) cov[i] = bitmap[i] / 255.0;
    const std::vector<double> edge = r > 0 ? Dilate(cov, fw, fh, r) : std::vector<double>();
    const std::vector<double> shadow_cov =
        shadow ? Shift(r > 0 ? edge : cov, fw, fh, sdx, sdy) : std::vector<double>();

    const int cx = sheet->CellX(n), cy = sheet->CellY(n);
    for (int y = 0; y < fh; ++y)
      for (int x = 0; x < fw; ++x) {
        const int i = y * fw + x;
        // Premultiplied "over", bottom layer first: shadow, outline, fill.
        double pr = 0, pg = 0, pb = 0, pa = 0;
        auto over = [&](const Rgba& c, double coverage) {
          const double a = coverage * c.a;
          pr = c.r * a + pr * (1 - a);
          pg = c.g * a + pg * (1 - a);
          pb = c.b * a + pb * (1 - a);
          pa = a + pa * (1 - a);
        };
        if (shadow) over(shade, shadow_cov[i]);
        if (r > 0) over(outline, edge[i]);
        over(fill, cov[i]);
        const std::uint8_t alpha = ToByte(pa);
        if (alpha == 0) continue;
        std::uint8_t* px = &sheet->rgba[(static_cast<std::size_t>(cy + y) * width + cx + x) * 4];
        px[0] = ToByte(pr / pa);
        px[1] = ToByte(pg / pa);
        px[2] = ToByte(pb / pa);
        px[3] = alpha;
      }
  }
  return true;
}

std::vector<std::uint8_t> EncodePng(const GlyphSheet& sheet) {
  std::vector<std::uint8_t> png;
  stbi_write_png_to_func(PngToVector, &png, sheet.width, sheet.height, 4, sheet.rgba.data(),
                         sheet.width * 4);
  return png;
}

}  // namespace fontgen
