/*
 * Fits the canvas into the window at its own aspect ratio and converts positions between the two.
 * Set computes the box once, and both conversions then use that stored box, so it must be called
 * again whenever the drawable or the display scale changes. An empty canvas or window leaves a box
 * of zero size.
 */
#include "platform/sdl_gl/canvas_view.h"

#include <algorithm>

namespace platform::sdl_gl {

Letterbox FitCanvas(int canvas_width, int canvas_height, int window_width, int window_height) {
  Letterbox box;
  if (canvas_width <= 0 || canvas_height <= 0 || window_width <= 0 || window_height <= 0)
    return box;
  // Compare the aspect ratios in integers so that an exact fit gives exact sizes.
  if (static_cast<long long>(window_width) * canvas_height <=
      static_cast<long long>(window_height) * canvas_width) {
    // The width is the limit: an 800x600 canvas in a 1000x1000 window becomes 1000x750, with bars
    // of 125 above and below.
    box.width = window_width;
    box.height =
        static_cast<int>(static_cast<long long>(window_width) * canvas_height / canvas_width);
  } else {
    // The height is the limit: 800x600 in 1920x1080 becomes 1440x1080, with x at 240.
    box.height = window_height;
    box.width =
        static_cast<int>(static_cast<long long>(window_height) * canvas_width / canvas_height);
  }
  box.x = (window_width - box.width) / 2;
  box.y = (window_height - box.height) / 2;
  return box;
}

void CanvasView::Set(int canvas_width, int canvas_height, int drawable_width, int drawable_height,
                     float pixels_per_point_x, float pixels_per_point_y) {
  canvas_width_ = canvas_width;
  canvas_height_ = canvas_height;
  drawable_width_ = drawable_width;
  drawable_height_ = drawable_height;
  // A scale of zero or less falls back to 1, since ToWindow divides by it.
  pixels_per_point_x_ = pixels_per_point_x > 0.0f ? pixels_per_point_x : 1.0f;
  pixels_per_point_y_ = pixels_per_point_y > 0.0f ? pixels_per_point_y : 1.0f;
  box_ = FitCanvas(canvas_width, canvas_height, drawable_width, drawable_height);
}

bool CanvasView::ToCanvas(float x, float y, float* canvas_x, float* canvas_y) const {
  if (box_.width <= 0 || box_.height <= 0) return false;
  // With the box at x 240 and 1440 wide, a scale of 2 and an 800 wide canvas, window x 480 gives
  // px 720 and canvas x 400.
  const float px = x * pixels_per_point_x_ - static_cast<float>(box_.x);
  const float py = y * pixels_per_point_y_ - static_cast<float>(box_.y);
  const float cx = px * static_cast<float>(canvas_width_) / static_cast<float>(box_.width);
  const float cy = py * static_cast<float>(canvas_height_) / static_cast<float>(box_.height);
  *canvas_x = std::clamp(cx, 0.0f, static_cast<float>(canvas_width_ - 1));
  *canvas_y = std::clamp(cy, 0.0f, static_cast<float>(canvas_height_ - 1));
  // Tested on the unclamped point; the right and bottom edges are already outside.
  return px >= 0.0f && py >= 0.0f && px < static_cast<float>(box_.width) &&
         py < static_cast<float>(box_.height);
}

void CanvasView::ToWindow(float canvas_x, float canvas_y, int* x, int* y) const {
  *x = 0;
  *y = 0;
  // With no canvas set there is nothing to divide by, and the answer stays 0, 0.
  if (canvas_width_ <= 0 || canvas_height_ <= 0) return;
  const float px = static_cast<float>(box_.x) +
                   canvas_x * static_cast<float>(box_.width) / static_cast<float>(canvas_width_);
  const float py = static_cast<float>(box_.y) +
                   canvas_y * static_cast<float>(box_.height) / static_cast<float>(canvas_height_);
  *x = static_cast<int>(px / pixels_per_point_x_);
  *y = static_cast<int>(py / pixels_per_point_y_);
}

}  // namespace platform::sdl_gl
