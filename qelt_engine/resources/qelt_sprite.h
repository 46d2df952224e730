// One textured quad: a rectangle of a texture placed by its hot spot, four corner colours, a blend
// mode, flips and an optional strip of animation frames. Sprites are described by name in the Lua
// table IMAGES.
//
// The geometry lives in the platform's own quad record, handed as it is to Gfx_RenderQuad: a draw
// writes the four positions and the texture handle, nothing else. Texture coordinates change only
// with the rectangle, the frame, the flips or the texture's size. The texture's platform handle is
// fetched at every draw, so a sprite whose texture is unloaded draws untextured in its colours.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/hge.h"
#include "qelt_engine/resources/qelt_texture.h"

namespace qelt_engine {

namespace Lua {
class StackValue;
}

class Sprite;
using SpriteHandle = std::shared_ptr<Sprite>;

class Sprite {
 public:
  // No texture, the rectangle (0, 0, 1, 1).
  Sprite();
  // Opaque white corners, z 0.5, blend mode 2, hot spot (0, 0), no flips, one frame.
  Sprite(const TextureHandle& texture, float x, float y, float width, float height);

  // IMAGES[name]; without such an entry (or with a malformed one, which is logged) a 1 by 1 sprite
  // without texture on the rectangle (1, 1, 1, 1).
  static SpriteHandle LoadImage(const std::string& name, bool load_texture);
  // An IMAGES entry. An unknown texture gives "texture.default". A missing hot_spot throws
  // Lua::Error.
  static SpriteHandle Load(const Lua::StackValue& entry, bool load_texture);

  void SetTexture(const TextureHandle& texture);
  // width and height become the drawn size only with adjust_size.
  void SetTextureRect(float x, float y, float width, float height, bool adjust_size);
  // hot_spot_flip mirrors the hot spot with the picture.
  void SetFlip(bool x_flip, bool y_flip, bool hot_spot_flip);
  // Corner -1 sets all four, 0 to 3 one of them (top-left, top-right, bottom-right, bottom-left).
  void SetColor(std::uint32_t argb, int corner = -1);
  // Frames run left to right from the rectangle and wrap to the next rows of the picture. Any n is
  // taken modulo the frame count; a sprite without frames keeps its one picture.
  void SetFrame(int n);
  void SetHotSpot(float x, float y) {
    hot_x_ = x;
    hot_y_ = y;
  }
  void SetBlendMode(int blend) { quad_.blend = blend; }
  void SetFrameCount(int frames) { frames_ = frames; }

  // The hot spot at (x, y), rotated (radians) and scaled; a vscale of 0 is hscale.
  void RenderEx(float x, float y, float angle = 0.0f, float hscale = 1.0f, float vscale = 0.0f);
  // The corners top-left, top-right, bottom-right, bottom-left at the given points.
  void Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);

  const TextureHandle& GetTexture() const { return texture_; }
  const platform::hgeQuad& GetQuad() const { return quad_; }
  float GetX() const { return x_; }
  float GetY() const { return y_; }
  float GetWidth() const { return width_; }
  float GetHeight() const { return height_; }
  float GetHotSpotX() const { return hot_x_; }
  float GetHotSpotY() const { return hot_y_; }
  float GetTextureWidth() const { return tex_width_; }
  float GetTextureHeight() const { return tex_height_; }
  int GetBlendMode() const { return quad_.blend; }
  int GetFrameCount() const { return frames_; }
  int GetFrame() const { return frame_; }
  std::uint32_t GetColor(int corner = 0) const { return quad_.v[corner & 3].col; }
  bool GetXFlip() const { return x_flip_; }
  bool GetYFlip() const { return y_flip_; }
  bool GetHotSpotFlip() const { return hs_flip_; }

 private:
  void SetCoordinates(float u, float v, float width, float height);
  void ReapplyFlips();
  void Draw();

  TextureHandle texture_;
  platform::hgeQuad quad_;
  float x_ = 0.0f, y_ = 0.0f, width_ = 0.0f, height_ = 0.0f;
  float tex_width_ = 0.0f, tex_height_ = 0.0f;
  float hot_x_ = 0.0f, hot_y_ = 0.0f;
  bool x_flip_ = false, y_flip_ = false, hs_flip_ = false;
  int frames_ = 1;
  int frame_ = 0;
  int image_width_ = 1;
};

}  // namespace qelt_engine
