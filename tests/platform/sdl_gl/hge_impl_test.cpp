/*
 * Checks the engine from a game's side: loop callbacks, input, focus, closing, window modes,
 * snapshots, the log and failed starts. A loop test queues made-up SDL events and then calls Run,
 * which enters System_Start; the plain callback functions registered in Configure copy what the
 * engine tells them into g_seen, and the test reads it once the loop has returned. Events must
 * therefore be queued before the Run meant to see them. Counts and records pile up over the Run
 * calls of one test and start afresh in Configure. The system tests call the engine without the
 * loop, and the start-up tests that change the environment do so in a child process.
 */
#include "platform/sdl_gl/hge_impl.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/image_codec.h"
#include "platform/os.h"
#include "platform/sdl_gl/granted_size.h"
#include "platform/window.h"
#include "tests/platform/sdl_gl/sdl_gl_fixture.h"

namespace platform::sdl_gl {
namespace {

// What the loop's callbacks saw; they are plain functions, so it lives here.
struct Seen {
  // The callbacks use this without a null check, so Configure sets it before a loop can start.
  HGE* hge = nullptr;
  // stop_after is a total to compare with frames, not a number of frames per Run.
  int frames = 0, renders = 0, stop_after = 1;
  // allow_exit_from_ask is the number, counted from 1, of the first ask that Exit grants: 1 grants
  // at once, 2 refuses the first ask and grants the second.
  int exit_asks = 0, allow_exit_from_ask = 1;
  bool draw = false;         // the render function draws a quad
  std::vector<bool> scenes;  // per render: did Gfx_BeginScene open one?
  int focus_lost = 0, focus_gained = 0, mode_asks = 0;
  // What ModeSwitch answers; false keeps the window in its present mode.
  bool allow_mode_switch = true;
  std::vector<hgeInputEvent> events;
  std::vector<std::vector<bool>> keys;  // per frame: Shift, A, Backspace, left button
  // -1 here and below means that no frame has filled the value in yet.
  float mouse_x = -1, mouse_y = -1;
  float delta = -1, time = -1;
};
Seen g_seen;

// Empties the event queue, then samples keys, mouse and timer as the game would find them in this
// frame. Returning true ends the loop.
bool Frame() {
  ++g_seen.frames;
  hgeInputEvent e;
  while (g_seen.hge->Input_GetEvent(&e)) g_seen.events.push_back(e);
  // Adds one row per frame and is not cleared between Run calls, so a test indexes keys by the
  // frame's number since its start: keys[3] is the fourth frame, even in a second Run.
  g_seen.keys.push_back(
      {g_seen.hge->Input_GetKeyState(HGEK_SHIFT), g_seen.hge->Input_GetKeyState(HGEK_A),
       g_seen.hge->Input_GetKeyState(HGEK_BACKSPACE), g_seen.hge->Input_GetKeyState(HGEK_LBUTTON)});
  g_seen.hge->Input_GetMousePos(&g_seen.mouse_x, &g_seen.mouse_y);
  g_seen.delta = g_seen.hge->Timer_GetDelta();
  g_seen.time = g_seen.hge->Timer_GetTime();
  // With 3 frames done, Run(2) sets stop_after to 5, so the fourth frame returns false and the
  // fifth returns true.
  return g_seen.frames >= g_seen.stop_after;
}
bool Render() {
  ++g_seen.renders;
  if (g_seen.draw) {
    // The answer is recorded but does not guard the calls below, so a refused scene is followed by
    // a quad and an end of scene as well.
    const bool began = g_seen.hge->Gfx_BeginScene();
    g_seen.scenes.push_back(began);
    hgeQuad q{};
    // The corners become (0,0), (8,0), (8,8) and (0,8). Colour stays zero, so this quad is there
    // to be counted, not to be looked for among the pixels.
    q.v[1].x = q.v[2].x = q.v[2].y = q.v[3].y = 8.0f;
    g_seen.hge->Gfx_RenderQuad(&q);
    g_seen.hge->Gfx_EndScene();
  }
  return false;
}
// The ask is counted before the comparison: with allow_exit_from_ask at 2, the first call tests 1
// >= 2 and refuses, the second tests 2 >= 2 and agrees.
bool Exit() { return ++g_seen.exit_asks >= g_seen.allow_exit_from_ask; }
// The comma operator counts the call, then gives the value after it as the result.
bool FocusLost() { return ++g_seen.focus_lost, false; }
bool FocusGained() { return ++g_seen.focus_gained, false; }
bool ModeSwitch() { return ++g_seen.mode_asks, g_seen.allow_mode_switch; }

class SdlLoopTest : public SdlGlTest {
 protected:
  void Configure(HgeImpl* hge) override {
    // The reset has to come before the next line, or it would wipe the engine pointer again.
    g_seen = Seen();
    g_seen.hge = hge;
    hge->System_SetStateFunc(HGE_FRAMEFUNC, Frame);
    hge->System_SetStateFunc(HGE_RENDERFUNC, Render);
    hge->System_SetStateFunc(HGE_EXITFUNC, Exit);
    hge->System_SetStateFunc(HGE_FOCUSLOSTFUNC, FocusLost);
    hge->System_SetStateFunc(HGE_FOCUSGAINFUNC, FocusGained);
    hge->System_SetStateFunc(HGE_MODESWITCHFUNC, ModeSwitch);
    // Keeps frames coming without the focus, which the tests that queue a focus loss rely on to
    // get out of Run.
    hge->System_SetStateBool(HGE_DONTSUSPEND, true);
  }
  void SetUp() override {
    SdlGlTest::SetUp();
    // A skip or an ASSERT failure inside the base SetUp returns from that function only, so it has
    // to be looked for here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what the driver said about the new window
    // Focus calls made while the window was opening would otherwise add to the exact counts the
    // tests expect.
    g_seen.focus_lost = g_seen.focus_gained = 0;
  }
  // Runs frames until the frame function has seen `frames` more.
  void Run(int frames) {
    g_seen.stop_after = g_seen.frames + frames;
    // Blocks until Frame returns true or Exit grants a close; in the second case fewer frames than
    // asked for have run.
    EXPECT_TRUE(hge_->System_Start());
  }
  // Fills in the scancode but leaves the key symbol and modifiers zero. A key event types no text
  // by itself; Text queues that separately.
  static void Key(SDL_Scancode scancode, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = scancode;
    SDL_PushEvent(&e);
  }
  static void Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Longer text is cut to the event's fixed buffer, possibly in the middle of a character, so
    // keep the strings short.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
    SDL_PushEvent(&e);
  }
  // fill is a plain function pointer, so a lambda passed here can't capture anything.
  static void Push(Uint32 type, void (*fill)(SDL_Event*) = nullptr) {
    SDL_Event e{};
    e.type = type;
    if (fill != nullptr) fill(&e);
    SDL_PushEvent(&e);
  }
  // x and y are window points, which match canvas pixels only while the canvas is shown unscaled
  // at the window's corner. For a motion event the button is ignored.
  static void Mouse(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  // The event names no window: windowID stays zero, as in the helpers above.
  static void Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  }
};

TEST_F(SdlLoopTest, FrameThenRenderUntilTheFrameFunctionEndsTheLoop) {
  Run(3);
  EXPECT_EQ(g_seen.frames, 3);
  // As many renders as frames: the frame whose function ends the loop is still rendered.
  EXPECT_EQ(g_seen.renders, 3);
  EXPECT_GT(g_seen.delta, 0.0f);
  EXPECT_GT(g_seen.time, 0.0f);
  EXPECT_EQ(g_seen.exit_asks, 0);
}

TEST_F(SdlLoopTest, AFixedFrameDeltaReplacesTheClocksOwn) {
  hge_->SetFixedFrameDelta(0.25f);
  hge_->SetFramePacing(false);
  Run(4);
  EXPECT_EQ(g_seen.delta, 0.25f);
  // Four frames of 0.25 add up to 1.0 exactly in binary floating point, so both values can be
  // compared without a tolerance.
  EXPECT_EQ(g_seen.time, 1.0f);
}

TEST_F(SdlLoopTest, KeysBecomeKeyCodesAndTypedTextUtf16Units) {
  Key(SDL_SCANCODE_LSHIFT, true);
  Key(SDL_SCANCODE_RSHIFT, true);
  Key(SDL_SCANCODE_LSHIFT, false);  // the right one is still held
  Key(SDL_SCANCODE_A, true);
  // One, three and four UTF-8 bytes: 'a', U+20AC and U+1F600. The last lies above 0xFFFF and needs
  // a surrogate pair: 0x1F600 - 0x10000 = 0xF600, whose top ten bits give 0xD83D and whose low ten
  // give 0xDE00.
  Text("a\xE2\x82\xAC\xF0\x9F\x98\x80");
  Key(SDL_SCANCODE_BACKSPACE, true);
  Key(SDL_SCANCODE_BACKSPACE, true, true);  // held: the key repeats
  Key(SDL_SCANCODE_RETURN, true);
  Key(SDL_SCANCODE_F13, true);  // no code: not reported
  Run(1);

  struct Want {
    int type, key, chr;
  };
  // Typed text arrives as key-down events with key 0, one per UTF-16 unit. Backspace and Enter
  // carry their control character with the key itself, since SDL sends no text event for them. F13
  // has no row.
  const std::vector<Want> want = {
      {INPUT_KEYDOWN, HGEK_SHIFT, 0},
      {INPUT_KEYDOWN, HGEK_SHIFT, 0},
      {INPUT_KEYUP, HGEK_SHIFT, 0},
      {INPUT_KEYDOWN, HGEK_A, 0},
      {INPUT_KEYDOWN, 0, 'a'},
      {INPUT_KEYDOWN, 0, 0x20AC},
      {INPUT_KEYDOWN, 0, 0xD83D},
      {INPUT_KEYDOWN, 0, 0xDE00},
      {INPUT_KEYDOWN, HGEK_BACKSPACE, 8},
      {INPUT_KEYDOWN, HGEK_BACKSPACE, 8},
      {INPUT_KEYDOWN, HGEK_ENTER, 13},
  };
  // Fatal, because the loop below indexes both lists by the same number.
  ASSERT_EQ(g_seen.events.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(g_seen.events[i].type, want[i].type) << i;
    EXPECT_EQ(g_seen.events[i].key, want[i].key) << i;
    EXPECT_EQ(g_seen.events[i].chr, want[i].chr) << i;
  }
  // Shift counts as held while either Shift key is down, so releasing the left one leaves it true.
  EXPECT_EQ(g_seen.keys[0], (std::vector<bool>{true, true, true, false}));

  // The next frame: no events left over; the last Shift and Backspace go up.
  g_seen.events.clear();
  Key(SDL_SCANCODE_RSHIFT, false);
  Key(SDL_SCANCODE_BACKSPACE, false);
  Key(SDL_SCANCODE_BACKSPACE, false);  // an up without a down changes nothing
  Run(1);
  // Three releases were queued but two are reported: Shift and the first Backspace.
  ASSERT_EQ(g_seen.events.size(), 2u);
  EXPECT_EQ(g_seen.events[1].type, INPUT_KEYUP);
  // A release carries no character, though Backspace's press carried 8.
  EXPECT_EQ(g_seen.events[1].chr, 0);
  // A is still down from the first frame, because nothing has released it.
  EXPECT_EQ(g_seen.keys[1], (std::vector<bool>{false, true, false, false}));
}

TEST_F(SdlLoopTest, MouseButtonsWheelAndPositionInCanvasPixels) {
  Mouse(SDL_MOUSEMOTION, 0, 10, 20);
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 11, 21);
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 11, 21);
  Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 12, 22);
  Push(SDL_MOUSEWHEEL, [](SDL_Event* e) { e->wheel.y = -2; });
  Run(1);
  ASSERT_EQ(g_seen.events.size(), 5u);
  EXPECT_EQ(g_seen.events[0].type, INPUT_MOUSEMOVE);
  EXPECT_EQ(g_seen.events[0].x, 10.0f);
  EXPECT_EQ(g_seen.events[0].y, 20.0f);
  EXPECT_EQ(g_seen.events[1].type, INPUT_MBUTTONDOWN);
  EXPECT_EQ(g_seen.events[1].key, HGEK_LBUTTON);
  EXPECT_EQ(g_seen.events[2].key, HGEK_RBUTTON);
  EXPECT_EQ(g_seen.events[3].type, INPUT_MBUTTONUP);
  EXPECT_EQ(g_seen.events[3].key, HGEK_RBUTTON);
  EXPECT_EQ(g_seen.events[4].type, INPUT_MOUSEWHEEL);
  EXPECT_EQ(g_seen.events[4].wheel, -2);
  // Column 3 is the left button, which was pressed and not yet released.
  EXPECT_TRUE(g_seen.keys[0][3]);
  EXPECT_TRUE(hge_->Input_GetKeyState(HGEK_RBUTTON)) << "a click within the frame is held in it";
  // The last position comes from the right button's release at (12, 22): button events move the
  // mouse too, not just motion.
  EXPECT_EQ(g_seen.mouse_x, 12.0f);
  EXPECT_EQ(g_seen.mouse_y, 22.0f);

  // Losing the focus lets go of the buttons, whose releases would never arrive.
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Run(1);
  EXPECT_FALSE(hge_->Input_GetKeyState(HGEK_LBUTTON));
}

TEST_F(SdlLoopTest, AClickOrATapWithinOneFrameIsHeldInItAndLetGoInTheNext) {
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5);
  Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5);
  Key(SDL_SCANCODE_A, true);
  Key(SDL_SCANCODE_A, false);
  // Three frames show the click held in the first, let go in the second and not coming back in the
  // third.
  Run(3);
  // Shift, A, Backspace, left button.
  EXPECT_EQ(g_seen.keys, (std::vector<std::vector<bool>>{{false, true, false, true},
                                                         {false, false, false, false},
                                                         {false, false, false, false}}));
  // A held button let go and pressed again within one frame: released, then pressed.
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5);
  Run(1);
  Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5);
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5);
  // The release shows in the first of these frames and the new press waits for the second, so a
  // game that polls key states once a frame doesn't miss the release.
  Run(2);
  // 3 + 1 + 2 frames; the rows of the second half start at index 3.
  ASSERT_EQ(g_seen.keys.size(), 6u);
  EXPECT_TRUE(g_seen.keys[3][3]);
  EXPECT_FALSE(g_seen.keys[4][3]);
  EXPECT_TRUE(g_seen.keys[5][3]);
}

TEST_F(SdlLoopTest, AHiddenWindowRunsItsFramesButDrawsNothing) {
  g_seen.draw = true;
  Run(1);
  SDL_Window* window = hge_->sdl_window();
  ASSERT_NE(window, nullptr);
  SDL_HideWindow(window);
  Run(2);
  SDL_ShowWindow(window);
  Run(1);
  EXPECT_EQ(g_seen.frames, 4) << "the frame function runs on";
  // One answer per frame: visible, hidden twice, visible again.
  EXPECT_EQ(g_seen.scenes, (std::vector<bool>{true, false, false, true}));
  // The quads rendered without a scene while the window was hidden are not added to this count.
  EXPECT_EQ(hge_->last_frame_quads(), 1);
}

TEST_F(SdlLoopTest, ACloseRequestAsksTheExitFunction) {
  // The first ask is refused and the second, brought by SIGTERM below, is granted.
  g_seen.allow_exit_from_ask = 2;
  Push(SDL_QUIT);
  Window(SDL_WINDOWEVENT_CLOSE);  // the same request: asked once
  Run(1);
  EXPECT_EQ(g_seen.exit_asks, 1);
  EXPECT_EQ(g_seen.frames, 1) << "a refused close keeps the loop running";

  // SIGTERM is a close request too, and now the exit function allows it.
  std::raise(SIGTERM);
  // Asks for five frames, but the close is handled before the next frame function call, so none of
  // them runs. Raising the signal would kill the process if nothing handled it.
  Run(5);
  EXPECT_EQ(g_seen.exit_asks, 2);
  EXPECT_EQ(g_seen.frames, 1) << "the loop ended before the next frame";
}

TEST_F(SdlLoopTest, FocusChangesCallTheFocusFunctions) {
  // This counts as a change only because the engine takes the window to be focused at this point.
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Window(SDL_WINDOWEVENT_FOCUS_LOST);  // no change: not reported again
  Run(1);
  EXPECT_EQ(g_seen.focus_lost, 1);
  EXPECT_EQ(g_seen.frames, 1) << "frames go on without the focus when told not to suspend";
  // A gain is news only after the loss above.
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Run(1);
  EXPECT_EQ(g_seen.focus_gained, 1);
}

TEST_F(SdlLoopTest, WindowModeSwitchIsAskedFirstAndScalesTheCanvas) {
  g_seen.allow_mode_switch = false;
  hge_->System_SetStateBool(HGE_WINDOWED, false);
  // The callback is asked before anything changes, so a refusal leaves the windowed state as it
  // was.
  EXPECT_EQ(g_seen.mode_asks, 1);
  EXPECT_TRUE(hge_->System_GetStateBool(HGE_WINDOWED)) << "refused";

  g_seen.allow_mode_switch = true;
  hge_->System_SetStateBool(HGE_WINDOWED, false);
  EXPECT_EQ(g_seen.mode_asks, 2);
  ASSERT_FALSE(hge_->System_GetStateBool(HGE_WINDOWED));
  hge_->System_SetStateBool(HGE_WINDOWED, false);
  EXPECT_EQ(g_seen.mode_asks, 2) << "no switch, no question";

  // Full screen is the desktop's size as SDL has it; the canvas sits letterboxed in what the
  // window was granted (the offscreen driver's surface keeps the size it was made with), and the
  // mouse is mapped back into canvas pixels through the same fit.
  SDL_Window* window = hge_->sdl_window();
  ASSERT_NE(window, nullptr);
  SDL_DisplayMode desktop{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, desktop.w);
  EXPECT_EQ(h, desktop.h);
  int granted_w = 0, granted_h = 0;
  ASSERT_TRUE(ReadGrantedSize(window, &granted_w, &granted_h));
  // Fits the canvas into the granted size, not the size read by SDL_GetWindowSize, which may
  // differ after the switch.
  const Letterbox box = FitCanvas(kWidth, kHeight, granted_w, granted_h);
  // A quarter across and halfway down the letterbox must come back as the same fractions of the
  // canvas. The half-pixel tolerance below takes up the rounding to whole window points.
  Mouse(SDL_MOUSEMOTION, 0, box.x + box.width / 4, box.y + box.height / 2);
  Run(1);
  EXPECT_NEAR(g_seen.mouse_x, kWidth / 4.0f, 0.5f);
  EXPECT_NEAR(g_seen.mouse_y, kHeight / 2.0f, 0.5f);

  hge_->System_SetStateBool(HGE_WINDOWED, true);
  EXPECT_TRUE(hge_->System_GetStateBool(HGE_WINDOWED));
  SDL_GetWindowSize(window, &w, &h);
  // Back in a window, the size is the canvas' own again.
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
}

using SdlSystemTest = SdlGlTest;

TEST_F(SdlSystemTest, SnapshotWritesTheCanvasAsPng) {
  hge_->Gfx_BeginScene(0);
  hge_->Gfx_Clear(0xFF336699u);
  const hgeQuad q = Quad(4, 4, 8, 8, 0xFFFF8000u, 0, BLEND_DEFAULT);
  hge_->Gfx_RenderQuad(&q);
  hge_->Gfx_EndScene();
  const std::vector<std::uint32_t> canvas = Canvas();

  const std::string folder = ::testing::TempDir() + "sdl_gl_shots";
  ASSERT_TRUE(os::MakeFolder(folder));
  hge_->System_SetStateString(HGE_SHOTFOLDER, folder.c_str());
  // True means that the file decodes and has the canvas' size, so the callers need to compare
  // pixels only.
  auto decode = [](const std::string& path, std::vector<std::uint32_t>* pixels) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0;
    return DecodeImage(bytes.data(), bytes.size(), &w, &h, pixels) && w == kWidth && h == kHeight;
  };
  // Shots are numbered by the first free name, so files left by an earlier run, such as one
  // stopped by a failed ASSERT, would shift the numbers expected below.
  for (const char* name : {"shot000.png", "shot001.png"})
    std::remove((folder + "/" + name).c_str());

  // No argument and null both ask for a numbered file in the shot folder.
  ASSERT_TRUE(Api()->System_Snapshot());
  ASSERT_TRUE(Api()->System_Snapshot(nullptr));
  std::vector<std::uint32_t> pixels;
  ASSERT_TRUE(decode(folder + "/shot000.png", &pixels));
  // PNG is lossless, so the pixels must match exactly.
  EXPECT_EQ(pixels, canvas);
  ASSERT_TRUE(decode(folder + "/shot001.png", &pixels)) << "the next free number";

  // A bare name goes into the shot folder, a path stays as it is.
  ASSERT_TRUE(hge_->System_Snapshot("named.png"));
  EXPECT_TRUE(decode(folder + "/named.png", &pixels));
  const std::string elsewhere = ::testing::TempDir() + "sdl_gl_elsewhere.png";
  ASSERT_TRUE(hge_->System_Snapshot(elsewhere.c_str()));
  EXPECT_TRUE(decode(elsewhere, &pixels));
  // Point (5, 5) lies inside the quad, whose top left is (4, 4); rows are kWidth pixels long.
  EXPECT_EQ(pixels[5 * kWidth + 5], 0xFFFF8000u);
  // Missing folders are not created; the call reports failure.
  EXPECT_FALSE(hge_->System_Snapshot((folder + "/no/such/folder/x.png").c_str()));
  for (const char* name : {"shot000.png", "shot001.png", "named.png"})
    std::remove((folder + "/" + name).c_str());
  std::remove(elsewhere.c_str());
}

TEST_F(SdlSystemTest, LogFileWindowHandleAndStates) {
  const std::string log = ::testing::TempDir() + "sdl_gl_log.txt";
  // Logged while no file is set; the line is kept and must come first once the file is named.
  hge_->System_Log("before the file");
  hge_->System_SetStateString(HGE_LOGFILE, log.c_str());
  hge_->System_Log("100% %s, not a format");
  // Read while the engine is still running, so each line has to reach the file without waiting for
  // shutdown.
  std::ifstream in(log);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "before the file\n100% %s, not a format\n");
  std::remove(log.c_str());

  // The handle is the platform layer's own Window, not the SDL window that sdl_window() returns.
  // The cast is unchecked.
  auto* window = static_cast<Window*>(hge_->System_GetStateHwnd(HGE_HWND));
  ASSERT_NE(window, nullptr);
  window->SetPosition(30, 40);
  int x = 0, y = 0;
  window->GetPosition(&x, &y);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 40);
  window->Raise();

  hge_->System_SetStateString(HGE_TITLE, "Another title");
  EXPECT_STREQ(SDL_GetWindowTitle(hge_->sdl_window()), "Another title");
  hge_->System_SetStateInt(HGE_SCREENWIDTH, 300);
  EXPECT_EQ(hge_->System_GetStateInt(HGE_SCREENWIDTH), kWidth) << "the canvas keeps its size";
  hge_->System_SetStateBool(HGE_HIDEMOUSE, false);
  // SDL_QUERY reads the cursor's state without changing it.
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

  // The engine object outlives its window: afterwards these calls must answer null, false or 0.
  hge_->System_Shutdown();
  EXPECT_EQ(hge_->System_GetStateHwnd(HGE_HWND), nullptr);
  EXPECT_FALSE(hge_->System_Snapshot("after.png"));
  EXPECT_EQ(hge_->Texture_Create(4, 4), 0u);
}

TEST(SdlInitiateDeathTest, ReportsWhyTheWindowCannotOpen) {
  // In a fresh process: once video is up in this one, the driver can no longer be changed.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child exits with 0 only if both opening and starting fail. The pattern's last dot needs
  // one more character after the colon, so the message has to give a reason too.
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
        HGE* hge = CreateHge();
        static_cast<HgeImpl*>(hge)->SetLogEcho(false);
        const bool opened = hge->System_Initiate();
        std::fprintf(stderr, "%s\n", hge->System_GetErrorMessage());
        const bool started = hge->System_Start();
        hge->Release();
        std::_Exit(opened || started ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "Can't initialize SDL video: .");
}

TEST(SdlInitiateDeathTest, NoDisplayIsAnErrorUnlessSdlVideoDriverAsksForNone) {
  // The threadsafe style runs the test program anew for the child, so the environment is set
  // before SDL's video starts there and the parent's stays untouched.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct DriverCase {
    const char* sdl_videodriver;  // null: unset
    bool refused;
  };
  // Unset must be refused; naming offscreen, alone or in a list SDL tries in order, counts as
  // asking for no display. An accepted case has an empty pattern that matches any output, so its
  // exit code alone decides.
  for (const DriverCase c : {DriverCase{nullptr, true}, DriverCase{"offscreen", false},
                             DriverCase{"x11,offscreen", false}}) {
    SCOPED_TRACE(c.sdl_videodriver != nullptr ? c.sdl_videodriver : "unset");
    // 3: refused for want of a display; 0: anything else (a machine without OpenGL fails later).
    EXPECT_EXIT(
        {
          unsetenv("DISPLAY");
          unsetenv("WAYLAND_DISPLAY");
          if (c.sdl_videodriver != nullptr)
            setenv("SDL_VIDEODRIVER", c.sdl_videodriver, 1);
          else
            unsetenv("SDL_VIDEODRIVER");
          HGE* hge = CreateHge();
          static_cast<HgeImpl*>(hge)->SetLogEcho(false);
          hge->System_SetStateBool(HGE_WINDOWED, true);
          hge->System_SetStateInt(HGE_SCREENWIDTH, 64);
          hge->System_SetStateInt(HGE_SCREENHEIGHT, 48);
          const bool opened = hge->System_Initiate();
          const std::string error = hge->System_GetErrorMessage();
          std::fprintf(stderr, "%s\n", opened ? "opened" : error.c_str());
          hge->Release();
          std::_Exit(!opened && error.find("no display") != std::string::npos ? 3 : 0);
        },
        ::testing::ExitedWithCode(c.refused ? 3 : 0),
        c.refused ? "Can't open a window: no display was found .*SDL_VIDEODRIVER=offscreen" : "");
  }
}

TEST(SdlInitiate, RefusesAnEmptyCanvas) {
  HGE* hge = CreateHge();
  static_cast<HgeImpl*>(hge)->SetLogEcho(false);
  hge->System_SetStateInt(HGE_SCREENWIDTH, 0);
  // A zero width is enough to refuse. The failure leaves a message and no window, and the engine
  // must still be released.
  EXPECT_FALSE(hge->System_Initiate());
  EXPECT_STRNE(hge->System_GetErrorMessage(), "");
  EXPECT_EQ(hge->System_GetStateHwnd(HGE_HWND), nullptr);
  hge->Release();
}

}  // namespace
}  // namespace platform::sdl_gl
