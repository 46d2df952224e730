// A seeded random player for long runs on the headless back end: mouse moves, clicks and drags
// (most of them aimed at something the last frame drew), held and tapped keys, the developer
// combinations, typed characters, short losses of focus and a frame delta that now and then
// hitches; and tours its caller queues (clicks on given points, a drag along given points, a key
// tapped), played with nothing else in between. The same seed gives the same run.
//
// Only what the real back end can deliver: mouse positions inside the canvas, typed text without
// control characters but Backspace and Enter.
//
// Rule easy to break: the player owns every key it holds and releases them itself; a new session
// (a new back end) starts with nothing held, so Reset must follow every restart of the game.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/hge_impl.h"
#include "platform/hge.h"

namespace qelt_test {

class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint32_t seed) : rng_(seed) {}

  // Forgets what was held, as after the game started again.
  void Reset() {
    held_.clear();
    tour_.clear();
    drag_ = Drag();
    focus_away_ = 0;
    mouse_x_ = 512.0f;
    mouse_y_ = 384.0f;
  }

  // What the player does before one frame. Returns true when it asks for the window to close
  // (the caller decides when that is allowed to happen).
  bool Step(platform::headless::HgeImpl* hge, int frame) {
    frame_ = frame;
    ReleaseDueKeys(hge);
    if (focus_away_ > 0 && --focus_away_ == 0) {
      hge->SetFocus(true);
      Note("focus back");
    }
    if (drag_.steps_left > 0) ContinueDrag(hge);
    hge->SetFrameDelta(NextDelta());
    if (!tour_.empty()) {
      ContinueTour(hge);
      return false;
    }
    if (Chance(act_chance_)) Act(hge);
    return Chance(close_chance_);
  }

  // Left clicks on these points one after the other, a click every other frame, with nothing
  // else in between (a hidden sequence of clicks, say). It starts once nothing is held.
  void QueueClicks(const std::vector<std::pair<float, float>>& points) {
    tour_.clear();
    for (const auto& [x, y] : points) {
      tour_.push_back({x, y, TourStep::kPress});
      tour_.push_back({x, y, TourStep::kRelease});
    }
    Note("tour of " + std::to_string(points.size()) + " clicks");
  }
  // A drag with the left button down along these points, frames_each frames on each one, then
  // let go on the last (a chain drawn over the field, say). It starts once nothing is held.
  void QueueDrag(const std::vector<std::pair<float, float>>& points, int frames_each) {
    tour_.clear();
    if (points.empty()) return;
    tour_.push_back({points.front().first, points.front().second, TourStep::kPress});
    for (const auto& [x, y] : points)
      for (int i = 0; i < frames_each; ++i) tour_.push_back({x, y, TourStep::kMove});
    tour_.push_back({points.back().first, points.back().second, TourStep::kRelease});
    Note("drag tour over " + std::to_string(points.size()) + " points");
  }
  // A key pressed for one frame and let go in the next, after what is queued.
  void QueueKey(int key) {
    tour_.push_back({0.0f, 0.0f, TourStep::kPress, key});
    tour_.push_back({0.0f, 0.0f, TourStep::kRelease, key});
    Note("key tour " + std::to_string(key));
  }
  // Text typed one character a frame (UTF-8 in, UTF-16 units out; '\r' is Enter), after what is
  // queued.
  void QueueText(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      std::uint32_t code = length == 1 ? c : c & (0x3F >> (length - 1));
      for (int k = 1; k < length && i + k < text.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      i += length;
      if (code == '\r') code = 13;
      if (code >= 0x10000) {
        tour_.push_back(
            {0.0f, 0.0f, TourStep::kType, static_cast<int>(0xD800 + ((code - 0x10000) >> 10))});
        tour_.push_back(
            {0.0f, 0.0f, TourStep::kType, static_cast<int>(0xDC00 + ((code - 0x10000) & 0x3FF))});
      } else {
        tour_.push_back({0.0f, 0.0f, TourStep::kType, static_cast<int>(code)});
      }
    }
    Note("typing " + text);
  }
  bool OnTour() const { return !tour_.empty(); }

  void SetCloseChance(double per_frame) { close_chance_ = per_frame; }
  // How often the random hand acts in a frame (0.4 unless set): lower for a player intent on a
  // level, whose stray keys would otherwise open its menu every few seconds.
  void SetActChance(double per_frame) { act_chance_ = per_frame; }

  // A name as a player might type it, now and then with characters that Lua text must escape.
  std::string RandomName() {
    static const char* const kParts[] = {"Anna", "Bo",   "Xi", "Zoë", "Łukasz", "Иван", "O'Neil",
                                         "q\"x", "a\\b", "]]", "--",  "%1%",    "Ünal", " "};
    std::string name;
    const int parts = Int(1, 3);
    for (int i = 0; i < parts; ++i) name += kParts[Int(0, int(std::size(kParts)) - 1)];
    return name;
  }

  // The last actions, oldest first, for a failure's message.
  std::string Recent() const {
    std::ostringstream out;
    for (const std::string& line : recent_) out << "  " << line << "\n";
    return out.str();
  }

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }

 private:
  struct Drag {
    int steps_left = 0;
    float dx = 0.0f, dy = 0.0f;
    int button = platform::HGEK_LBUTTON;
  };

  float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

  void Note(const std::string& what) {
    recent_.push_back(std::to_string(frame_) + ": " + what);
    if (recent_.size() > 40) recent_.pop_front();
  }

  // Mostly a steady 60 per second; sometimes a slow frame, a long hitch or a frame so quick that
  // it counts no whole millisecond.
  float NextDelta() {
    const int r = Int(0, 999);
    if (r < 5) return Real(0.1f, 0.5f);
    if (r < 30) return Real(0.02f, 0.05f);
    if (r < 40) return 0.0004f;
    return 1.0f / 60.0f;
  }

  void Hold(platform::headless::HgeImpl* hge, int key, int frames) {
    if (held_.count(key) == 0) hge->KeyDown(key);
    held_[key] = std::max(held_[key], frames);
  }

  void ReleaseDueKeys(platform::headless::HgeImpl* hge) {
    for (auto it = held_.begin(); it != held_.end();) {
      if (--it->second <= 0) {
        // A drag's button stays down until the drag ends.
        if (drag_.steps_left > 0 && it->first == drag_.button) {
          ++it;
          continue;
        }
        hge->KeyUp(it->first);
        it = held_.erase(it);
      } else {
        ++it;
      }
    }
  }

  // The centre of a random quad of the last frame (buttons, panels, map objects), or a random
  // point of the canvas.
  void PickPoint(platform::headless::HgeImpl* hge, float* x, float* y) {
    const std::vector<platform::hgeQuad>& quads = hge->last_frame_quads();
    if (!quads.empty() && Chance(0.6)) {
      const platform::hgeQuad& q = quads[Int(0, int(quads.size()) - 1)];
      *x = (q.v[0].x + q.v[1].x + q.v[2].x + q.v[3].x) / 4.0f + Real(-6.0f, 6.0f);
      *y = (q.v[0].y + q.v[1].y + q.v[2].y + q.v[3].y) / 4.0f + Real(-6.0f, 6.0f);
      return;
    }
    *x = Real(0.0f, 1023.0f);
    *y = Real(0.0f, 767.0f);
  }

  // The real back end reports a mouse past the window's edge at the nearest canvas pixel.
  void MoveTo(platform::headless::HgeImpl* hge, float x, float y) {
    x = std::clamp(x, 0.0f, 1023.0f);
    y = std::clamp(y, 0.0f, 767.0f);
    mouse_x_ = x;
    mouse_y_ = y;
    hge->MoveMouse(x, y);
  }

  void ContinueDrag(platform::headless::HgeImpl* hge) {
    MoveTo(hge, mouse_x_ + drag_.dx, mouse_y_ + drag_.dy);
    if (--drag_.steps_left == 0) {
      hge->KeyUp(drag_.button);
      held_.erase(drag_.button);
      Note("drag end");
    }
  }

  void ContinueTour(platform::headless::HgeImpl* hge) {
    const TourStep step = tour_.front();
    if (step.kind == TourStep::kType) {
      hge->TypeChar(step.key);
      tour_.pop_front();
      return;
    }
    const bool mouse = step.key == platform::HGEK_LBUTTON;
    if (step.kind == TourStep::kPress) {
      if (!held_.empty() || drag_.steps_left > 0) return;
      if (mouse) MoveTo(hge, step.x, step.y);
      hge->KeyDown(step.key);
    } else {
      if (mouse) MoveTo(hge, step.x, step.y);
      if (step.kind == TourStep::kRelease) hge->KeyUp(step.key);
    }
    tour_.pop_front();
  }

  void Act(platform::headless::HgeImpl* hge) {
    using namespace platform;
    const int r = Int(0, 999);
    float x = 0.0f, y = 0.0f;
    if (r < 280) {  // a move, small or anywhere
      if (Chance(0.5)) {
        x = mouse_x_ + Real(-15.0f, 15.0f);
        y = mouse_y_ + Real(-15.0f, 15.0f);
      } else {
        PickPoint(hge, &x, &y);
      }
      MoveTo(hge, x, y);
    } else if (r < 520) {  // a left click where something is
      PickPoint(hge, &x, &y);
      MoveTo(hge, x, y);
      Hold(hge, HGEK_LBUTTON, Int(1, 6));
      Note("click " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    } else if (r < 550) {  // a right or middle click
      PickPoint(hge, &x, &y);
      MoveTo(hge, x, y);
      const int button = Chance(0.8) ? HGEK_RBUTTON : HGEK_MBUTTON;
      Hold(hge, button, Int(1, 4));
      Note("button " + std::to_string(button));
    } else if (r < 600) {  // a drag
      if (drag_.steps_left == 0) {
        PickPoint(hge, &x, &y);
        MoveTo(hge, x, y);
        drag_.button = Chance(0.9) ? HGEK_LBUTTON : HGEK_RBUTTON;
        drag_.steps_left = Int(2, 30);
        drag_.dx = Real(-25.0f, 25.0f);
        drag_.dy = Real(-25.0f, 25.0f);
        Hold(hge, drag_.button, 1);
        Note("drag from " + std::to_string(int(x)) + "," + std::to_string(int(y)));
      }
    } else if (r < 680) {  // the keys every screen listens to
      static const int kKeys[] = {HGEK_ESCAPE, HGEK_ENTER, HGEK_SPACE};
      const int key = kKeys[Int(0, 2)];
      Hold(hge, key, Int(1, 4));
      Note("key " + std::to_string(key));
    } else if (r < 780) {  // any other key
      static const int kKeys[] = {HGEK_TAB,  HGEK_SHIFT, HGEK_CTRL,  HGEK_ALT,    HGEK_BACKSPACE,
                                  HGEK_LEFT, HGEK_RIGHT, HGEK_UP,    HGEK_DOWN,   HGEK_PGUP,
                                  HGEK_PGDN, HGEK_HOME,  HGEK_END,   HGEK_DELETE, HGEK_F1,
                                  HGEK_F2,   HGEK_F12,   HGEK_PAUSE, HGEK_MINUS,  HGEK_NUMPAD0};
      int key;
      if (Chance(0.6))
        key = Chance(0.7) ? Int(HGEK_A, HGEK_Z) : Int(HGEK_0, HGEK_9);
      else
        key = kKeys[Int(0, int(std::size(kKeys)) - 1)];
      Hold(hge, key, Int(1, 20));
      Note("key " + std::to_string(key));
    } else if (r < 830) {  // a developer combination: Shift, its key, then a tap of its arrow
      static const char kLetters[] = "TGS1234AHRFZ";
      const int key = kLetters[Int(0, int(std::size(kLetters)) - 2)];
      const int arrow = Chance(0.7) ? HGEK_RIGHT : HGEK_LEFT;
      Hold(hge, HGEK_SHIFT, 3);
      Hold(hge, key, 3);
      Hold(hge, arrow, 1);
      Note(std::string("combo ") + char(key) + (arrow == HGEK_RIGHT ? " right" : " left"));
    } else if (r < 995) {  // typed characters
      const int n = Int(1, 8);
      std::string typed;
      for (int i = 0; i < n; ++i) {
        const int kind = Int(0, 19);
        if (kind < 12) {
          const int c = Int(32, 126);
          hge->TypeChar(c);
          typed += char(c);
        } else if (kind < 14) {
          hge->TypeChar(8);
          typed += "<bs>";
        } else if (kind < 15) {
          hge->TypeChar(13);
          typed += "<cr>";
        } else if (kind < 18) {
          hge->TypeChar(Int(0xA0, 0x4FF));
          typed += "<u>";
        } else if (kind < 19) {
          hge->TypeChar(0xD83D);  // a character outside the first plane, as two units
          hge->TypeChar(0xDE00);
          typed += "<pair>";
        } else {
          hge->TypeChar(Int(0x4E00, 0x9FFF));
          typed += "<cjk>";
        }
      }
      Note("typed " + typed);
    } else if (focus_away_ == 0) {  // the window loses its focus for a few frames
      focus_away_ = Int(1, 4);
      hge->SetFocus(false);
      Note("focus lost");
    }
  }

  std::mt19937 rng_;
  std::map<int, int> held_;  // key -> frames left until it is released
  Drag drag_;
  int focus_away_ = 0;
  float mouse_x_ = 512.0f, mouse_y_ = 384.0f;
  double close_chance_ = 0.0;
  double act_chance_ = 0.4;
  int frame_ = 0;
  std::deque<std::string> recent_;
  struct TourStep {
    float x = 0.0f, y = 0.0f;
    enum Kind { kPress, kMove, kRelease, kType } kind = kMove;
    int key = platform::HGEK_LBUTTON;  // for kType, the UTF-16 unit typed
  };
  std::deque<TourStep> tour_;
};

}  // namespace qelt_test
