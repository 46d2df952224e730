// Windows whose drawable is not the size SDL reports, as a full-screen request no window manager
// carries out leaves them. The offscreen driver makes them the same way: its surface keeps the
// size it was made with, whatever size the window is set to or whatever mode it is switched to.
#include "platform/sdl_gl/granted_size.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/sdl_gl/sdl_gl_fixture.h"

namespace platform::sdl_gl {
namespace {

struct Seen {
  HGE* hge = nullptr;
  std::vector<hgeInputEvent> events;
  bool left_held = false;
  float mouse_x = -1, mouse_y = -1;
};
Seen g_seen;

bool RecordFrame() {
  hgeInputEvent e;
  while (g_seen.hge->Input_GetEvent(&e)) g_seen.events.push_back(e);
  g_seen.left_held = g_seen.hge->Input_GetKeyState(HGEK_LBUTTON);
  g_seen.hge->Input_GetMousePos(&g_seen.mouse_x, &g_seen.mouse_y);
  return true;  // one frame a System_Start
}

class GrantedSizeTest : public SdlGlTest {
 protected:
  void Configure(HgeImpl* hge) override {
    g_seen = Seen();
    g_seen.hge = hge;
    hge->System_SetStateFunc(HGE_FRAMEFUNC, RecordFrame);
    hge->System_SetStateBool(HGE_DONTSUSPEND, true);
  }
  // One frame that reads these mouse events at window points; the events it saw.
  std::vector<hgeInputEvent> Frame(std::vector<SDL_Event> events) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (SDL_Event& e : events) SDL_PushEvent(&e);
    g_seen.events.clear();
    EXPECT_TRUE(hge_->System_Start());
    return g_seen.events;
  }
  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
};

TEST_F(GrantedSizeTest, TheCanvasIsFittedIntoTheSizeGrantedAndTheMouseMapsThroughIt) {
  enum class Change { kDesktopResizesTheWindow, kToWindow, kToFullScreen };
  const struct {
    const char* what;
    int canvas_w, canvas_h;
    bool open_windowed;
    Change change;
    int granted_w, granted_h;
    Letterbox box;
    int off_x, off_y;            // a window point off the canvas
    float nearest_x, nearest_y;  // the canvas pixel nearest to it
  } cases[] = {
      {"a window the desktop resizes to 1280x1024",
       1024,
       768,
       true,
       Change::kDesktopResizesTheWindow,
       1024,
       768,
       {0, 0, 1024, 768},
       1100,
       900,
       1023,
       767},
      // The desktop is the offscreen display's 1024x768: the canvas is scaled 1.28 between bars.
      {"opened full screen, then switched to a window",
       800,
       480,
       false,
       Change::kToWindow,
       1024,
       768,
       {0, 77, 1024, 614},
       500,
       30,
       390.625f,
       0},
      {"opened in a window, then switched to full screen",
       800,
       600,
       true,
       Change::kToFullScreen,
       800,
       600,
       {0, 0, 800, 600},
       900,
       700,
       799,
       599},
  };
  const std::uint32_t black = 0xFF000000u, back = 0xFF336699u, red = 0xFFFF0000u;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hge_->System_Shutdown();
    hge_->System_SetStateInt(HGE_SCREENWIDTH, c.canvas_w);
    hge_->System_SetStateInt(HGE_SCREENHEIGHT, c.canvas_h);
    hge_->System_SetStateBool(HGE_WINDOWED, c.open_windowed);
    ASSERT_TRUE(hge_->System_Initiate()) << hge_->System_GetErrorMessage();
    SDL_Window* window = hge_->sdl_window();
    switch (c.change) {
      case Change::kDesktopResizesTheWindow: SDL_SetWindowSize(window, 1280, 1024); break;
      case Change::kToWindow: hge_->System_SetStateBool(HGE_WINDOWED, true); break;
      case Change::kToFullScreen: hge_->System_SetStateBool(HGE_WINDOWED, false); break;
    }
    EXPECT_EQ(hge_->System_GetStateBool(HGE_WINDOWED), c.change != Change::kToFullScreen);
    int reported_w = 0, reported_h = 0;
    SDL_GL_GetDrawableSize(window, &reported_w, &reported_h);
    ASSERT_FALSE(reported_w == c.granted_w && reported_h == c.granted_h)
        << "SDL reports another size than the window has";
    int granted_w = 0, granted_h = 0;
    ASSERT_TRUE(ReadGrantedSize(window, &granted_w, &granted_h));
    EXPECT_EQ(granted_w, c.granted_w);
    EXPECT_EQ(granted_h, c.granted_h);

    // What an older frame left in the back buffer, bars included.
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(hge_->Gfx_BeginScene(0));
    hge_->Gfx_Clear(back);
    const hgeQuad q = Quad(0, 0, static_cast<float>(c.canvas_w / 2),
                           static_cast<float>(c.canvas_h / 2), red, 0, BLEND_DEFAULT);
    hge_->Gfx_RenderQuad(&q);
    hge_->Gfx_EndScene();

    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(hge_->ReadWindow(&pixels, &w, &h));
    ASSERT_EQ(w, c.granted_w);
    ASSERT_EQ(h, c.granted_h);
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * w + x]; };
    const Letterbox& b = c.box;
    int wrong_bar = 0, stale = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool inside = x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height;
        if (!inside && at(x, y) != black) ++wrong_bar;
        if (inside && at(x, y) != back && at(x, y) != red) ++stale;
      }
    EXPECT_EQ(wrong_bar, 0) << "bar pixels that are not black";
    EXPECT_EQ(stale, 0) << "canvas pixels of neither the clear nor the quad";
    // The quad is the canvas' top left quarter, scaled with it.
    EXPECT_EQ(at(b.x, b.y), red) << "the canvas' top left";
    EXPECT_EQ(at(b.x + b.width / 2 - 2, b.y + b.height / 2 - 2), red);
    EXPECT_EQ(at(b.x + b.width / 2 + 1, b.y + b.height / 2 + 1), back);
    EXPECT_EQ(at(b.x + b.width - 1, b.y + b.height - 1), back) << "the canvas' bottom right";

    // A press where the canvas' point (3/4, 1/4) is drawn lands there.
    const int px = b.x + b.width * 3 / 4, py = b.y + b.height / 4;
    std::vector<hgeInputEvent> seen =
        Frame({Mouse(SDL_MOUSEMOTION, px, py), Mouse(SDL_MOUSEBUTTONDOWN, px, py)});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].type, INPUT_MBUTTONDOWN);
    EXPECT_NEAR(seen[1].x, c.canvas_w * 0.75f, 1.0f);
    EXPECT_NEAR(seen[1].y, c.canvas_h * 0.25f, 1.0f);
    EXPECT_TRUE(g_seen.left_held);
    EXPECT_NEAR(g_seen.mouse_x, c.canvas_w * 0.75f, 1.0f);
    EXPECT_NEAR(g_seen.mouse_y, c.canvas_h * 0.25f, 1.0f);

    // Its release off the canvas still comes, at the nearest canvas pixel.
    seen = Frame({Mouse(SDL_MOUSEBUTTONUP, c.off_x, c.off_y)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, INPUT_MBUTTONUP);
    EXPECT_FALSE(g_seen.left_held);
    EXPECT_NEAR(seen[0].x, c.nearest_x, 0.01f);
    EXPECT_NEAR(seen[0].y, c.nearest_y, 0.01f);

    // A press off the canvas, where nothing is drawn, is no press; nor is its release.
    seen = Frame({Mouse(SDL_MOUSEBUTTONDOWN, c.off_x, c.off_y)});
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(g_seen.left_held);
    seen = Frame({Mouse(SDL_MOUSEBUTTONUP, c.off_x, c.off_y)});
    EXPECT_TRUE(seen.empty());
  }
}

}  // namespace
}  // namespace platform::sdl_gl
