// Where the canvas lies in the window the system granted, and the way from a window point back
// into the canvas. The drawing and the mouse go through the same view, so a click lands on what
// is drawn under it.
//
// Sizes are in pixels (the window's drawable); mouse positions come in window points, which differ
// from pixels by the display's scale on high-density screens.
#pragma once

namespace platform::sdl_gl {

struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;  // the canvas' place in the window, in pixels
};
// The largest canvas-shaped rectangle centred in a window of the given size.
Letterbox FitCanvas(int canvas_width, int canvas_height, int window_width, int window_height);

class CanvasView {
 public:
  // The drawable granted, and how many of its pixels one window point spans on each axis.
  void Set(int canvas_width, int canvas_height, int drawable_width, int drawable_height,
           float pixels_per_point_x = 1.0f, float pixels_per_point_y = 1.0f);

  const Letterbox& box() const { return box_; }
  int drawable_width() const { return drawable_width_; }
  int drawable_height() const { return drawable_height_; }

  // The canvas position under a window point, clamped to the canvas (a drag past its edge stays
  // on the edge); false where the point lies on a bar or outside the window. With no canvas on
  // screen (an empty window) the position is left as it was.
  bool ToCanvas(float x, float y, float* canvas_x, float* canvas_y) const;
  // The window point over a canvas position.
  void ToWindow(float canvas_x, float canvas_y, int* x, int* y) const;

 private:
  int canvas_width_ = 0, canvas_height_ = 0;
  int drawable_width_ = 0, drawable_height_ = 0;
  float pixels_per_point_x_ = 1.0f, pixels_per_point_y_ = 1.0f;
  Letterbox box_;
};

}  // namespace platform::sdl_gl
