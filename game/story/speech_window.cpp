/*
 * Works out how long a speech window stays up and which overlapping windows must close.
 */
#include "game/story/speech_window.h"

#include <algorithm>
#include <cstdint>

namespace tolvarin {

int SpeechDisplayTime(int time, std::size_t bytes, const SpeechTimes& t) {
  if (time == 0) time = t.defaultTime;
  if (time != -1) return time;
  std::int64_t ms = t.timeMax;
  // The 64-bit product cannot wrap as an int would; with timeMax 5000 and lenMax 100, 40 bytes
  // give 2000.
  if (t.lenMax > 0) ms = static_cast<std::int64_t>(bytes) * t.timeMax / t.lenMax;
  if (ms < t.timeMin) ms = t.timeMin;
  if (ms > t.timeMax) ms = t.timeMax;
  return static_cast<int>(ms);
}

bool SpeechAreasOverlap(const SpeechArea& a, const SpeechArea& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

void SeparateSpeechAreas(SpeechArea* areas, int count) {
  std::sort(areas, areas + count,
            [](const SpeechArea& a, const SpeechArea& b) { return a.opening > b.opening; });
  // Latest opened comes first and stays; a window already closing closes no other.
  for (int i = 0; i < count; ++i) {
    areas[i].close = false;
    for (int k = 0; k < i && !areas[i].close; ++k)
      areas[i].close = !areas[k].close && SpeechAreasOverlap(areas[i], areas[k]);
  }
}

}  // namespace tolvarin
