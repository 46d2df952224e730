#include "platform/sdl_gl/canvas_view.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::sdl_gl {
namespace {

// The 1024x768 canvas in drawables wider, taller, equal to and smaller than it, and on a display of
// two pixels a point: where it is drawn, and where window points land on it.
TEST(CanvasView, FitsTheCanvasIntoTheGrantedDrawableAndMapsWindowPointsBackIntoIt) {
  struct Probe {
    float x, y;            // window point
    float want_x, want_y;  // canvas position (clamped)
    bool inside;           // on the canvas, not on a bar or past the window
  };
  const struct {
    const char* what;
    int w, h;
    float per_point;
    Letterbox box;
    Probe probes[4];
  } cases[] = {
      {"wider",
       1920,
       1080,
       1.0f,
       {240, 0, 1440, 1080},
       {{240, 0, 0, 0, true},
        {960, 540, 512, 384, true},
        {100, 500, 0, 355.56f, false},
        {1800, 1079, 1023, 767, false}}},
      {"taller",
       1280,
       1024,
       1.0f,
       {0, 32, 1280, 960},
       {{640, 512, 512, 384, true},
        {100, 10, 80, 0, false},
        {1279, 991, 1023, 767, true},
        {0, 992, 0, 767, false}}},
      {"equal",
       1024,
       768,
       1.0f,
       {0, 0, 1024, 768},
       {{0, 0, 0, 0, true},
        {1023, 767, 1023, 767, true},
        {1024, 768, 1023, 767, false},
        {-5, 10, 0, 10, false}}},
      {"smaller",
       800,
       600,
       1.0f,
       {0, 0, 800, 600},
       {{400, 300, 512, 384, true},
        {799, 599, 1022.72f, 766.72f, true},
        {0, 0, 0, 0, true},
        {800, 300, 1023, 384, false}}},
      {"smaller and wider",
       640,
       360,
       1.0f,
       {80, 0, 480, 360},
       {{320, 180, 512, 384, true},
        {80, 0, 0, 0, true},
        {40, 100, 0, 213.33f, false},
        {600, 359, 1023, 765.87f, false}}},
      // 1280x800 points.
      {"two pixels a point",
       2560,
       1600,
       2.0f,
       {213, 0, 2133, 1600},
       {{640, 400, 512.24f, 384, true},
        {106.5f, 0, 0, 0, true},
        {50, 400, 0, 384, false},
        {1279, 799, 1023, 767, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
    CanvasView view;
    view.Set(1024, 768, c.w, c.h, c.per_point, c.per_point);
    EXPECT_EQ(view.box().x, c.box.x);
    EXPECT_EQ(view.box().y, c.box.y);
    EXPECT_EQ(view.box().width, c.box.width);
    EXPECT_EQ(view.box().height, c.box.height);
    EXPECT_EQ(view.drawable_width(), c.w);
    EXPECT_EQ(view.drawable_height(), c.h);
    for (const Probe& p : c.probes) {
      float x = -1, y = -1;
      EXPECT_EQ(view.ToCanvas(p.x, p.y, &x, &y), p.inside) << p.x << "," << p.y;
      EXPECT_NEAR(x, p.want_x, 0.01f) << p.x << "," << p.y;
      EXPECT_NEAR(y, p.want_y, 0.01f) << p.x << "," << p.y;
    }
    // And back: the canvas' centre is under the window's centre, its corner under the box's.
    int wx = -1, wy = -1;
    view.ToWindow(512, 384, &wx, &wy);
    EXPECT_NEAR(wx, c.w / c.per_point / 2, 1.0f);
    EXPECT_NEAR(wy, c.h / c.per_point / 2, 1.0f);
    view.ToWindow(0, 0, &wx, &wy);
    EXPECT_EQ(wx, static_cast<int>(c.box.x / c.per_point));
    EXPECT_EQ(wy, static_cast<int>(c.box.y / c.per_point));
  }
}

TEST(CanvasView, AWindowWithNoRoomLeavesTheMouseWhereItWas) {
  CanvasView view;
  view.Set(1024, 768, 0, 768);
  float x = 100, y = 200;
  EXPECT_FALSE(view.ToCanvas(10, 10, &x, &y));
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 200);
}

}  // namespace
}  // namespace platform::sdl_gl
