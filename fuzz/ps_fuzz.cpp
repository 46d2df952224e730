// PS: every entry loaded as a particle template (as start-up does), then a system made from it run
// for a second, moved, stopped and copied, and drawn every frame.
#include "lua_table_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace qe = qelt_engine;
  qelt_fuzz::TableFuzzEngine& e = qelt_fuzz::TableFuzzEngine::Get();
  e.RunInput(data, size);
  e.ReloadTables();
  std::vector<qe::ParticleSystemHandle> systems;
  for (const std::string& name : e.Keys("PS")) {
    systems.push_back(qe::PSManager::CreateSystem(name));
    systems.back()->MoveTo(300.0f, 200.0f);
    systems.back()->SetAngleAndScales(0.3f, 1.5f, 0.5f);
    systems.back()->Restart();
  }
  const auto update = [&systems] {
    for (const qe::ParticleSystemHandle& s : systems) s->Update();
  };
  const auto render = [&systems] {
    for (const qe::ParticleSystemHandle& s : systems)
      s->Render(s->GetX(), s->GetY(), 0.2f, 1.0f, 1.0f, qe::Color(1.0f, 1.0f, 1.0f, 1.0f));
  };
  for (int i = 0; i < 60; ++i) {
    if (i == 30)
      for (const qe::ParticleSystemHandle& s : systems) s->MoveTo(100.0f, 400.0f);
    e.StepFrame(update, render);
  }
  for (const qe::ParticleSystemHandle& s : systems) {
    s->Stop(false);
    qe::ParticleSystem copy(*s);
    copy.Update();
    s->IsEmitting();
  }
  e.hge()->SetFrameDelta(2.0f);
  e.StepFrame(update, render);
  e.hge()->SetFrameDelta(1.0f / 60.0f);
  systems.clear();
  e.EndInput();
  return 0;
}
