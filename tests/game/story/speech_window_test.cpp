// The speech windows' display time by the text's length.
#include "game/story/speech_window.h"

#include <gtest/gtest.h>

namespace tolvarin {
namespace {

TEST(SpeechWindow, DisplayTimeFollowsTheTextsLength) {
  const SpeechTimes settings{4000, 5000, 1500, 100};
  SpeechTimes lengthDefault = settings;
  lengthDefault.defaultTime = -1;
  SpeechTimes noLength = settings;
  noLength.lenMax = 0;
  SpeechTimes hugeMax = settings;
  hugeMax.timeMax = 2000000000;
  hugeMax.timeMin = 0;
  hugeMax.lenMax = 1000000000;
  const struct {
    const char* what;
    int time;
    std::size_t bytes;
    const SpeechTimes& times;
    int ms;
  } cases[] = {
      {"10 bytes are raised to the least", -1, 10, settings, 1500},
      {"60 bytes", -1, 60, settings, 3000},
      {"300 bytes are lowered to the most", -1, 300, settings, 5000},
      {"time 0 takes the default", 0, 300, settings, 4000},
      {"a default of -1 follows the length too", 0, 60, lengthDefault, 3000},
      {"a given time stays", 700, 300, settings, 700},
      {"a length limit of 0 divides nothing: the most", -1, 60, noLength, 5000},
      {"the product is taken in 64 bits", -1, 1000, hugeMax, 2000},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpeechDisplayTime(c.time, c.bytes, c.times), c.ms) << c.what;
}

}  // namespace
}  // namespace tolvarin
