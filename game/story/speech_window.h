// The speech windows' rules that need no nodes, shared by the townspeople and the guide.
//
// Rule easy to break: a display time of -1 follows the text's length in bytes, with the product
// taken in 64 bits and a length limit of 0 or less read as "as long as the longest", so that no
// data divides by zero.
#pragma once

#include <cstddef>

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

}  // namespace tolvarin
