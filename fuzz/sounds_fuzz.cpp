// SOUNDS: every entry loaded on first use (and all of a kind at once), then played, ducked,
// stopped, and played as the music, over a few frames of fades.
#include "lua_table_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace qe = qelt_engine;
  qelt_fuzz::TableFuzzEngine& e = qelt_fuzz::TableFuzzEngine::Get();
  e.RunInput(data, size);
  e.ReloadTables();
  qe::Sound::SetVolume(0, 80);
  qe::Sound::SetVolume(1, 60);
  const std::vector<std::string> names = e.Keys("SOUNDS");
  qe::Sound::LoadKind(1);
  for (const std::string& name : names) {
    qe::Sound::Play(name, 0);
    qe::Sound::IsPlaying(name);
    qe::Sound::DuckVolume(name, 30, 20, 20);
    qe::Sound::PlayEx(name, 50, -40, 22050);
  }
  e.StepFrame();
  e.StepFrame();
  for (const std::string& name : names) {
    qe::Sound::PlayMusic(name, 0, 10);
    qe::Sound::Stop(name, 10);
  }
  e.hge()->SetFrameDelta(0.1f);
  e.StepFrame();
  e.hge()->SetFrameDelta(1.0f / 60.0f);
  qe::Sound::StopMusic(0);
  e.EndInput();
  return 0;
}
