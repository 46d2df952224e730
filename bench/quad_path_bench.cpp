// The standard benchmark scenes drawn as raw quads through the HGE stand-in: the quad path, with
// the real back end on whatever video driver SDL is given (scripts/bench sets the offscreen one).
//
// Prints one line per scene: bench <scene> ms_per_frame=<mean> p50=<median> cpu_us_per_quad=<median
// frame's CPU time / quads> draw_calls=<n>. The CPU time is the main thread's, from Gfx_BeginScene
// to just before the swap (building and submitting). glFinish follows each swap, or the offscreen
// driver would let frames queue up and the times would mean nothing.
//
// Usage: quad_path_bench [--frames N] [--scene NAME]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/hge.h"
#include "platform/sdl_gl/hge_impl.h"

namespace {

using platform::HGE;
using platform::hgeQuad;
using platform::HTEXTURE;

constexpr int kCanvasWidth = 1024, kCanvasHeight = 768;
constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 15;
constexpr float kTwoPi = 6.28318530718f;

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

std::uint32_t Byte(float unit) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

std::uint32_t Argb(float r, float g, float b, float a) {
  return (Byte(a) << 24) | (Byte(r) << 16) | (Byte(g) << 8) | Byte(b);
}

struct Sprite {
  float x, y, vx, vy, rot, vr, scale;
  std::uint32_t color;
};

Sprite MakeSprite(Lcg* lcg) {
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

float Wrap(float v, float size) {
  if (v < 0.0f) v += size;
  if (v >= size) v -= size;
  return v;
}

void Move(Sprite* s) {
  s->x = Wrap(s->x + s->vx * kDt, kCanvasWidth);
  s->y = Wrap(s->y + s->vy * kDt, kCanvasHeight);
  s->rot += s->vr * kDt;
}

void SetCorners(hgeQuad* q, float cx, float cy, float half_w, float half_h, float rot) {
  const float c = std::cos(rot), s = std::sin(rot);
  const float xs[4] = {-half_w, half_w, half_w, -half_w};
  const float ys[4] = {-half_h, -half_h, half_h, half_h};
  for (int i = 0; i < 4; ++i) {
    q->v[i].x = cx + xs[i] * c - ys[i] * s;
    q->v[i].y = cy + xs[i] * s + ys[i] * c;
  }
}

hgeQuad BaseQuad(HTEXTURE tex, int blend, std::uint32_t color) {
  hgeQuad q{};
  const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) q.v[i] = {0.0f, 0.0f, 0.5f, color, us[i], vs[i]};
  q.tex = tex;
  q.blend = blend;
  return q;
}

void DrawSprite(HGE* hge, const Sprite& s, float size, HTEXTURE tex, int blend) {
  hgeQuad q = BaseQuad(tex, blend, s.color);
  const float half = size * s.scale * 0.5f;
  SetCorners(&q, s.x, s.y, half, half, s.rot);
  hge->Gfx_RenderQuad(&q);
}

HTEXTURE MakeTexture(HGE* hge, int w, int h, const std::function<std::uint32_t(int, int)>& pixel) {
  const HTEXTURE tex = hge->Texture_Create(w, h);
  std::uint32_t* p = hge->Texture_Lock(tex, false);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p[y * w + x] = pixel(x, y);
  hge->Texture_Unlock(tex);
  return tex;
}

// A soft disc over an 8x8 checker of full and 0.6 brightness.
HTEXTURE SpriteTexture(HGE* hge, int size) {
  return MakeTexture(hge, size, size, [size](int x, int y) {
    const float r = size * 0.5f;
    const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
    const float alpha = std::clamp(1.5f * (1.0f - d / r), 0.0f, 1.0f);
    const int cell = size / 8;
    const float v = ((x / cell + y / cell) % 2 == 0) ? 1.0f : 0.6f;
    return Argb(v, v, v, alpha);
  });
}

// White, alpha alternating 64 and 192 in 32-pixel squares.
HTEXTURE BackgroundTexture(HGE* hge) {
  return MakeTexture(hge, kCanvasWidth, kCanvasHeight, [](int x, int y) {
    const std::uint32_t alpha = ((x / 32 + y / 32) % 2 == 0) ? 64u : 192u;
    return (alpha << 24) | 0xFFFFFFu;
  });
}

// 16x16 cells of 16x16 pixels, each a blocky pattern of its own. The engine's text node does not
// exist yet: the text is drawn as the glyph quads it will make, one per character.
HTEXTURE GlyphTexture(HGE* hge) {
  return MakeTexture(hge, 256, 256, [](int x, int y) {
    const std::uint32_t code = static_cast<std::uint32_t>((y / 16) * 16 + x / 16);
    const std::uint32_t bits = code * 2654435761u;
    const int bx = (x % 16) / 4, by = (y % 16) / 4;
    const bool on = (x % 16) > 0 && (y % 16) > 0 && ((bits >> (by * 4 + bx)) & 1u) != 0;
    return on ? 0xFFFFFFFFu : 0x00FFFFFFu;
  });
}

void DrawFullScreen(HGE* hge, HTEXTURE tex, std::uint32_t color) {
  hgeQuad q = BaseQuad(tex, platform::BLEND_DEFAULT, color);
  SetCorners(&q, kCanvasWidth * 0.5f, kCanvasHeight * 0.5f, kCanvasWidth * 0.5f,
             kCanvasHeight * 0.5f, 0.0f);
  hge->Gfx_RenderQuad(&q);
}

void DrawText(HGE* hge, HTEXTURE glyphs) {
  constexpr int kLines = 30, kColumns = 20, kSize = 16;
  for (int line = 0; line < kLines; ++line)
    for (int col = 0; col < kColumns; ++col) {
      const int code = 33 + (line * kColumns + col) % 94;
      hgeQuad q = BaseQuad(glyphs, platform::BLEND_DEFAULT, 0xFFFFFFFFu);
      const float x = 40.0f + col * kSize, y = 24.0f + line * 24.0f;
      const float u = (code % 16) / 16.0f, v = (code / 16) / 16.0f, step = 1.0f / 16.0f;
      const float xs[4] = {x, x + kSize, x + kSize, x}, ys[4] = {y, y, y + kSize, y + kSize};
      const float us[4] = {u, u + step, u + step, u}, vs[4] = {v, v, v + step, v + step};
      for (int i = 0; i < 4; ++i) {
        q.v[i].x = xs[i];
        q.v[i].y = ys[i];
        q.v[i].tx = us[i];
        q.v[i].ty = vs[i];
      }
      hge->Gfx_RenderQuad(&q);
    }
}

struct Scene {
  std::function<void()> update;  // moves the sprites by one step
  std::function<void()> draw;    // the frame's quads
  std::vector<HTEXTURE> textures;
};

Scene MakeScene(const std::string& name, HGE* hge, std::vector<Sprite>* a, std::vector<Sprite>* b) {
  Scene scene;
  Lcg lcg;
  const int alpha = platform::BLEND_COLORMUL | platform::BLEND_ALPHABLEND;
  const int additive = platform::BLEND_COLORMUL | platform::BLEND_ALPHAADD;
  auto sprites = [&](std::vector<Sprite>* out, int count) {
    for (int i = 0; i < count; ++i) out->push_back(MakeSprite(&lcg));
  };
  scene.update = [a, b] {
    for (Sprite& s : *a) Move(&s);
    for (Sprite& s : *b) Move(&s);
  };
  if (name == "sprites2k" || name == "sprites10k") {
    const bool small = name == "sprites10k";
    const float size = small ? 32.0f : 64.0f;
    const HTEXTURE tex = SpriteTexture(hge, static_cast<int>(size));
    sprites(a, small ? 10000 : 2000);
    scene.textures = {tex};
    scene.draw = [=] {
      for (const Sprite& s : *a) DrawSprite(hge, s, size, tex, alpha);
    };
  } else if (name == "fullscreen10") {
    const HTEXTURE tex = BackgroundTexture(hge);
    scene.textures = {tex};
    scene.draw = [=] {
      for (int i = 0; i < 10; ++i)
        DrawFullScreen(hge, tex, Argb(1.0f, 1.0f - 0.05f * i, 0.5f + 0.05f * i, 0.5f));
    };
  } else if (name == "mixed") {
    const HTEXTURE background = BackgroundTexture(hge);
    const HTEXTURE big = SpriteTexture(hge, 64), small = SpriteTexture(hge, 32);
    const HTEXTURE glyphs = GlyphTexture(hge);
    sprites(a, 300);
    sprites(b, 200);
    scene.textures = {background, big, small, glyphs};
    scene.draw = [=] {
      DrawFullScreen(hge, background, 0xFFFFFFFFu);
      for (const Sprite& s : *a) DrawSprite(hge, s, 64.0f, big, alpha);
      for (const Sprite& s : *b) DrawSprite(hge, s, 32.0f, small, additive);
      DrawText(hge, glyphs);
    };
  }
  return scene;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

bool RunScene(const std::string& name, platform::sdl_gl::HgeImpl* hge, int frames) {
  std::vector<Sprite> a, b;
  Scene scene = MakeScene(name, hge, &a, &b);
  if (!scene.draw) {
    std::fprintf(stderr, "unknown scene %s\n", name.c_str());
    return false;
  }
  std::vector<double> frame_ms, cpu_us, build_us;
  int quads = 0, draw_calls = 0;
  for (int frame = 0; frame < kWarmUpFrames + frames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    scene.update();
    timespec before{}, built{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    hge->Gfx_BeginScene(0);
    hge->Gfx_Clear(0xFF000000u);
    scene.draw();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &built);
    hge->Gfx_EndScene();
    const auto end = std::chrono::steady_clock::now();
    if (frame < kWarmUpFrames) continue;
    frame_ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    cpu_us.push_back(hge->last_frame_cpu_seconds() * 1e6);
    build_us.push_back((built.tv_sec - before.tv_sec) * 1e6 +
                       (built.tv_nsec - before.tv_nsec) * 1e-3);
    quads = hge->last_frame_quads();
    draw_calls = hge->last_frame_draw_calls();
  }
  double mean = 0.0;
  for (double ms : frame_ms) mean += ms;
  mean /= static_cast<double>(frame_ms.size());
  const double per_quad = quads > 0 ? Median(cpu_us) / quads : 0.0;
  std::printf("bench %s ms_per_frame=%.3f p50=%.3f cpu_us_per_quad=%.4f draw_calls=%d\n",
              name.c_str(), mean, Median(frame_ms), per_quad, draw_calls);
  // Where the CPU time goes: making the quads, and the back end's upload and draw calls.
  if (quads > 0) {
    const double build = Median(build_us) / quads;
    std::fprintf(stderr, "  %s: %d quads; build %.4f us/quad, submit %.4f us/quad\n", name.c_str(),
                 quads, build, per_quad - build);
  }
  std::fflush(stdout);
  for (HTEXTURE tex : scene.textures) hge->Texture_Free(tex);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 300;
  std::vector<std::string> scenes = {"sprites2k", "sprites10k", "fullscreen10", "mixed"};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--scene") == 0 && i + 1 < argc) {
      scenes = {argv[++i]};
    } else {
      std::fprintf(stderr, "usage: %s [--frames N] [--scene NAME]\n", argv[0]);
      return 2;
    }
  }
  platform::SelectBackend(platform::Backend::Sdl);
  HGE* api = platform::hgeCreate(0x180);
  auto* hge = static_cast<platform::sdl_gl::HgeImpl*>(api);
  hge->SetLogEcho(false);
  hge->SetFinishEachFrame(true);
  api->System_SetStateBool(platform::HGE_WINDOWED, true);
  api->System_SetStateInt(platform::HGE_SCREENWIDTH, kCanvasWidth);
  api->System_SetStateInt(platform::HGE_SCREENHEIGHT, kCanvasHeight);
  api->System_SetStateString(platform::HGE_TITLE, "quad path bench");
  if (!api->System_Initiate()) {
    std::fprintf(stderr, "quad_path_bench: %s\n", api->System_GetErrorMessage());
    api->Release();
    return 1;
  }
  bool ok = true;
  for (const std::string& name : scenes) ok = RunScene(name, hge, frames) && ok;
  api->System_Shutdown();
  api->Release();
  return ok ? 0 : 1;
}
