#include "game/story/speech_window.h"

#include <cstdint>

namespace tolvarin {

int SpeechDisplayTime(int time, std::size_t bytes, const SpeechTimes& t) {
  if (time == 0) time = t.defaultTime;
  if (time != -1) return time;
  std::int64_t ms = t.timeMax;
  if (t.lenMax > 0) ms = static_cast<std::int64_t>(bytes) * t.timeMax / t.lenMax;
  if (ms < t.timeMin) ms = t.timeMin;
  if (ms > t.timeMax) ms = t.timeMax;
  return static_cast<int>(ms);
}

}  // namespace tolvarin
