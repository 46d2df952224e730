// The standard benchmark scenes as plain data, shared by every program that draws them (our quad
// path and the raw-GL floor), so that each draws exactly the same quads from the same textures.
//
// A scene owns its sprites; Step() moves them by one fixed step and writes the frame's quads in
// drawing order. Textures are 0xAARRGGBB rows, top to bottom. No GL and no engine here.
#pragma once

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace qelt_bench {

constexpr int kCanvasWidth = 1024, kCanvasHeight = 768;
constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 15;
constexpr float kTwoPi = 6.28318530718f;

inline const std::vector<std::string>& StandardSceneNames() {
  static const std::vector<std::string> names = {"sprites2k", "sprites10k", "fullscreen10",
                                                 "mixed"};
  return names;
}

// The agreed random numbers: the same sprites in every program that draws these scenes.
class Lcg {
 public:
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<double>(state_) / 4294967296.0);
  }

 private:
  std::uint32_t state_ = 12345u;
};

inline std::uint32_t Byte(float unit) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

inline std::uint32_t Argb(float r, float g, float b, float a) {
  return (Byte(a) << 24) | (Byte(r) << 16) | (Byte(g) << 8) | Byte(b);
}

// The layout of the engine's vertex: position, 0xAARRGGBB colour, texture coordinates.
struct Vertex {
  float x, y, z;
  std::uint32_t color;
  float u, v;
};

struct Quad {
  Vertex v[4];
  int texture;    // index into Scene::textures
  bool additive;  // alpha-additive; otherwise alpha-blended
};

struct TextureImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

struct Sprite {
  float x, y, vx, vy, rot, vr, scale;
  std::uint32_t color;
};

inline Sprite MakeSprite(Lcg* lcg) {
  Sprite s{};
  s.x = lcg->Next() * kCanvasWidth;
  s.y = lcg->Next() * kCanvasHeight;
  s.vx = (lcg->Next() - 0.5f) * 200.0f;
  s.vy = (lcg->Next() - 0.5f) * 200.0f;
  s.rot = lcg->Next() * kTwoPi;
  s.vr = (lcg->Next() - 0.5f) * 4.0f;
  s.scale = 0.5f + lcg->Next();
  const float r = 0.5f + 0.5f * lcg->Next(), g = 0.5f + 0.5f * lcg->Next();
  const float b = 0.5f + 0.5f * lcg->Next(), a = 0.5f + 0.5f * lcg->Next();
  s.color = Argb(r, g, b, a);
  return s;
}

inline float Wrap(float v, float size) {
  if (v < 0.0f) v += size;
  if (v >= size) v -= size;
  return v;
}

inline void Move(Sprite* s) {
  s->x = Wrap(s->x + s->vx * kDt, kCanvasWidth);
  s->y = Wrap(s->y + s->vy * kDt, kCanvasHeight);
  s->rot += s->vr * kDt;
}

inline Quad BaseQuad(int texture, bool additive, std::uint32_t color) {
  Quad q{};
  const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) q.v[i] = {0.0f, 0.0f, 0.5f, color, us[i], vs[i]};
  q.texture = texture;
  q.additive = additive;
  return q;
}

inline void SetCorners(Quad* q, float cx, float cy, float half_w, float half_h, float rot) {
  const float c = std::cos(rot), s = std::sin(rot);
  const float xs[4] = {-half_w, half_w, half_w, -half_w};
  const float ys[4] = {-half_h, -half_h, half_h, half_h};
  for (int i = 0; i < 4; ++i) {
    q->v[i].x = cx + xs[i] * c - ys[i] * s;
    q->v[i].y = cy + xs[i] * s + ys[i] * c;
  }
}

inline Quad SpriteQuad(const Sprite& s, float size, int texture, bool additive) {
  Quad q = BaseQuad(texture, additive, s.color);
  const float half = size * s.scale * 0.5f;
  SetCorners(&q, s.x, s.y, half, half, s.rot);
  return q;
}

inline Quad FullScreenQuad(int texture, std::uint32_t color) {
  Quad q = BaseQuad(texture, false, color);
  SetCorners(&q, kCanvasWidth * 0.5f, kCanvasHeight * 0.5f, kCanvasWidth * 0.5f,
             kCanvasHeight * 0.5f, 0.0f);
  return q;
}

inline TextureImage MakeImage(int w, int h, const std::function<std::uint32_t(int, int)>& pixel) {
  TextureImage image;
  image.width = w;
  image.height = h;
  image.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.pixels[static_cast<std::size_t>(y) * w + x] = pixel(x, y);
  return image;
}

// A soft disc over an 8x8 checker of full and 0.6 brightness.
inline TextureImage SpriteImage(int size) {
  return MakeImage(size, size, [size](int x, int y) {
    const float r = size * 0.5f;
    const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
    const float alpha = std::clamp(1.5f * (1.0f - d / r), 0.0f, 1.0f);
    const int cell = size / 8;
    const float v = ((x / cell + y / cell) % 2 == 0) ? 1.0f : 0.6f;
    return Argb(v, v, v, alpha);
  });
}

// White, alpha alternating 64 and 192 in 32-pixel squares.
inline TextureImage BackgroundImage() {
  return MakeImage(kCanvasWidth, kCanvasHeight, [](int x, int y) {
    const std::uint32_t alpha = ((x / 32 + y / 32) % 2 == 0) ? 64u : 192u;
    return (alpha << 24) | 0xFFFFFFu;
  });
}

// 16x16 cells of 16x16 pixels, each a blocky pattern of its own: the glyphs of the text lines.
inline TextureImage GlyphImage() {
  return MakeImage(256, 256, [](int x, int y) {
    const std::uint32_t code = static_cast<std::uint32_t>((y / 16) * 16 + x / 16);
    const std::uint32_t bits = code * 2654435761u;
    const int bx = (x % 16) / 4, by = (y % 16) / 4;
    const bool on = (x % 16) > 0 && (y % 16) > 0 && ((bits >> (by * 4 + bx)) & 1u) != 0;
    return on ? 0xFFFFFFFFu : 0x00FFFFFFu;
  });
}

// 30 lines of 20 characters of 16 px, one quad per character.
inline void TextQuads(int glyphs, std::vector<Quad>* out) {
  constexpr int kLines = 30, kColumns = 20, kSize = 16;
  for (int line = 0; line < kLines; ++line)
    for (int col = 0; col < kColumns; ++col) {
      const int code = 33 + (line * kColumns + col) % 94;
      Quad q = BaseQuad(glyphs, false, 0xFFFFFFFFu);
      const float x = 40.0f + col * kSize, y = 24.0f + line * 24.0f;
      const float u = (code % 16) / 16.0f, v = (code / 16) / 16.0f, step = 1.0f / 16.0f;
      const float xs[4] = {x, x + kSize, x + kSize, x}, ys[4] = {y, y, y + kSize, y + kSize};
      const float us[4] = {u, u + step, u + step, u}, vs[4] = {v, v, v + step, v + step};
      for (int i = 0; i < 4; ++i) {
        q.v[i].x = xs[i];
        q.v[i].y = ys[i];
        q.v[i].u = us[i];
        q.v[i].v = vs[i];
      }
      out->push_back(q);
    }
}

class StandardScene {
 public:
  // An unknown name gives a scene with no textures (valid() is false).
  explicit StandardScene(const std::string& name) : name_(name) {
    Lcg lcg;
    auto sprites = [&lcg](std::vector<Sprite>* out, int count) {
      for (int i = 0; i < count; ++i) out->push_back(MakeSprite(&lcg));
    };
    if (name == "sprites2k" || name == "sprites10k") {
      const bool small = name == "sprites10k";
      size_a_ = small ? 32.0f : 64.0f;
      textures.push_back(SpriteImage(static_cast<int>(size_a_)));
      sprites(&a_, small ? 10000 : 2000);
    } else if (name == "fullscreen10") {
      textures.push_back(BackgroundImage());
    } else if (name == "mixed") {
      textures.push_back(BackgroundImage());
      textures.push_back(SpriteImage(64));
      textures.push_back(SpriteImage(32));
      textures.push_back(GlyphImage());
      sprites(&a_, 300);
      sprites(&b_, 200);
    }
  }

  bool valid() const { return !textures.empty(); }
  const std::string& name() const { return name_; }

  // Moves the sprites by one step and replaces *out with the frame's quads.
  void Step(std::vector<Quad>* out) {
    for (Sprite& s : a_) Move(&s);
    for (Sprite& s : b_) Move(&s);
    out->clear();
    if (name_ == "sprites2k" || name_ == "sprites10k") {
      for (const Sprite& s : a_) out->push_back(SpriteQuad(s, size_a_, 0, false));
    } else if (name_ == "fullscreen10") {
      for (int i = 0; i < 10; ++i)
        out->push_back(FullScreenQuad(0, Argb(1.0f, 1.0f - 0.05f * i, 0.5f + 0.05f * i, 0.5f)));
    } else if (name_ == "mixed") {
      out->push_back(FullScreenQuad(0, 0xFFFFFFFFu));
      for (const Sprite& s : a_) out->push_back(SpriteQuad(s, 64.0f, 1, false));
      for (const Sprite& s : b_) out->push_back(SpriteQuad(s, 32.0f, 2, true));
      TextQuads(3, out);
    }
  }

  std::vector<TextureImage> textures;

 private:
  std::string name_;
  std::vector<Sprite> a_, b_;
  float size_a_ = 0.0f;
};

// The figures of one scene's counted frames.
struct FrameFigures {
  std::vector<double> frame_ms;  // from the frame's first quad to the end of the GPU's work
  std::vector<double> cpu_us;    // building and submitting, before the swap
  std::vector<double> build_us;  // building only: the quads into the frame's vertex array
  // CPU time of every thread of the process over the frame: the software rasteriser's work too,
  // which a busy machine delays but does not make larger.
  std::vector<double> process_cpu_ms;
  int quads = 0, draw_calls = 0;
};

inline double ProcessCpuMilliseconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

inline double MedianOf(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// bench <label> ms_per_frame=<mean> p50=<median> cpu_us_per_quad=<median / quads>
// [build_us_per_quad=<median / quads>] process_cpu_ms=<median> draw_calls=<n>
inline void PrintFigures(const std::string& label, const FrameFigures& f, bool with_build) {
  double mean = 0.0;
  for (double ms : f.frame_ms) mean += ms;
  if (!f.frame_ms.empty()) mean /= static_cast<double>(f.frame_ms.size());
  const double quads = f.quads > 0 ? static_cast<double>(f.quads) : 1.0;
  std::printf("bench %s ms_per_frame=%.3f p50=%.3f cpu_us_per_quad=%.4f", label.c_str(), mean,
              MedianOf(f.frame_ms), MedianOf(f.cpu_us) / quads);
  if (with_build) std::printf(" build_us_per_quad=%.4f", MedianOf(f.build_us) / quads);
  std::printf(" process_cpu_ms=%.3f draw_calls=%d\n", MedianOf(f.process_cpu_ms), f.draw_calls);
  std::fflush(stdout);
}

// [--frames N] [--scene NAME]; false (after a usage line) on anything else.
inline bool ParseSceneArgs(int argc, char** argv, int* frames, std::vector<std::string>* scenes) {
  *frames = 300;
  *scenes = StandardSceneNames();
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      *frames = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--scene") == 0 && i + 1 < argc) {
      *scenes = {argv[++i]};
    } else {
      std::fprintf(stderr, "usage: %s [--frames N] [--scene NAME]\n", argv[0]);
      return false;
    }
  }
  return true;
}

}  // namespace qelt_bench
