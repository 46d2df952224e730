/*
 * Turns a rectangle given in texture pixels into a textured quad and draws it. SetCoordinates
 * divides the pixels by the texture size and writes the corners unflipped; SetTextureRect and
 * SetFrame therefore follow it with ReapplyFlips. The two render methods write only corner
 * positions and then share Draw. The texture size scales the coordinates, while the picture size,
 * which may differ, decides where a row of frames ends.
 */
#include "qelt_engine/resources/qelt_sprite.h"

#include <boost/format.hpp>
#include <cmath>
#include <utility>

#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/resources/qelt_resource_manager.h"

namespace qelt_engine {
namespace {

const char* const kModule = "qelt_sprite";
const char* const kDefaultTexture = "texture.default";

// Only the texture coordinates move, so a flip mirrors the picture while the corner colours stay
// where they are.
void SwapCoordinates(platform::hgeVertex& a, platform::hgeVertex& b) {
  std::swap(a.tx, b.tx);
  std::swap(a.ty, b.ty);
}

}  // namespace

Sprite::Sprite() : Sprite(TextureHandle(), 0.0f, 0.0f, 1.0f, 1.0f) {}

Sprite::Sprite(const TextureHandle& texture, float x, float y, float width, float height)
    : x_(x), y_(y), width_(width), height_(height) {
  for (platform::hgeVertex& v : quad_.v)
    v = platform::hgeVertex{0.0f, 0.0f, 0.5f, 0xFFFFFFFFu, 0.0f, 0.0f};
  quad_.tex = 0;
  quad_.blend = platform::BLEND_DEFAULT;
  SetTexture(texture);
}

SpriteHandle Sprite::LoadImage(const std::string& name, bool load_texture) {
  try {
    const Lua::StackValue images = Lua::State::Instance().GetGlobal("IMAGES");
    if (images.IsTable()) {
      const Lua::StackValue entry = images[name];
      // Called inside the try, so an entry that throws, such as one without hot_spot, also ends in
      // the fallback sprite below.
      if (entry.IsTable()) return Load(entry, load_texture);
    }
  } catch (const Lua::Error&) {
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("image [%1%] has a malformed descriptor") % name);
  }
  return std::make_shared<Sprite>(TextureHandle(), 1.0f, 1.0f, 1.0f, 1.0f);
}

SpriteHandle Sprite::Load(const Lua::StackValue& entry, bool load_texture) {
  const std::string tex = entry["tex"].ToString();
  const Lua::StackValue hot_spot = entry["hot_spot"];
  float hot_x = hot_spot[1].ToFloat();
  float hot_y = hot_spot[2].ToFloat();
  const int blend_mode = entry["blend_mode"].ToInt();
  const int frames = entry["frames"].ToInt();
  const bool texture_bounded = entry["texture_bounded"].ToBool();
  const bool relative = entry["hot_stop_relative"].ToBool();
  const bool h_flip = entry["h_flip"].ToBool();
  const bool v_flip = entry["v_flip"].ToBool();

  const TextureHandle texture = ResourceManager::FindTextureOrDefault(tex);
  // Loaded before anything is measured: the picture size used for texture_bounded is 0 until the
  // first load, and SetTexture takes sizes only from a loaded texture.
  if (load_texture && texture) texture->Load();

  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  if (texture_bounded) {
    if (texture) {
      width = static_cast<float>(texture->GetImageWidth());
      height = static_cast<float>(texture->GetImageHeight());
    } else {
      width = height = 50.0f;
      LogF(LogLevel::Warning, kModule, __LINE__,
           boost::format("texture bounded = true for sprite[%1%] without texture") %
               entry["name"].ToString());
    }
  } else {
    x = entry["x"].ToFloat();
    y = entry["y"].ToFloat();
    width = entry["w"].ToFloat();
    height = entry["h"].ToFloat();
  }
  // A relative hot spot is a fraction of the size, so this waits until the size is known: (0.5,
  // 0.5) on a 64 by 32 sprite becomes (32, 16).
  if (relative) {
    hot_x *= width;
    hot_y *= height;
  }

  SpriteHandle sprite = std::make_shared<Sprite>(texture, x, y, width, height);
  sprite->SetHotSpot(hot_x, hot_y);
  sprite->SetFlip(h_flip, v_flip, false);
  sprite->SetBlendMode(blend_mode);
  sprite->SetFrameCount(frames);
  return sprite;
}

void Sprite::SetTexture(const TextureHandle& texture) {
  texture_ = texture;
  float width = 1.0f, height = 1.0f;
  image_width_ = 1;
  if (texture_ && texture_->IsLoaded()) {
    width = static_cast<float>(texture_->GetWidth());
    height = static_cast<float>(texture_->GetHeight());
    image_width_ = texture_->GetImageWidth();
  }
  // The stored size starts at 0, so in the constructor even the 1 by 1 size used without a loaded
  // texture counts as a change, and the coordinates get their first values.
  if (width != tex_width_ || height != tex_height_) {
    tex_width_ = width;
    tex_height_ = height;
    SetCoordinates(x_, y_, width_, height_);
  }
  // The stand-in for a missing texture shows whole, whatever the rectangle.
  if (texture_ && texture_->GetName() == kDefaultTexture) {
    quad_.v[0].tx = 0.0f, quad_.v[0].ty = 0.0f;
    quad_.v[1].tx = 1.0f, quad_.v[1].ty = 0.0f;
    quad_.v[2].tx = 1.0f, quad_.v[2].ty = 1.0f;
    quad_.v[3].tx = 0.0f, quad_.v[3].ty = 1.0f;
  }
}

void Sprite::SetCoordinates(float u, float v, float width, float height) {
  // On a texture 256 wide, u 64 and width 32 give left 0.25 and right 0.375.
  const float left = u / tex_width_;
  const float top = v / tex_height_;
  const float right = (u + width) / tex_width_;
  const float bottom = (v + height) / tex_height_;
  quad_.v[0].tx = left, quad_.v[0].ty = top;
  quad_.v[1].tx = right, quad_.v[1].ty = top;
  quad_.v[2].tx = right, quad_.v[2].ty = bottom;
  quad_.v[3].tx = left, quad_.v[3].ty = bottom;
}

void Sprite::SetTextureRect(float x, float y, float width, float height, bool adjust_size) {
  x_ = x;
  y_ = y;
  // Without adjust_size the new rectangle is stretched over the old drawn size, and SetFrame goes
  // on stepping by that old size.
  if (adjust_size) {
    width_ = width;
    height_ = height;
  }
  SetCoordinates(x, y, width, height);
  ReapplyFlips();
}

// The flips are states to reach, not toggles. The old mirroring of the hot spot is undone first,
// while x_flip_ and y_flip_ still hold the old states, and then the new one is applied. With width
// 10 and a hot spot at 3, flipping gives 7; the same call again goes back to 3 and on to 7, so
// repeating it is harmless.
void Sprite::SetFlip(bool x_flip, bool y_flip, bool hot_spot_flip) {
  if (hs_flip_) {
    if (x_flip_) hot_x_ = width_ - hot_x_;
    if (y_flip_) hot_y_ = height_ - hot_y_;
  }
  hs_flip_ = hot_spot_flip;
  if (hs_flip_) {
    if (x_flip) hot_x_ = width_ - hot_x_;
    if (y_flip) hot_y_ = height_ - hot_y_;
  }
  // Swapping twice restores the picture, so the corners are exchanged only when the state really
  // changes.
  if (x_flip != x_flip_) {
    SwapCoordinates(quad_.v[0], quad_.v[1]);
    SwapCoordinates(quad_.v[3], quad_.v[2]);
    x_flip_ = !x_flip_;
  }
  if (y_flip != y_flip_) {
    SwapCoordinates(quad_.v[0], quad_.v[3]);
    SwapCoordinates(quad_.v[1], quad_.v[2]);
    y_flip_ = !y_flip_;
  }
}

// The coordinates have just been recomputed unflipped; the hot spot still carries its flip, so
// only the coordinates are mirrored again (going through SetFlip would mirror the hot spot once
// more at every frame).
void Sprite::ReapplyFlips() {
  if (x_flip_) {
    SwapCoordinates(quad_.v[0], quad_.v[1]);
    SwapCoordinates(quad_.v[3], quad_.v[2]);
  }
  if (y_flip_) {
    SwapCoordinates(quad_.v[0], quad_.v[3]);
    SwapCoordinates(quad_.v[1], quad_.v[2]);
  }
}

void Sprite::SetColor(std::uint32_t argb, int corner) {
  if (corner == -1) {
    for (platform::hgeVertex& v : quad_.v) v.col = argb;
  } else if (corner >= 0 && corner < 4) {
    quad_.v[corner].col = argb;
  }
}

void Sprite::SetFrame(int n) {
  // Leaving here also keeps the modulo by frames_ below from dividing by zero.
  if (frames_ < 1) {
    frame_ = 0;
    return;
  }
  // A cell narrower than a pixel counts as one pixel wide.
  const int cell = width_ >= 1.0f ? SaturateToInt(width_) : 1;
  int columns = image_width_ / cell;
  // A cell wider than the picture would give 0 columns and a division by zero below; with 1, each
  // wrapped frame gets a row of its own.
  if (columns == 0) columns = 1;
  n %= frames_;
  // The remainder keeps the sign of n: with 6 frames, -1 stays -1 and becomes frame 5 here.
  if (n < 0) n += frames_;
  frame_ = n;
  float u = x_ + static_cast<float>(n) * width_;
  float v = y_;
  // The frame no longer fits in the first row. Later rows start at the picture's left edge, not at
  // x_. With a picture 256 wide, cells of 64 and x_ 128, the first row holds frames 0 and 1; frame
  // 2 has u 256, above 192, so rest is 2 - 128 / 64 = 0 and it lands at u 0, one row down.
  if (u > static_cast<float>(image_width_) - width_) {
    // Wide, so that a rectangle far outside the picture cannot overflow the count.
    const long long rest =
        static_cast<long long>(n) - SaturateToInt(static_cast<float>(image_width_) - x_) / cell;
    u = width_ * static_cast<float>(rest % columns);
    v = y_ + static_cast<float>(rest / columns + 1) * height_;
  }
  SetCoordinates(u, v, width_, height_);
  ReapplyFlips();
}

void Sprite::RenderEx(float x, float y, float angle, float hscale, float vscale) {
  if (vscale == 0.0f) vscale = hscale;
  // Corner offsets are measured from the hot spot and scaled before any rotation, so the sprite
  // turns and grows around it. A 64 by 32 sprite with hot spot (32, 16) and scale 2 reaches from
  // -64 to 64 across and from -32 to 32 down.
  const float left = -hot_x_ * hscale;
  const float top = -hot_y_ * vscale;
  const float right = (width_ - hot_x_) * hscale;
  const float bottom = (height_ - hot_y_) * vscale;
  if (angle == 0.0f) {
    quad_.v[0].x = x + left, quad_.v[0].y = y + top;
    quad_.v[1].x = x + right, quad_.v[1].y = y + top;
    quad_.v[2].x = x + right, quad_.v[2].y = y + bottom;
    quad_.v[3].x = x + left, quad_.v[3].y = y + bottom;
  } else {
    const float c = std::cos(angle), s = std::sin(angle);
    const float dx[4] = {left, right, right, left};
    const float dy[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
      quad_.v[i].x = x + dx[i] * c - dy[i] * s;
      quad_.v[i].y = y + dx[i] * s + dy[i] * c;
    }
  }
  Draw();
}

void Sprite::Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                      float y3) {
  // Size, hot spot and scale play no part here; the picture is stretched to the four points.
  quad_.v[0].x = x0, quad_.v[0].y = y0;
  quad_.v[1].x = x1, quad_.v[1].y = y1;
  quad_.v[2].x = x2, quad_.v[2].y = y2;
  quad_.v[3].x = x3, quad_.v[3].y = y3;
  Draw();
}

void Sprite::Draw() {
  platform::HGE* hge = Core::GetHge();
  // Without a platform nothing is drawn, but the positions just written stay readable through
  // GetQuad.
  if (hge == nullptr) return;
  quad_.tex = texture_ ? texture_->GetHandle() : 0;
  hge->Gfx_RenderQuad(&quad_);
}

}  // namespace qelt_engine
