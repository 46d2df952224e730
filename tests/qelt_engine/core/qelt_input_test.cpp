/*
 * Feeds key, character and mouse events into the headless platform and checks what the input layer
 * reports. Because edges last for a single frame, the key set and typed character are sampled
 * inside the game's frame callback, which appends to file-level lists that the tests compare
 * afterwards. Events queued before a StepFrame belong to that frame. Single-key queries and the
 * mouse position are read directly from the test body.
 */
#include "qelt_engine/core/qelt_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/started_engine_test.h"

namespace qelt_engine {
namespace {

using platform::HGEK_A;
constexpr int HGEK_B = platform::HGEK_A + 1;

struct Edges {
  bool pressed, released, down;
  bool operator==(const Edges& o) const {
    return pressed == o.pressed && released == o.released && down == o.down;
  }
};

// Lets a failed comparison print the flags as text: a fresh press reads P-D and a release -R-.
std::ostream& operator<<(std::ostream& os, const Edges& e) {
  return os << (e.pressed ? "P" : "-") << (e.released ? "R" : "-") << (e.down ? "D" : "-");
}

// What the game's frame callback saw, frame by frame.
const KeySet* g_set = nullptr;
std::vector<Edges> g_seen;
std::vector<wchar_t> g_typed;

// The engine takes a plain function, so the samples go through globals. The typed character is
// recorded on every frame, the edges only while a set is given.
bool RecordFrame() {
  if (g_set != nullptr)
    g_seen.push_back({g_set->IsPressed(), g_set->IsReleased(), g_set->IsDown()});
  g_typed.push_back(Input::GetTypedChar());
  return false;
}

class InputTest : public qelt_test::StartedEngineTest {
 protected:
  // The globals outlive a test and are reset here. The callback must be in place before the base
  // SetUp, which starts the engine.
  void SetUp() override {
    g_set = nullptr;
    g_seen.clear();
    g_typed.clear();
    frame_func_ = RecordFrame;
    StartedEngineTest::SetUp();
  }
};

struct Action {
  char op;  // 'd' down, 'u' up
  int key;
};

struct Frame {
  std::vector<Action> actions;
  Edges expected;
};

struct EdgeCase {
  std::string name;
  std::vector<int> keys;
  std::vector<Frame> frames;
};

constexpr Edges kNone{false, false, false};
constexpr Edges kPressed{true, false, true};
constexpr Edges kHeld{false, false, true};
constexpr Edges kReleased{false, true, false};

// Each case scripts events per frame and the flags expected in that frame. A snapshot reports at
// most one change per key: a down and up between two snapshots gives pressed first and released
// one frame later, so a fast click isn't lost. With several keys the flags are combined, so
// releasing Enter while the left button stays down gives released and down together.
TEST_F(InputTest, KeySetEdgesFollowTheSnapshots) {
  const int esc = platform::HGEK_ESCAPE, enter = platform::HGEK_ENTER;
  const int lmb = platform::HGEK_LBUTTON;
  const std::vector<EdgeCase> cases = {
      {"held across frames",
       {HGEK_A},
       {{{{'d', HGEK_A}}, kPressed},
        {{}, kHeld},
        {{}, kHeld},
        {{{'u', HGEK_A}}, kReleased},
        {{}, kNone}}},
      {"down and up between two snapshots: pressed, then released",
       {HGEK_A},
       {{{{'d', HGEK_A}, {'u', HGEK_A}}, kPressed}, {{}, kReleased}, {{}, kNone}}},
      {"up and down again between two snapshots: released, then pressed",
       {HGEK_A},
       {{{{'d', HGEK_A}}, kPressed},
        {{{'u', HGEK_A}, {'d', HGEK_A}}, kReleased},
        {{}, kPressed},
        {{}, kHeld}}},
      {"a click within one frame", {lmb}, {{{{'d', lmb}, {'u', lmb}}, kPressed}, {{}, kReleased}}},
      {"any key of the set",
       {lmb, esc, enter},
       {{{{'d', enter}}, kPressed},
        {{{'d', lmb}}, kPressed},
        {{{'u', enter}}, {false, true, true}},
        {{{'u', lmb}}, kReleased}}},
      {"one key pressed and another released in one snapshot",
       {HGEK_A, HGEK_B},
       {{{{'d', HGEK_A}}, kPressed}, {{{'u', HGEK_A}, {'d', HGEK_B}}, {true, true, true}}}},
      {"a code the snapshot does not watch", {0x03}, {{{{'d', 0x03}}, kNone}}},
      {"an empty set", {}, {{{{'d', HGEK_A}}, kNone}}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    KeySet set;
    for (int key : c.keys) set.Add(key);
    g_set = &set;
    // Also drops the sample that the previous case's closing frame added, so that index i matches
    // frame i.
    g_seen.clear();
    for (const Frame& f : c.frames) {
      for (const Action& a : f.actions) {
        if (a.op == 'd')
          hge_->KeyDown(a.key);
        else
          hge_->KeyUp(a.key);
      }
      hge_->StepFrame();
    }
    // Stops the test before the loop below could index past a short list.
    ASSERT_EQ(g_seen.size(), c.frames.size());
    for (std::size_t i = 0; i < c.frames.size(); ++i)
      EXPECT_EQ(g_seen[i], c.frames[i].expected) << "frame " << i;
    // Let go of everything so the next case starts clean.
    for (int key : c.keys) hge_->KeyUp(key);
    // The case with the empty set presses A without listing it among its keys, so A needs a
    // release of its own.
    hge_->KeyUp(HGEK_A);
    // Releases count only once a snapshot has taken them in; without this frame they would show up
    // in the next case.
    hge_->StepFrame();
    // The set is local to this pass of the loop, and the callback must not keep a pointer to it.
    g_set = nullptr;
  }
}

TEST_F(InputTest, EveryWatchedCodeGetsEdgesAndNoOtherDoes) {
  std::vector<int> watched = {1,    2,    4,    0x1B, 0x08, 0x09, 0x0D, 0x20, 0x10, 0x11, 0x12,
                              0x5B, 0x5C, 0x5D, 0x13, 0x14, 0x90, 0x91, 0x21, 0x22, 0x24, 0x23,
                              0x2D, 0x2E, 0x25, 0x26, 0x27, 0x28, 0xC0, 0xBD, 0xBB, 0xDC, 0xDB,
                              0xDD, 0xBA, 0xDE, 0xBC, 0xBE, 0xBF, 0x6A, 0x6F, 0x6B, 0x6D, 0x6E};
  for (int c = 0x30; c <= 0x39; ++c) watched.push_back(c);
  for (int c = 0x41; c <= 0x5A; ++c) watched.push_back(c);
  for (int c = 0x60; c <= 0x69; ++c) watched.push_back(c);
  for (int c = 0x70; c <= 0x7B; ++c) watched.push_back(c);
  // The 44 codes listed plus 10 + 26 + 10 + 12 from the ranges make 102.
  ASSERT_EQ(watched.size(), 102u);

  // All 256 codes go down at once, so an unlisted code that still reports a press is caught, as is
  // a listed one that doesn't.
  for (int key = 0; key < 256; ++key) hge_->KeyDown(key);
  hge_->StepFrame();
  std::vector<bool> is_watched(256, false);
  for (int key : watched) is_watched[key] = true;
  for (int key = 0; key < 256; ++key) {
    EXPECT_EQ(Input::IsKeyPressed(key), is_watched[key]) << key;
    EXPECT_EQ(Input::IsKeyDown(key), is_watched[key]) << key;
  }
  for (int key = 0; key < 256; ++key) hge_->KeyUp(key);
  hge_->StepFrame();
  for (int key : watched) EXPECT_TRUE(Input::IsKeyReleased(key)) << key;
  // Codes outside 0 to 255 must answer false and not index outside the key table.
  for (int key : {-1, 256, 1000}) {
    EXPECT_FALSE(Input::IsKeyPressed(key));
    EXPECT_FALSE(Input::IsKeyReleased(key));
    EXPECT_FALSE(Input::IsKeyDown(key));
  }
}

// Frame 1 has two characters and keeps the later one. Frame 2 has no events and gives 0. In frame
// 3 the left arrow comes after x and, having no character, resets the result to 0. In frame 4 the
// key-up events around y don't count.
TEST_F(InputTest, TheLastKeyDownEventOfTheFrameGivesTheTypedCharacter) {
  hge_->TypeChar('a');
  hge_->TypeChar(0x0416);  // a UTF-16 unit outside ASCII passes unchanged
  hge_->StepFrame();
  hge_->StepFrame();
  hge_->TypeChar('x');
  hge_->KeyDown(platform::HGEK_LEFT);  // a key-down event without a character
  hge_->MoveMouse(5, 5);               // other events do not count
  hge_->StepFrame();
  hge_->KeyUp(platform::HGEK_LEFT);
  hge_->TypeChar('y');
  hge_->KeyUp(HGEK_A);
  hge_->StepFrame();
  EXPECT_EQ(g_typed, (std::vector<wchar_t>{0x0416, 0, 0, L'y'}));
}

TEST_F(InputTest, MousePositionComesStraightFromThePlatform) {
  hge_->MoveMouse(12.5f, 700.0f);
  // No frame is stepped after the move, so the position can't depend on a per-frame snapshot.
  const hgeVector pos = Input::GetMousePos();
  EXPECT_FLOAT_EQ(pos.x, 12.5f);
  EXPECT_FLOAT_EQ(pos.y, 700.0f);
}

}  // namespace
}  // namespace qelt_engine
