// The engine-wide registry of named resources: the textures of the Lua table TEXTURES and the two
// built-ins "texture.null" (never loaded: sprites on it draw untextured) and "texture.default"
// (2 by 2, standing in for textures that cannot be found), each in a named group that screens and
// levels load and unload as a unit.
//
// Creating a resource does not load it. The registry holds one count on every resource it lists,
// so a resource lives until Clear lets go of it and its last handle is dropped; unloading keeps it
// listed. Lookups that fail log one Error line and give an empty handle.
#pragma once

#include <string>

#include "qelt_engine/resources/qelt_resource.h"
#include "qelt_engine/resources/qelt_texture.h"

namespace qelt_engine {

// Makes a new, unloaded resource of one type.
using ResourceCreator = Resource* (*)(const std::string& name, const std::string& group);

namespace ResourceManager {

// Registers "texture", makes the built-in textures, then creates (without loading) every TEXTURES
// entry. Called once by Core::Init after the window opens.
void Init();
// A type registered already keeps its creator (with an Error line).
void RegisterType(const std::string& type, ResourceCreator creator);
// A new resource, listed and unloaded; empty (with an Error line) for a name in use or an unknown
// type.
ResourceHandle Create(const std::string& type, const std::string& name, const std::string& group);
ResourceHandle Find(const std::string& name);
// Find, seen as a texture; empty when the name is unknown or not a texture.
TextureHandle FindTexture(const std::string& name);
// FindTexture, or "texture.default" when that gives none (the failed lookup is still logged).
TextureHandle FindTextureOrDefault(const std::string& name);
void LoadGroup(const std::string& group);
void UnloadGroup(const std::string& group);
// Unloads every resource and empties the registry. Called by Core::Shutdown.
void Clear();

void CreateBuiltinTextures();
void LoadTexturesTable();

// Clear, and the registered types forgotten, as before the first Init (for tests that start the
// engine again in-process).
void ResetForTests();

}  // namespace ResourceManager
}  // namespace qelt_engine
