// HGE's 2D vector of two floats.
#pragma once

namespace platform {
struct hgeVector { float x = 0, y = 0; hgeVector() = default; hgeVector(float x_, float y_) : x(x_), y(y_) {} };
}  // namespace platform
