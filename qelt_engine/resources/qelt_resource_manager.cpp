/*
 * Keeps one process-wide registry, made on first use, of resource types and of resources listed by
 * name. Init registers the texture type first, because the built-ins and the TEXTURES entries both
 * go through Create, which looks the type up. The built-ins come before the table, so an entry
 * that reuses one of their names is refused and skipped. Groups are plain strings, compared on a
 * walk over the whole registry.
 */
#include "qelt_engine/resources/qelt_resource_manager.h"

#include <cstdint>
#include <unordered_map>

#include <boost/format.hpp>

#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {
namespace ResourceManager {
namespace {

const char* const kModule = "qelt_resource_manager";
const char* const kEngineGroup = "engine_group";
const char* const kDefaultGroup = "default_group";
const char* const kDefaultTexture = "texture.default";

struct Registry {
  std::unordered_map<std::string, ResourceCreator> types;
  std::unordered_map<std::string, ResourceHandle> resources;
};

Registry& R() {
  static Registry registry;
  return registry;
}

Resource* CreateTexture(const std::string& name, const std::string& group) {
  return new Texture(name, group);
}

}  // namespace

void Init() {
  RegisterType("texture", CreateTexture);
  CreateBuiltinTextures();
  LoadTexturesTable();
}

void RegisterType(const std::string& type, ResourceCreator creator) {
  if (!R().types.emplace(type, creator).second) {
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("resource type already registered : %1%") % type);
  }
}

ResourceHandle Create(const std::string& type, const std::string& name, const std::string& group) {
  Registry& r = R();
  if (r.resources.count(name) != 0) {
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("can't create resouce. already exist : %1%") % name);
    return ResourceHandle();
  }
  auto creator = r.types.find(type);
  if (creator == r.types.end() || creator->second == nullptr) {
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("can't create resouce. unkonwn type : %1%") % type);
    return ResourceHandle();
  }
  // The creator returns a bare pointer with a count of 0. This handle makes it 1 and the copy
  // stored in the map makes it 2, so the resource stays alive when the caller drops the result.
  ResourceHandle resource(creator->second(name, group));
  if (!resource) return resource;
  r.resources.emplace(name, resource);
  return resource;
}

ResourceHandle Find(const std::string& name) {
  const Registry& r = R();
  auto it = r.resources.find(name);
  if (it == r.resources.end()) {
    LogF(LogLevel::Error, kModule, __LINE__, boost::format("can't find resouce : %1%") % name);
    return ResourceHandle();
  }
  return it->second;
}

TextureHandle FindTexture(const std::string& name) {
  const ResourceHandle resource = Find(name);
  // The cast gives null for an empty handle as well as for another type. A second handle can be
  // made from the bare pointer because the count lives in the resource itself.
  return TextureHandle(dynamic_cast<Texture*>(resource.get()));
}

TextureHandle FindTextureOrDefault(const std::string& name) {
  TextureHandle texture = FindTexture(name);
  // Still empty when the default is not listed either, as after Clear, so callers test the result.
  if (!texture) texture = FindTexture(kDefaultTexture);
  return texture;
}

void LoadGroup(const std::string& group) {
  // The result of Load is not looked at: one texture that fails does not stop the rest of the
  // group.
  for (auto& entry : R().resources)
    if (entry.second->GetGroup() == group) entry.second->Load();
}

void UnloadGroup(const std::string& group) {
  for (auto& entry : R().resources)
    if (entry.second->GetGroup() == group) entry.second->Unload();
}

void Clear() {
  Registry& r = R();
  for (auto& entry : r.resources) entry.second->Unload();
  // Emptied through a swap, so that a resource deleted here finds the registry consistent.
  std::unordered_map<std::string, ResourceHandle> resources;
  resources.swap(r.resources);
  resources.clear();
}

void CreateBuiltinTextures() {
  Create("texture", "texture.null", kEngineGroup);
  const TextureHandle texture(
      dynamic_cast<Texture*>(Create("texture", kDefaultTexture, kEngineGroup).get()));
  if (!texture) return;
  texture->Create(2, 2);
  // When Create got no platform texture, Lock gives null and the pixels are skipped.
  std::uint32_t* pixels = texture->Lock(false);
  if (pixels == nullptr) return;
  // Red, green, blue, white: a tile no real picture looks like.
  pixels[0] = 0xFFFF0000u;
  // Rows are 2 pixels long here, so index 2 starts the second row and blue lies under red.
  pixels[1] = 0xFF00FF00u;
  pixels[2] = 0xFF0000FFu;
  pixels[3] = 0xFFFFFFFFu;
  texture->Unlock();
}

void LoadTexturesTable() {
  Lua::StackValue textures = Lua::State::Instance().GetGlobal("TEXTURES");
  for (const std::string& key : textures.GetKeys()) {
    const Lua::StackValue entry = textures[key];
    // A number names its group by its text ("100"); an entry that is no table has no file.
    std::string group = entry.IsTable() ? entry["group"].ToString() : std::string();
    if (group.empty()) group = kDefaultGroup;
    ResourceHandle resource = Create("texture", key, group);
    if (!resource) continue;
    if (entry.IsTable()) resource->Configure(entry);
  }
}

void ResetForTests() {
  Clear();
  // Without this the next Init would find "texture" registered already and log an Error line.
  R().types.clear();
}

}  // namespace ResourceManager
}  // namespace qelt_engine
