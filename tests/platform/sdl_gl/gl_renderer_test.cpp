/*
 * Draws small scenes through the HGE calls on a real window and GL context, then reads pixels back
 * to check them. A test makes textures, issues quads between Gfx_BeginScene and Gfx_EndScene, and
 * compares the canvas or the window with colours known beforehand or worked out by ExpectedBlend.
 * The fixtures differ in the states that Configure sets, such as filtering, full screen or the
 * depth buffer. Other tests cover batching, texture locks, image loading, repeatable output, mouse
 * mapping and the letterbox arithmetic.
 */
#include "platform/sdl_gl/gl_renderer.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/image_codec.h"
#include "tests/platform/sdl_gl/sdl_gl_fixture.h"

namespace platform::sdl_gl {
namespace {

// Colours are packed as ARGB, so shift 24 picks alpha, 16 red, 8 green and 0 blue. A byte of 0x80
// becomes 128 / 255, about 0.502.
float Channel(std::uint32_t c, int shift) {
  return static_cast<float>((c >> shift) & 0xFF) / 255.0f;
}

// What the blend bits should make of one texel, one vertex colour and the canvas beneath.
std::uint32_t ExpectedBlend(std::uint32_t texel, std::uint32_t color, std::uint32_t dst,
                            int blend) {
  // Worked for red with texel 0xC0FF8020, colour 0x80406080 and red 0x20 beneath, multiplied and
  // alpha blended: sa is 0.753 * 0.502 = 0.378, s is 1.0 * 0.251, and r is 0.251 * 0.378 + 0.125 *
  // 0.622 = 0.173, which rounds to 44. Without BLEND_ALPHABLEND the canvas keeps its full share
  // and r gives 56.
  const float ta = Channel(texel, 24), ca = Channel(color, 24);
  const float sa = ta * ca;
  std::uint32_t out = 0xFF000000u;
  for (int shift : {16, 8, 0}) {
    const float t = Channel(texel, shift), c = Channel(color, shift), d = Channel(dst, shift);
    // The sum is cut to 1 before alpha scales it: red 1.0 + 0.251 counts as 1.0. Cutting it only
    // at the end would give a brighter result for a translucent quad.
    const float s = std::min(1.0f, (blend & BLEND_COLORADD) ? t + c : t * c);
    const float r = (blend & BLEND_ALPHABLEND) ? s * sa + d * (1.0f - sa) : s * sa + d;
    out |= static_cast<std::uint32_t>(std::lround(std::min(1.0f, r) * 255.0f)) << shift;
  }
  return out;
}

// Channels are compared one by one, because the difference of two packed values would let a low
// channel borrow from the one above. The tolerance is in steps of 1/255.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift : {24, 16, 8, 0}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

using GlRendererTest = SdlGlTest;

// The texel, colour and background are translucent or mid-range, so adding and multiplying, or
// blending and accumulating, give results further apart than the tolerance of 2.
TEST_F(GlRendererTest, BlendBitsGiveTheExpectedPixels) {
  const std::uint32_t texel = 0xC0FF8020u, color = 0x80406080u, background = 0xFF204060u;
  const HTEXTURE tex = Solid(4, 4, texel);
  const struct {
    int blend;
    bool textured;
  } cases[] = {
      {BLEND_COLORMUL | BLEND_ALPHAADD, true},
      {BLEND_COLORADD | BLEND_ALPHAADD, true},
      {BLEND_COLORMUL | BLEND_ALPHABLEND, true},
      {BLEND_COLORADD | BLEND_ALPHABLEND, true},
      {BLEND_DEFAULT, false},  // no texture: a white one
  };
  for (const auto& c : cases) {
    hge_->Gfx_BeginScene(0);
    hge_->Gfx_Clear(background);
    // The quad covers x from 8 to 39 and y from 8 to 31. The probes below use column 39 as its
    // last and (40, 32) as the first pixel beyond its corner.
    const hgeQuad q = Quad(8, 8, 32, 24, color, c.textured ? tex : 0, c.blend);
    hge_->Gfx_RenderQuad(&q);
    hge_->Gfx_EndScene();
    const std::uint32_t want =
        ExpectedBlend(c.textured ? texel : 0xFFFFFFFFu, color, background, c.blend);
    const std::vector<std::uint32_t> pixels = Canvas();
    char what[64];
    std::snprintf(what, sizeof what, "blend %d textured %d", c.blend, c.textured);
    EXPECT_TRUE(Near(pixels[20 * kWidth + 20], want, 2))
        << what << std::hex << ": got " << pixels[20 * kWidth + 20] << " want " << want;
    // Outside the quad the clear colour stays, opaque.
    EXPECT_EQ(pixels[2 * kWidth + 2], background) << what;
    EXPECT_EQ(pixels[30 * kWidth + 39], pixels[20 * kWidth + 20]) << what << ": bottom-right edge";
    EXPECT_EQ(pixels[32 * kWidth + 40], background) << what << ": first pixel past the quad";
  }
}

// Consecutive quads with the same texture and blend share a draw call, and order is kept. A A B A
// therefore needs three calls, because the last A cannot join the first two across B. A clear also
// ends a batch: the two quads it separates are otherwise alike, yet cost two calls.
TEST_F(GlRendererTest, DrawCallsOnlyWhereTextureOrBlendChanges) {
  const HTEXTURE a = Solid(2, 2, 0xFFFF0000u), b = Solid(2, 2, 0xFF00FF00u);
  struct Item {
    HTEXTURE tex;
    int blend;
    bool clear;
  };
  const struct {
    const char* what;
    std::vector<Item> items;
    int draw_calls;
  } cases[] = {
      {"A A B A", {{a, 2, false}, {a, 2, false}, {b, 2, false}, {a, 2, false}}, 3},
      {"A A A", {{a, 2, false}, {a, 2, false}, {a, 2, false}}, 1},
      {"blend change", {{a, 2, false}, {a, 3, false}, {a, 3, false}}, 2},
      {"z-write bit", {{a, 2, false}, {a, 2 | BLEND_ZWRITE, false}}, 2},
      {"no texture", {{0, 2, false}, {0, 2, false}}, 1},
      {"clears between", {{0, 0, true}, {a, 2, false}, {0, 0, true}, {a, 2, false}}, 2},
      {"empty", {}, 0},
  };
  for (const auto& c : cases) {
    hge_->Gfx_BeginScene(0);
    // Clears are not counted, so this is both the expected quad total and the slot that places the
    // next quad 4 pixels further right.
    int quads = 0;
    for (const Item& item : c.items) {
      if (item.clear) {
        hge_->Gfx_Clear(0xFF000000u);
        continue;
      }
      const hgeQuad q =
          Quad(static_cast<float>(quads * 4), 0, 4, 4, 0xFFFFFFFFu, item.tex, item.blend);
      hge_->Gfx_RenderQuad(&q);
      ++quads;
    }
    hge_->Gfx_EndScene();
    EXPECT_EQ(hge_->last_frame_draw_calls(), c.draw_calls) << c.what;
    EXPECT_EQ(hge_->last_frame_quads(), quads) << c.what;
  }
}

TEST_F(GlRendererTest, QuadsOutsideASceneAreNotDrawn) {
  const hgeQuad q = Quad(0, 0, kWidth, kHeight, 0xFFFFFFFFu, 0, BLEND_DEFAULT);
  // No scene is open yet. The quad must be dropped and not held over, or it would be counted in
  // the scene that follows.
  hge_->Gfx_RenderQuad(&q);
  hge_->Gfx_BeginScene(0);
  hge_->Gfx_Clear(0xFF000000u);
  hge_->Gfx_EndScene();
  EXPECT_EQ(hge_->last_frame_quads(), 0);
  EXPECT_EQ(Pixel(10, 10), 0xFF000000u);
  EXPECT_FALSE(hge_->Gfx_BeginScene(123)) << "render targets are not offered";
}

// With filtering off, a quad drawn at the texture's own size shows unmixed texels, so tests can
// compare exact colours.
class NearestFilterTest : public SdlGlTest {
  void Configure(HgeImpl* hge) override { hge->System_SetStateBool(HGE_TEXTUREFILTER, false); }
};

TEST_F(NearestFilterTest, WritableLockUploadsItsRectangleAndReadOnlyLockNothing) {
  const std::uint32_t blue = 0xFF0000FFu, red = 0xFFFF0000u;
  const HTEXTURE tex = Solid(4, 4, blue);
  EXPECT_EQ(hge_->Texture_GetWidth(tex), 4);
  EXPECT_EQ(hge_->Texture_GetHeight(tex), 4);
  // The rectangle starts at (1, 1) and is 2 by 2, but the pointer steps by the full width of 4.
  // Indices 0 and 1 are texels (1, 1) and (2, 1), and 4 and 5 are the two below them.
  std::uint32_t* p = Api()->Texture_Lock(tex, false, 1, 1, 2, 2);
  ASSERT_NE(p, nullptr);
  p[0] = p[1] = p[4] = p[5] = red;  // rows are the texture's width apart
  hge_->Texture_Unlock(tex);
  // A read-only lock's writes stay in the array and never reach the GPU.
  std::uint32_t* all = Api()->Texture_Lock(tex, true);
  ASSERT_NE(all, nullptr);
  // A whole-texture lock starts at (0, 0), so index 5 is 1 * 4 + 1, the first texel painted red
  // above.
  EXPECT_EQ(all[5], red);
  all[0] = red;
  hge_->Texture_Unlock(tex);

  hge_->Gfx_BeginScene(0);
  hge_->Gfx_Clear(0xFF000000u);
  const hgeQuad q = Quad(0, 0, 4, 4, 0xFFFFFFFFu, tex, BLEND_DEFAULT);
  hge_->Gfx_RenderQuad(&q);
  hge_->Gfx_EndScene();
  const std::vector<std::uint32_t> pixels = Canvas();
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      // Texel (0, 0) is expected to be blue although the read-only lock wrote red to it, which is
      // how a wrongful upload would show.
      const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 2;
      EXPECT_EQ(pixels[y * kWidth + x], inside ? red : blue) << x << "," << y;
    }

  // Column 3 plus a width of 2 reaches 5 in a texture 4 wide. A rectangle that does not fit is
  // refused whole, not trimmed.
  EXPECT_EQ(Api()->Texture_Lock(tex, true, 3, 0, 2, 1), nullptr) << "past the right edge";
  EXPECT_EQ(Api()->Texture_Lock(tex, true, -1, 0, 1, 1), nullptr);
  EXPECT_EQ(Api()->Texture_Lock(0, true), nullptr);
}

TEST_F(NearestFilterTest, FilterStateChoosesNearestOrLinear) {
  const HTEXTURE tex = hge_->Texture_Create(2, 1);
  std::uint32_t* p = Api()->Texture_Lock(tex, false);
  p[0] = 0xFF000000u;
  p[1] = 0xFFFFFFFFu;
  hge_->Texture_Unlock(tex);
  auto draw = [&] {
    hge_->Gfx_BeginScene(0);
    const hgeQuad q = Quad(0, 0, kWidth, kHeight, 0xFFFFFFFFu, tex, BLEND_DEFAULT);
    hge_->Gfx_RenderQuad(&q);
    hge_->Gfx_EndScene();
    // The probe lies a little left of the middle, where the black texel meets the white one.
    // Nearest sampling still picks black there, while linear sampling gives a grey. One channel is
    // enough for a grey.
    return Pixel(kWidth / 2 - 4, 0) & 0xFFu;
  };
  EXPECT_EQ(draw(), 0u);
  // The state changes while the window is open and must affect a texture that already exists.
  hge_->System_SetStateBool(HGE_TEXTUREFILTER, true);
  const std::uint32_t linear = draw();
  EXPECT_GT(linear, 0u);
  EXPECT_LT(linear, 255u);
}

TEST_F(GlRendererTest, TexturesFromImageBytes) {
  const std::string path = ::testing::TempDir() + "sdl_gl_texture.png";
  // The third texel is fully transparent yet white. Its colour must survive loading, so decoding
  // may not multiply colour by alpha or blank hidden texels.
  const std::uint32_t source[6] = {0xFF112233u, 0x80445566u, 0x00FFFFFFu,
                                   0xFF000000u, 0x7F7F7F7Fu, 0xFFFF00FFu};
  ASSERT_TRUE(WritePng(path, 3, 2, source));
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int w = 0, h = 0;
  const HTEXTURE tex = hge_->Texture_CreateFromMemory(bytes.data(), bytes.size(), &w, &h);
  ASSERT_NE(tex, 0u);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  const std::uint32_t* p = Api()->Texture_Lock(tex, true);
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p[i], source[i]) << i;
  hge_->Texture_Unlock(tex);
  EXPECT_EQ(hge_->live_textures(), 1);
  hge_->Texture_Free(tex);
  EXPECT_EQ(hge_->live_textures(), 0);
  EXPECT_EQ(hge_->Texture_GetWidth(tex), 0);

  // The marker value shows whether a failed load writes to the sizes at all.
  w = h = -7;
  EXPECT_EQ(hge_->Texture_CreateFromMemory("not an image", 12, &w, &h), 0u);
  EXPECT_EQ(w, -7) << "sizes are reported only for a texture";
  EXPECT_EQ(hge_->Texture_Create(0, 5), 0u);
  std::remove(path.c_str());
}

TEST_F(GlRendererTest, TheSameFrameGivesTheSamePixels) {
  // Each run makes its own texture, so the lambda can also be used after System_Shutdown without
  // relying on an older handle.
  auto draw = [this] {
    const HTEXTURE tex = hge_->Texture_Create(16, 16);
    std::uint32_t* p = Api()->Texture_Lock(tex, false);
    // Alpha runs through 0 to 255 across the texture, so the overlapping quads mix many different
    // weights.
    for (int i = 0; i < 256; ++i)
      p[i] =
          (static_cast<std::uint32_t>(i) << 24) | (static_cast<std::uint32_t>(i * 7) & 0xFFFFFFu);
    hge_->Texture_Unlock(tex);
    hge_->Gfx_BeginScene(0);
    hge_->Gfx_Clear(0xFF203040u);
    for (int i = 0; i < 40; ++i) {
      hgeQuad q =
          Quad(0, 0, 0, 0, 0x80FFFFFFu | (static_cast<std::uint32_t>(i) * 0x051525u), tex, i % 4);
      const float cx = 5.0f + static_cast<float>(i) * 1.4f,
                  cy = 7.0f + static_cast<float>(i % 9) * 4.3f;
      const float angle = static_cast<float>(i) * 0.37f, r = 9.5f;
      for (int k = 0; k < 4; ++k) {
        // The corners are a quarter turn apart on a circle, which gives a rotated square. Its
        // slanted edges at fractional positions test rasterising as well as blending.
        const float a = angle + static_cast<float>(k) * 1.5707963f;
        q.v[k].x = cx + r * std::cos(a);
        q.v[k].y = cy + r * std::sin(a);
      }
      hge_->Gfx_RenderQuad(&q);
    }
    hge_->Gfx_EndScene();
    return Canvas();
  };
  const std::vector<std::uint32_t> first = draw();
  // The comparison is exact, with no tolerance, since the same machine draws the same commands
  // twice.
  EXPECT_EQ(draw(), first);
  hge_->System_Shutdown();
  ASSERT_TRUE(hge_->System_Initiate()) << hge_->System_GetErrorMessage();
  EXPECT_EQ(draw(), first) << "after a new window and context";
}

TEST_F(GlRendererTest, TheSnapshotIsWhatTheWindowShowsAndEveryFrameStartsFromBlack) {
  const HTEXTURE tex = Solid(8, 8, 0xC0FF8020u);
  auto frame = [&](bool clear) {
    hge_->Gfx_BeginScene(0);
    if (clear) hge_->Gfx_Clear(0xFF203040u);
    for (int i = 0; i < 12; ++i) {
      // The subtraction stays within the colour bits: the largest step, 11 * 0x0A1020 = 0x6EB160,
      // is below 0xFFFFFF, so alpha remains 0x90 for the whole series.
      hgeQuad q = Quad(0, 0, 0, 0, 0x90FFFFFFu - static_cast<std::uint32_t>(i) * 0x0A1020u,
                       i % 3 == 0 ? 0 : tex, i % 4);
      const float cx = 8.0f + static_cast<float>(i) * 4.3f, cy = 10.0f + (i % 5) * 6.1f;
      for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(i) * 0.41f + static_cast<float>(k) * 1.5707963f;
        q.v[k].x = cx + 7.5f * std::cos(a);
        q.v[k].y = cy + 7.5f * std::sin(a);
      }
      hge_->Gfx_RenderQuad(&q);
    }
    hge_->Gfx_EndScene();
  };
  // The order matters: the cleared frame comes first, so its colour would show in the second frame
  // if that one did not start from black.
  for (const bool clear : {true, false}) {
    frame(clear);
    std::vector<std::uint32_t> window;
    int w = 0, h = 0;
    ASSERT_TRUE(hge_->ReadWindow(&window, &w, &h));
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
    EXPECT_EQ(Canvas(), window) << "clear " << clear;
    // The corner no quad reaches: the clear colour, or black where the frame has no clear (not
    // what the frame before left).
    EXPECT_EQ(window[(kHeight - 1) * kWidth + kWidth - 1], clear ? 0xFF203040u : 0xFF000000u);
  }
}

// Canvases in a full-screen window: of another shape (bars) and of the window's own (scaled only).
class FullScreenTest : public SdlGlTest {
 protected:
  // A frame function that returns true ends HGE's loop, so System_Start handles the waiting
  // events, runs one frame and returns.
  static bool OneFrame() { return true; }
  void Configure(HgeImpl* hge) override {
    hge->System_SetStateBool(HGE_WINDOWED, false);
    hge->System_SetStateFunc(HGE_FRAMEFUNC, OneFrame);
    // HGE otherwise pauses a window without focus, and a test window cannot count on having it.
    hge->System_SetStateBool(HGE_DONTSUSPEND, true);
  }
};

TEST_F(FullScreenTest, TheCanvasSitsCentredBetweenClearedBarsAndTheMouseMapsIntoIt) {
  const std::uint32_t black = 0xFF000000u, back = 0xFF336699u, red = 0xFFFF0000u;
  // Against a 16:9 desktop these are wider, taller than wide, and 4:3, so bars fall above and
  // below in one case and at the sides in the others.
  const struct { int w, h; } canvases[] = {{96, 48}, {48, 64}, {64, 48}};
  for (const auto& c : canvases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // The canvas size takes effect when the window is created, so the fixture's window is closed
    // before the new size is set.
    hge_->System_Shutdown();
    hge_->System_SetStateInt(HGE_SCREENWIDTH, c.w);
    hge_->System_SetStateInt(HGE_SCREENHEIGHT, c.h);
    ASSERT_TRUE(hge_->System_Initiate()) << hge_->System_GetErrorMessage();
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(hge_->sdl_window(), &dw, &dh);
    const Letterbox box = FitCanvas(c.w, c.h, dw, dh);
    ASSERT_GT(box.width, 2 * c.w) << "the desktop is larger than the canvas: it is scaled up";
    // What an older frame left in the back buffer, bars included.
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    hge_->Gfx_BeginScene(0);
    hge_->Gfx_Clear(back);
    const hgeQuad q =
        Quad(0, 0, static_cast<float>(c.w / 2), static_cast<float>(c.h / 2), red, 0, BLEND_DEFAULT);
    hge_->Gfx_RenderQuad(&q);
    hge_->Gfx_EndScene();

    std::vector<std::uint32_t> window;
    int w = 0, h = 0;
    ASSERT_TRUE(hge_->ReadWindow(&window, &w, &h));
    ASSERT_EQ(w, dw);
    ASSERT_EQ(h, dh);
    auto at = [&](int x, int y) { return window[static_cast<std::size_t>(y) * w + x]; };
    int wrong_bar = 0, stale = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool inside =
            x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
        if (!inside && at(x, y) != black) ++wrong_bar;
        // A blend of the two colours counts as wrong too, so scaling up has to keep the quad's
        // edge sharp.
        if (inside && at(x, y) != back && at(x, y) != red) ++stale;
      }
    EXPECT_EQ(wrong_bar, 0) << "bar pixels that are not black";
    EXPECT_EQ(stale, 0) << "canvas pixels of neither the clear nor the quad";
    EXPECT_EQ(at(box.x, box.y), red) << "the canvas' top left";
    // The quad fills the canvas' top left quarter, so its edge lands on the middle of the box: the
    // pixel before it is red and the pixel at it has the clear colour.
    EXPECT_EQ(at(box.x + box.width / 2 - 1, box.y + box.height / 2 - 1), red);
    EXPECT_EQ(at(box.x + box.width / 2, box.y + box.height / 2), back);
    EXPECT_EQ(at(box.x + box.width - 1, box.y + box.height - 1), back);

    // The snapshot is the canvas at its own size.
    std::vector<std::uint32_t> canvas;
    ASSERT_TRUE(hge_->ReadCanvas(&canvas));
    ASSERT_EQ(canvas.size(), static_cast<std::size_t>(c.w * c.h));
    EXPECT_EQ(canvas[static_cast<std::size_t>(c.w / 2 - 1) + (c.h / 2 - 1) * c.w], red);
    EXPECT_EQ(canvas[static_cast<std::size_t>(c.w / 2) + (c.h / 2) * c.w], back);

    // Window points map to canvas pixels; the bars to the nearest edge.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(hge_->sdl_window(), &ww, &wh);
    // Mouse events are in window points, which can differ from drawable pixels, so a second box is
    // fitted to the window size. For a 96x48 canvas in a 1920x1080 window the box is 1920x960 at y
    // 60, and the point (1440, 300) maps to (72, 12).
    const Letterbox wbox = FitCanvas(c.w, c.h, ww, wh);
    const struct {
      int x, y;
      float want_x, want_y;
    } points[] = {
        {wbox.x + wbox.width * 3 / 4, wbox.y + wbox.height / 4, c.w * 0.75f, c.h * 0.25f},
        {0, 0, 0.0f, 0.0f},
        {ww - 1, wh - 1, c.w - 1.0f, c.h - 1.0f},
    };
    for (const auto& p : points) {
      // Waiting events are dropped so that an earlier pointer motion does not mix with the one
      // pushed here.
      SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
      SDL_Event e{};
      e.type = SDL_MOUSEMOTION;
      e.motion.x = p.x;
      e.motion.y = p.y;
      SDL_PushEvent(&e);
      ASSERT_TRUE(hge_->System_Start());
      float x = -1, y = -1;
      hge_->Input_GetMousePos(&x, &y);
      EXPECT_NEAR(x, p.want_x, 0.5f) << p.x << "," << p.y;
      EXPECT_NEAR(y, p.want_y, 0.5f) << p.x << "," << p.y;
    }
  }
}

class ZBufferTest : public SdlGlTest {
  void Configure(HgeImpl* hge) override { hge->System_SetStateBool(HGE_ZBUFFER, true); }
};

TEST_F(ZBufferTest, ZWriteHidesWhatLiesBehind) {
  // The near quad is drawn first, so without depth the far one would paint over it. A smaller z is
  // nearer: with BLEND_ZWRITE the 0.2 is stored and the far quad at 0.8 is rejected.
  auto frame = [this](int first_blend) {
    hge_->Gfx_BeginScene(0);
    hge_->Gfx_Clear(0xFF000000u);
    hgeQuad near = Quad(0, 0, kWidth, kHeight, 0xFFFF0000u, 0, first_blend);
    for (hgeVertex& v : near.v) v.z = 0.2f;
    hgeQuad far = Quad(0, 0, kWidth, kHeight, 0xFF00FF00u, 0, BLEND_DEFAULT);
    for (hgeVertex& v : far.v) v.z = 0.8f;
    hge_->Gfx_RenderQuad(&near);
    hge_->Gfx_RenderQuad(&far);
    hge_->Gfx_EndScene();
    return Pixel(5, 5);
  };
  EXPECT_EQ(frame(BLEND_DEFAULT | BLEND_ZWRITE), 0xFFFF0000u);
  // Without the bit the near quad leaves no depth behind, so the later quad wins. This also needs
  // the 0.2 stored by the previous frame to be gone.
  EXPECT_EQ(frame(BLEND_DEFAULT), 0xFF00FF00u);
  EXPECT_EQ(frame(BLEND_DEFAULT | BLEND_ZWRITE), 0xFFFF0000u) << "the clear resets depth";
}

TEST(FitCanvas, CentresTheLargestCanvasShapedRectangle) {
  const struct {
    int window_w, window_h;
    Letterbox box;
  } cases[] = {
      {1024, 768, {0, 0, 1024, 768}},   {1920, 1080, {240, 0, 1440, 1080}},
      {1280, 1024, {0, 32, 1280, 960}}, {512, 384, {0, 0, 512, 384}},
      {0, 768, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // The smaller of the two ratios sets the scale. For 1920x1080 they are 1.875 and 1.40625, so
    // the box is 1440x1080 with (1920 - 1440) / 2 = 240 on the left. A window with no width gives
    // an empty box.
    const Letterbox b = FitCanvas(1024, 768, c.window_w, c.window_h);
    EXPECT_EQ(b.x, c.box.x) << c.window_w << "x" << c.window_h;
    EXPECT_EQ(b.y, c.box.y) << c.window_w << "x" << c.window_h;
    EXPECT_EQ(b.width, c.box.width) << c.window_w << "x" << c.window_h;
    EXPECT_EQ(b.height, c.box.height) << c.window_w << "x" << c.window_h;
  }
}

}  // namespace
}  // namespace platform::sdl_gl
