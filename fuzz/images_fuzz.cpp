// IMAGES: every entry loaded as a sprite with its texture, then drawn on several of its frames,
// flipped, turned and scaled, and on four free corners.
#include "lua_table_fuzz.h"
#include "qelt_engine/resources/qelt_sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qelt_fuzz::TableFuzzEngine& e = qelt_fuzz::TableFuzzEngine::Get();
  e.RunInput(data, size);
  e.ReloadTables();
  std::vector<qelt_engine::SpriteHandle> sprites;
  for (const std::string& name : e.Keys("IMAGES"))
    sprites.push_back(qelt_engine::Sprite::LoadImage(name, true));
  e.StepFrame(nullptr, [&sprites] {
    for (const qelt_engine::SpriteHandle& s : sprites) {
      const int frames = s->GetFrameCount();
      for (const int n : {0, 1, frames - 1, frames, 7, -1}) {
        s->SetFrame(n);
        s->RenderEx(100.0f, 100.0f);
      }
      s->SetFlip(true, false, true);
      s->RenderEx(200.0f, 150.0f, 0.7f, 2.0f, 0.5f);
      s->SetFlip(false, true, false);
      s->SetColor(0x80FF8040u);
      s->SetColor(0xFF00FF00u, 2);
      s->Render4V(0.0f, 0.0f, 50.0f, 0.0f, 50.0f, 40.0f, 0.0f, 40.0f);
    }
  });
  sprites.clear();
  e.EndInput();
  return 0;
}
