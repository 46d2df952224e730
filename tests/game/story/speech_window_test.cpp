// The speech windows' display time by the text's length, and which of the open windows close so
// that none overlaps another.
#include "game/story/speech_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvarin {
namespace {

// A given time above 0 stays and 0 takes the default. A time of -1, passed in or as the default,
// gives bytes * timeMax / lenMax, held between timeMin and timeMax. With 5000 ms for 100 bytes, 60
// bytes give 3000, 10 give 500 and rise to 1500, and 300 give 15000 and drop to 5000.
TEST(SpeechWindow, DisplayTimeFollowsTheTextsLength) {
  const SpeechTimes settings{4000, 5000, 1500, 100};
  SpeechTimes lengthDefault = settings;
  lengthDefault.defaultTime = -1;
  SpeechTimes noLength = settings;
  noLength.lenMax = 0;
  SpeechTimes hugeMax = settings;
  hugeMax.timeMax = 2000000000;
  // 1000 * 2000000000 does not fit in 32 bits; divided by lenMax it is 2000. The least is 0 so
  // that no lower limit hides a wrong product.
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

// The four numbers are two opposite corners, not a place and a size. The close flag is not filled
// in, since it is the result of SeparateSpeechAreas.
SpeechArea Area(float x0, float y0, float x1, float y1, int opening, int owner) {
  SpeechArea a;
  a.x0 = x0;
  a.y0 = y0;
  a.x1 = x1;
  a.y1 = y1;
  a.opening = opening;
  a.owner = owner;
  return a;
}

// The opening number ranks the windows, not the owner or the place in the list: opening 7 of owner
// 1 beats opening 3 of owner 2 in either order. A window closes only for a newer one that itself
// stays.
TEST(SpeechWindow, OfOverlappingWindowsTheNewestStaysAndNoneLeftOpenOverlaps) {
  const struct {
    const char* what;
    std::vector<SpeechArea> areas;
    std::string closed;  // owners closed, by opening from the newest
  } cases[] = {
      {"apart", {Area(0, 0, 100, 50, 1, 1), Area(200, 0, 300, 50, 2, 2)}, ""},
      {"edges that touch", {Area(0, 0, 100, 50, 1, 1), Area(100, 50, 200, 90, 2, 2)}, ""},
      {"the older closes", {Area(0, 0, 100, 50, 7, 1), Area(90, 40, 190, 90, 3, 2)}, "2"},
      {"whatever the order given", {Area(90, 40, 190, 90, 3, 2), Area(0, 0, 100, 50, 7, 1)}, "2"},
      // 3 overlaps 2 and 1, 2 overlaps 1: 3 stays, 2 and 1 close.
      {"a heap of three",
       {Area(0, 0, 100, 50, 1, 1), Area(20, 10, 120, 60, 2, 2), Area(40, 20, 140, 70, 3, 3)},
       "21"},
      // 2 closes under 3; 1 overlaps only 2, which is closed: 1 stays.
      {"a chain",
       {Area(0, 0, 100, 50, 1, 1), Area(90, 0, 190, 50, 2, 2), Area(180, 0, 280, 50, 3, 3)},
       "2"},
  };
  for (const auto& c : cases) {
    // The call sorts the array and marks it in place, so it gets a copy of the constant case.
    std::vector<SpeechArea> areas = c.areas;
    SeparateSpeechAreas(areas.data(), static_cast<int>(areas.size()));
    std::string closed;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      if (i > 0) EXPECT_GT(areas[i - 1].opening, areas[i].opening) << c.what << ": newest first";
      if (areas[i].close) closed += std::to_string(areas[i].owner);
    }
    EXPECT_EQ(closed, c.closed) << c.what;
  }
}

}  // namespace
}  // namespace tolvarin
