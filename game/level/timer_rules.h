// The timer panel's pure rules: the level's time, where the fill stands for the time shown and how
// dark it is, the developer clock's text, the countdown's speed, the pour of a time gain and the
// count-up of awarded score and gold. The panel moves its nodes and books by these; nothing here
// touches a node.
//
// Rule easy to break: a level_time of 0 or less means the level is played untimed, so the fill is
// full and never dark; it is never a divisor.
#pragma once

#include <string>

namespace tolvarin {

struct TimerFillInput {
  bool puzzle = false;
  // Puzzle levels: the turns fill's shown height in pixels.
  float puzzle_fill = 0.0f;
  // Other levels: the time the fill shows (rise value, time left or summary time), in ms.
  float shown_time = 0.0f;
  int level_time = 0;
  bool untimed = false;
  bool fill_rising = false;
  int timer_height = 0;
  float dark_k = 0.0f;
  float dark_per = 0.0f;
};

struct TimerFill {
  // The height the time stands for (may pass the tube); the panel keeps it as fill_height.
  float fill_height = 0.0f;
  // The drawn height: at most the tube, at least a 2-pixel sliver.
  float visible = 0.0f;
  bool darkened = false;
  // The fill's grey level when darkened (1 at dark_per percent, 1 - dark_k at 0).
  float shade = 1.0f;
};

TimerFill PlaceTimerFill(const TimerFillInput& in);

// A rectangle of a picture's texture: its top-left corner and size, in pixels.
struct PictureRect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};
// The part of the fill's picture drawn for a fill `visible` pixels high: its bottom rows, so that
// the picture is cut at the top and stays where it stands in the tube (never taller than itself).
PictureRect CutFillPicture(const PictureRect& full, float visible);

// levels_timer's ttime as the panel's level_time: ms (puzzles: turns), stretched by the supertime
// factor while the profile's supertime is on.
int LevelTimeFor(const std::string& mode, int ttime, bool supertime_on, float supertime);

// g_interface bonus_time_score by difficulty 0..2; any other difficulty takes the middle entry, the
// data's own default.
float BonusTimeScoreFor(const float (&by_difficulty)[3], int difficulty);

// Whether the clock counts down: timed normal and crash levels, and every bonus level.
bool CountsDown(const std::string& mode, bool timed);
// How fast the clock runs at time_left: green_mult below green_per percent, red_mult below red_per.
float CountdownFactor(float time_left, int level_time, int green_per, int red_per, float green_mult,
                      float red_mult);

// A time gain poured into the clock, add_time_k ms for each ms of the frame, up to level_time.
struct TimePour {
  float time_left = 0.0f;
  float amount = 0.0f;
  bool pending = false;
};
void PourTime(TimePour& pour, int frame_ms, float add_time_k, int level_time);

// Awarded score or gold counted into the panel and the profile d at a time, one step each
// step_ms; the step that passes the award is taken back at once, so the total is exact.
struct CountUp {
  int pending = 0;
  int state_ms = 0;
};
// Returns what this frame adds to the shown number, the profile and the task alike. A step
// interval or amount of 0 or less reads as 1: it would never finish.
int CountUpStep(CountUp& count, int frame_ms, int step_ms, int d);

// The length of a flight for its clock: the whole part of the distance, each coordinate difference
// taken as at most 1999.
int FlightDistance(float x0, float y0, float x1, float y1);
// How fast a flight of length d plays: k1 up to len1, k2 from len2, in a straight line between.
// With len2 at or below len1 the step falls at len1.
float FlightClockRate(int d, int len1, int len2, float k1, float k2);

// "mm:ss" of whole seconds of play_time (ms): 65 s reads 01:05.
std::string DebugTimerText(int play_time_ms);

}  // namespace tolvarin
