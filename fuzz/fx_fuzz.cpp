// FX: every entry loaded by name and run for a second and a half of frames, restarted and paused on
// the way; its saved text is loaded back into a second FX, as the editor does, and run too.
#include "lua_table_fuzz.h"
#include "qelt_engine/fx/qelt_fx.h"

namespace {

void Run(qelt_engine::FX& fx, int frames) {
  for (int i = 0; i < frames; ++i) {
    fx.Update(1.0f / 60.0f);
    fx.GetPosition();
    fx.GetAngle();
    fx.GetHScale();
    fx.GetVScale();
    fx.GetColor();
    fx.GetDirection();
    fx.IsFinished();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qelt_fuzz::TableFuzzEngine& e = qelt_fuzz::TableFuzzEngine::Get();
  e.RunInput(data, size);
  e.ReloadTables();
  for (const std::string& name : e.Keys("FX")) {
    qelt_engine::FX fx(name, 100.0f, 120.0f, -1000.0f, -1000.0f);
    Run(fx, 60);
    fx.SetPause(200.0f, 0.5f);
    Run(fx, 10);
    fx.Restart();
    fx.RestartFrom(300.0f, 200.0f, 10.0f, 20.0f, 1);
    Run(fx, 30);
    fx.Update(5.0f);
    qelt_engine::FX copy(fx);
    Run(copy, 2);
    qelt_engine::FX reloaded;
    reloaded.LoadFromString(fx.Save());
    reloaded.Start(0.0f, 0.0f, 500.0f, 400.0f);
    Run(reloaded, 30);
  }
  e.EndInput();
  return 0;
}
