// COUNTER: every entry loaded into a frame counter and stepped through frames of several lengths,
// from a sixtieth of a second to a few seconds.
#include <memory>

#include "lua_table_fuzz.h"
#include "qelt_engine/nodes/qelt_counter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qelt_fuzz::TableFuzzEngine& e = qelt_fuzz::TableFuzzEngine::Get();
  e.RunInput(data, size);
  e.ReloadTables();
  std::vector<std::unique_ptr<qelt_engine::Counter>> counters;
  for (const std::string& name : e.Keys("COUNTER")) {
    counters.push_back(std::make_unique<qelt_engine::Counter>());
    counters.back()->Load(name);
  }
  const auto step = [&counters] {
    for (const std::unique_ptr<qelt_engine::Counter>& c : counters) {
      c->Step();
      c->GetFrame();
      c->GetPreviousFrame();
      c->GetFrameDuration();
    }
  };
  for (const float delta : {1.0f / 60.0f, 0.05f, 0.001f}) {
    e.hge()->SetFrameDelta(delta);
    for (int i = 0; i < 20; ++i) e.StepFrame(step);
  }
  e.hge()->SetFrameDelta(1.0f / 60.0f);
  counters.clear();
  e.EndInput();
  return 0;
}
