// TEXTURES: the table registered as start-up does, then every entry's group loaded and unloaded,
// and each texture loaded by itself, read back and drawn on a sprite.
#include <set>

#include "lua_table_fuzz.h"
#include "qelt_engine/resources/qelt_sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace qe = qelt_engine;
  qelt_fuzz::TableFuzzEngine& e = qelt_fuzz::TableFuzzEngine::Get();
  e.RunInput(data, size);
  e.ReloadTables();
  const std::vector<std::string> names = e.Keys("TEXTURES");
  std::set<std::string> groups;
  for (const std::string& name : names) {
    const qe::ResourceHandle resource = qe::ResourceManager::Find(name);
    if (resource) groups.insert(resource->GetGroup());
  }
  for (const std::string& group : groups) qe::ResourceManager::LoadGroup(group);
  for (const std::string& group : groups) qe::ResourceManager::UnloadGroup(group);
  std::vector<qe::SpriteHandle> sprites;
  for (const std::string& name : names) {
    const qe::TextureHandle texture = qe::ResourceManager::FindTexture(name);
    if (!texture) continue;
    texture->Load();
    if (std::uint32_t* pixels = texture->Lock(true, 0, 0, 0, 0)) {
      (void)pixels[0];
      texture->Unlock();
    }
    sprites.push_back(std::make_shared<qe::Sprite>(texture, 0.0f, 0.0f, 16.0f, 16.0f));
  }
  e.StepFrame(nullptr, [&sprites] {
    for (const qe::SpriteHandle& s : sprites) s->RenderEx(10.0f, 10.0f);
  });
  sprites.clear();
  e.EndInput();
  return 0;
}
