// The life cycle the modal windows share, on two small windows of the test's own built on it (a
// window and a second one opened over it, as the credits over the options): input ignored while a
// window moves, the screen dimmed once however many windows are stacked, the modal flag clear
// again when the last one has gone, and windows whose effects are missing still ending.
#include "game/ui/dialog.h"

#include <gtest/gtest.h>

#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/screen_test.h"

namespace tolvarin {
namespace {

// A window of the pattern: Esc closes it unless it moves or a window over it holds it.
struct TestWindow : DialogWindow {
  bool open = false;
  bool blocked = false;
  int finishes = 0;
  TestWindow* host = nullptr;

  void Open(TestWindow* below) {
    host = below;
    LoadFrame("win_medium");
    LoadShadow();
    Appear();
    if (host != nullptr) host->blocked = true;
    open = true;
  }
  void Input() {
    if (open && !blocked) DialogWindow::Input();
  }
  void Update() {
    if (!open || !DialogWindow::Update()) return;
    RestoreModal();
    if (host != nullptr) host->blocked = false;
    open = false;
    ++finishes;
  }
  void Render() const {
    if (open) DialogWindow::Render();
  }
};

TestWindow g_lower, g_upper;
// A bare window whose standard input step runs in every frame, with its cancel step.
DialogWindow* g_stepped = nullptr;
void (*g_cancel)() = nullptr;
int g_cancels = 0;
void CountCancel() { ++g_cancels; }

bool Frame() {
  if (g_stepped != nullptr) g_stepped->Input(g_cancel);
  g_lower.Input();
  g_upper.Input();
  g_lower.Update();
  g_upper.Update();
  return false;
}
bool Render() {
  g_lower.Render();
  g_upper.Render();
  return false;
}

class DialogTest : public tolvarin_test::GameScreenTest {
 protected:
  void SetUp() override {
    StartGame();
    qelt_engine::Core::SetFrameFunc(Frame);
    qelt_engine::Core::SetRenderFunc(Render);
    g_lower = TestWindow();
    g_upper = TestWindow();
    ModalFlag = false;
  }
  void TearDown() override {
    g_lower = TestWindow();
    g_upper = TestWindow();
    g_stepped = nullptr;
    g_cancel = nullptr;
  }
  int Shadows() const { return static_cast<int>(QuadsOf("windows_shadow").size()); }
  // Frames until the window has stopped moving; fails the test after 100.
  void Settle(const TestWindow& w) {
    for (int i = 0; i < 100 && w.open && w.IsBusy(); ++i) Frames(1);
    EXPECT_FALSE(w.open && w.IsBusy());
  }
};

TEST_F(DialogTest, EscWhileAWindowAppearsOrClosesDoesNothing) {
  g_lower.Open(nullptr);
  EXPECT_TRUE(g_lower.appearing);
  EXPECT_EQ(Plays("whoosh.wav"), 1) << "the appear sound";
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(g_lower.appearing) << "the standard appearing takes longer than two frames";
  EXPECT_FALSE(g_lower.closing);

  Settle(g_lower);
  EXPECT_TRUE(g_lower.open);
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(g_lower.closing);
  EXPECT_EQ(Plays("whoosh.wav"), 2) << "the disappear sound";
  // Esc again while it closes: no second close, one finish.
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(g_lower.closing);
  EXPECT_EQ(Plays("whoosh.wav"), 2);
  Settle(g_lower);
  EXPECT_FALSE(g_lower.open);
  EXPECT_EQ(g_lower.finishes, 1);
  EXPECT_FALSE(ModalFlag);
}

TEST_F(DialogTest, StackedWindowsDimTheScreenOnceAndLeaveTheModalFlagClear) {
  g_lower.Open(nullptr);
  Frames(1);
  EXPECT_EQ(Shadows(), 1);
  EXPECT_FALSE(g_lower.savedModal);
  EXPECT_TRUE(ModalFlag);
  Settle(g_lower);

  g_upper.Open(&g_lower);
  EXPECT_TRUE(g_upper.savedModal);
  Settle(g_upper);
  EXPECT_EQ(Shadows(), 1) << "the window over the first one draws no second shadow";
  EXPECT_EQ(QuadsOf("win_medium").size(), 2u);

  // Esc reaches only the upper window: the lower one is held.
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(g_upper.closing);
  EXPECT_FALSE(g_lower.closing);
  Settle(g_upper);
  EXPECT_FALSE(g_upper.open);
  EXPECT_TRUE(ModalFlag) << "the lower window still dims the screen";
  EXPECT_FALSE(g_lower.blocked);
  EXPECT_EQ(Shadows(), 1);

  Release(platform::HGEK_ESCAPE);
  Settle(g_lower);
  EXPECT_FALSE(g_lower.open);
  EXPECT_FALSE(ModalFlag);
}

TEST_F(DialogTest, TheShadowFadesOutWhileTheWindowCloses) {
  g_lower.Open(nullptr);
  Settle(g_lower);
  Frames(1);
  const std::vector<platform::hgeQuad> rest = QuadsOf("windows_shadow");
  ASSERT_EQ(rest.size(), 1u);
  const std::uint32_t rest_alpha = rest[0].v[0].col >> 24;
  EXPECT_EQ(rest_alpha, 255u) << "fully shown (the picture itself is half dark)";
  g_lower.Close();
  Frames(5);
  const std::vector<platform::hgeQuad> fading = QuadsOf("windows_shadow");
  ASSERT_EQ(fading.size(), 1u) << "still drawn while it fades";
  EXPECT_LT(fading[0].v[0].col >> 24, rest_alpha);
}

TEST_F(DialogTest, AWindowWhoseEffectsAreMissingStillAppearsAndFinishes) {
  struct Case {
    const char* what;
    const char* lua;
  };
  const Case cases[] = {
      {"no effects in the FX table",
       "FX['win_cloud_app_norm'] = nil; FX['win_cloud_dis_norm'] = nil;"
       "FX['windows_shadow_disappear_normal'] = nil"},
      {"only the disappear effect missing", "FX['win_cloud_dis_norm'] = nil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(c.lua), 0);
    TestWindow window;
    window.Open(nullptr);
    for (int i = 0; i < 30 && window.appearing; ++i) {
      Frames(1);
      window.Update();
    }
    EXPECT_FALSE(window.appearing);
    window.Close();
    Frames(1);
    window.Update();
    EXPECT_FALSE(window.open) << "a missing disappear effect ends at once";
    EXPECT_EQ(window.finishes, 1);
    EXPECT_FALSE(ModalFlag);
  }
}

TEST_F(DialogTest, TheInputStepIgnoresAMovingWindowAndEscClosesOrCancels) {
  struct Case {
    const char* what;
    bool appearing;
    bool with_cancel;
    bool closing_after;
    int cancels;
  };
  const Case cases[] = {
      {"while it appears", true, false, false, 0},
      {"while it appears, with a cancel step", true, true, false, 0},
      {"open", false, false, true, 0},
      {"open, with a cancel step", false, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DialogWindow window;
    window.frame = qelt_engine::Node::CreateEmpty();
    window.appearing = c.appearing;
    g_stepped = &window;
    g_cancel = c.with_cancel ? CountCancel : nullptr;
    g_cancels = 0;
    // Nothing updates the window: one that appears stays busy.
    Release(platform::HGEK_ESCAPE);
    EXPECT_EQ(window.closing, c.closing_after);
    EXPECT_EQ(g_cancels, c.cancels);
    g_stepped = nullptr;
  }
}

TEST_F(DialogTest, AFrameWithoutAnyEffectCountsAsFinished) {
  DialogWindow window;
  window.frame = qelt_engine::Node::CreateEmpty();
  EXPECT_FALSE(window.Update()) << "neither appearing nor closing: nothing to wait for";
  window.appearing = true;
  EXPECT_FALSE(window.Update());
  EXPECT_FALSE(window.appearing);
  window.closing = true;
  EXPECT_TRUE(window.Update());
  EXPECT_FALSE(window.closing);
}

}  // namespace
}  // namespace tolvarin
