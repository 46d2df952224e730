// System cursors on the real back end: every id the data uses (and an unknown one) can be set
// while a window is open, and the record says what was set last.
#include <gtest/gtest.h>

#include "platform/os.h"
#include "tests/platform/sdl_gl/sdl_gl_fixture.h"

namespace platform::sdl_gl {
namespace {

using SystemCursorTest = SdlGlTest;

TEST_F(SystemCursorTest, EveryIdCanBeSetAndNoCursorTakesThePointerAway) {
  os::ResetCursorRecord();
  const int ids[] = {os::kCursorArrow,       os::kCursorIBeam,   os::kCursorWait,
                     os::kCursorCross,       os::kCursorUpArrow, os::kCursorSizeNwse,
                     os::kCursorSizeNesw,    os::kCursorSizeWe,  os::kCursorSizeNs,
                     os::kCursorSizeAll,     os::kCursorNo,      os::kCursorHand,
                     os::kCursorAppStarting, os::kCursorHelp,    12345};
  int sets = 0;
  for (int id : ids) {
    os::SetSystemCursor(id);
    os::SetSystemCursor(id);  // the second finds the cursor already made
    sets += 2;
    EXPECT_EQ(os::GetCursorRecord().id, id);
  }
  os::SetNoCursor();
  EXPECT_EQ(os::GetCursorRecord().id, 0);
  EXPECT_EQ(os::GetCursorRecord().sets, sets + 1);
}

}  // namespace
}  // namespace platform::sdl_gl
