// CURSOR: every entry pushed on the cursor stack and shown for a frame, in both kinds, then the
// stack popped back.
#include "lua_table_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace qe = qelt_engine;
  qelt_fuzz::TableFuzzEngine& e = qelt_fuzz::TableFuzzEngine::Get();
  e.RunInput(data, size);
  e.ReloadTables();
  e.hge()->MoveMouse(300.0f, 200.0f);
  for (const std::string& name : e.Keys("CURSOR")) {
    qe::CursorStack::Push(name);
    e.StepFrame();
    qe::CursorStack::UseSystemCursor(false, false, 0);
    e.StepFrame();
    qe::CursorStack::UseSystemCursor(true, false, qe::CursorStack::kArrowId);
  }
  while (qe::CursorStack::GetDepth() > 1) {
    qe::CursorStack::Pop();
    e.StepFrame();
  }
  e.EndInput();
  return 0;
}
