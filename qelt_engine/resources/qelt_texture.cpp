/*
 * Fills a texture by reading a whole program file into memory for the platform to decode, or makes
 * an empty one at a size. Loading writes the fields only after decoding has succeeded, so a failed
 * load leaves the earlier sizes as they were. Each method that needs the platform asks Core for it
 * and copes with there being none.
 */
#include "qelt_engine/resources/qelt_texture.h"

#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/files/qelt_file_system.h"
#include "qelt_engine/files/qelt_stream.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {
namespace {

const char* const kModule = "qelt_texture";

}  // namespace

bool Texture::Configure(const Lua::StackValue& entry) {
  // Only the path is stored; the file is not opened until DoLoad.
  SetFile(ToWide(entry["file"].ToString()));
  return true;
}

bool Texture::DoLoad() {
  platform::HGE* hge = Core::GetHge();
  if (hge == nullptr) return false;
  const InputStreamHandle file = OpenProgramFile(GetFile());
  if (!file || !file->IsOpen()) return false;
  const MemoryInputStream bytes(*file);
  if (bytes.Size() <= 0) return false;
  int image_width = 0, image_height = 0;
  const platform::HTEXTURE texture = hge->Texture_CreateFromMemory(
      bytes.data(), static_cast<std::size_t>(bytes.Size()), &image_width, &image_height);
  if (texture == 0) return false;
  texture_ = texture;
  image_width_ = image_width;
  image_height_ = image_height;
  // Asked of the platform separately, since the texture can be larger than the picture decoded
  // into it.
  texture_width_ = hge->Texture_GetWidth(texture);
  texture_height_ = hge->Texture_GetHeight(texture);
  return true;
}

void Texture::DoUnload() {
  platform::HGE* hge = Core::GetHge();
  if (hge != nullptr && texture_ != 0) hge->Texture_Free(texture_);
  // Cleared even without a platform, so GetHandle stops giving out the old handle.
  texture_ = 0;
}

void Texture::Create(int width, int height) {
  platform::HGE* hge = Core::GetHge();
  // A texture made before would otherwise be lost to the platform.
  if (hge != nullptr && texture_ != 0) hge->Texture_Free(texture_);
  // Create does not pass through Load, so it sets the flag itself; otherwise Unload would return
  // early and never free the texture.
  SetLoaded(true);
  texture_ = hge != nullptr ? hge->Texture_Create(width, height) : 0;
  if (texture_ == 0) {
    Log(LogLevel::Error, kModule, __LINE__, "Can't create texture");
    SetLoaded(false);
    return;
  }
  image_width_ = texture_width_ = width;
  image_height_ = texture_height_ = height;
}

std::uint32_t* Texture::Lock(bool read_only, int left, int top, int width, int height) {
  platform::HGE* hge = Core::GetHge();
  if (hge == nullptr || texture_ == 0) return nullptr;
  return hge->Texture_Lock(texture_, read_only, left, top, width, height);
}

void Texture::Unlock() {
  platform::HGE* hge = Core::GetHge();
  if (hge != nullptr && texture_ != 0) hge->Texture_Unlock(texture_);
}

}  // namespace qelt_engine
