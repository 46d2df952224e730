// The speech windows' rules that need no nodes, shared by the townspeople and the guide.
//
// Rule easy to break: a display time of -1 follows the text's length in bytes, with the product
// taken in 64 bits and a length limit of 0 or less read as "as long as the longest", so that no
// data divides by zero.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tolvarin {

// m_common's display times, read once.
struct SpeechTimes {
  int defaultTime = 0;  // man_dtext_time_default
  int timeMax = 0;      // def_edip_dtext_time_max
  int timeMin = 0;      // def_edip_dtext_time_min
  int lenMax = 0;       // def_edip_dtext_len_max
};

// The display time of a text of `bytes` bytes for the caller's time: 0 takes the default, and -1
// (also as the default) is bytes x timeMax / lenMax, raised to timeMin, lowered to timeMax.
int SpeechDisplayTime(int time, std::size_t bytes, const SpeechTimes& times);

// Where an open window's panel lies on the screen, the number of its opening (a later opening has
// a larger one) and whose it is, for its owner's list.
struct SpeechArea {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::int64_t opening = 0;
  int owner = 0;
  bool close = false;
};

// Panels that only touch do not overlap.
bool SpeechAreasOverlap(const SpeechArea& a, const SpeechArea& b);

// Sorts the areas newest first and marks for closing each one that overlaps a newer one that
// stays: the latest word is kept and no two windows left open overlap. Allocates nothing.
void SeparateSpeechAreas(SpeechArea* areas, int count);

}  // namespace tolvarin
