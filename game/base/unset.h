// The engine's "not given" value, -1000, as the game passes it: a fade of -1000 takes the sound's
// own default, a volume, pan or frequency of -1000 stays as it is, and a coordinate of -1000 takes
// the effect descriptor's own place; a point of (-1000, -1000) is no point. The engine compares
// with exactly this number, so the game writes it only through this name.
#pragma once

namespace tolvarin {

inline constexpr int kUnset = -1000;

}  // namespace tolvarin
