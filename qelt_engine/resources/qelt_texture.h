// A texture resource: an image file of the program folder decoded into a platform texture when it
// is loaded, or an empty 32-bit texture made at a size.
//
// Unloading frees the platform texture but keeps the name, file and sizes; sprites that hold the
// texture fetch its platform handle at every draw, so they draw untextured until it loads again.
// A missing or undecodable file is not an error here: the load answers false and can be retried.
#pragma once

#include <cstdint>
#include <string>

#include "platform/hge.h"
#include "qelt_engine/resources/qelt_resource.h"

namespace qelt_engine {

class Texture final : public Resource {
 public:
  Texture(const std::string& name, const std::string& group) : Resource(name, group) {}

  // Takes entry.file, a path relative to the program folder.
  bool Configure(const Lua::StackValue& entry) override;

  // Makes the texture an empty one of that size, loaded at once. Logs "Can't create texture" and
  // leaves it unloaded when the platform makes none.
  void Create(int width, int height);

  // 32-bit ARGB pixels, rows GetWidth() apart; a width or height of 0 reaches the texture's edge.
  // Null while not loaded.
  std::uint32_t* Lock(bool read_only, int left = 0, int top = 0, int width = 0, int height = 0);
  void Unlock();

  // 0 while not loaded.
  platform::HTEXTURE GetHandle() const { return texture_; }
  // The size of the texture itself and of the picture it was made from (0 until first loaded).
  int GetWidth() const { return texture_width_; }
  int GetHeight() const { return texture_height_; }
  int GetImageWidth() const { return image_width_; }
  int GetImageHeight() const { return image_height_; }

 protected:
  bool DoLoad() override;
  void DoUnload() override;

 private:
  platform::HTEXTURE texture_ = 0;
  int texture_width_ = 0, texture_height_ = 0;
  int image_width_ = 0, image_height_ = 0;
};

using TextureHandle = BasicResourceHandle<Texture>;

}  // namespace qelt_engine
