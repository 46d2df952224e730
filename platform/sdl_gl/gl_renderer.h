// The drawing half of the real back end: quads into one CPU-side vertex array per frame, one
// upload, one draw call per run of equal texture and blend mode; textures with their pixel arrays.
//
// Frames are drawn straight into the window's framebuffer: the viewport scales the canvas into the
// largest centred rectangle of the canvas' shape, and the bars around it are cleared black. Every
// frame starts from black, whatever was in the back buffer. A program per colour mode (multiply,
// add) is switched only where the mode changes. A texture keeps its tight A8R8G8B8 array for Lock;
// the GL copy follows only on Unlock of a writable lock. Needs a current OpenGL 3.3 core context
// for its whole life.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/hge.h"
#include "platform/sdl_gl/canvas_view.h"

namespace platform::sdl_gl {

class GlRenderer {
 public:
  GlRenderer() = default;
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // False with a reason when the shaders or buffers cannot be made.
  bool Init(int canvas_width, int canvas_height, bool zbuffer, std::string* error);
  void Shutdown();

  void BeginFrame();
  void Clear(std::uint32_t color);
  void AddQuad(const hgeQuad& quad);
  // Uploads the frame's vertices and draws its runs into the window's back buffer (the bound
  // default framebuffer, drawable size in pixels).
  void Flush(int drawable_width, int drawable_height);
  // After the swap: at most two frames stay queued on the GPU.
  void AfterSwap(bool finish);

  void SetTextureFilter(bool linear) { linear_filter_ = linear; }

  HTEXTURE CreateTexture(int width, int height, std::vector<std::uint32_t> pixels);
  void FreeTexture(HTEXTURE tex);
  int TextureWidth(HTEXTURE tex) const;
  int TextureHeight(HTEXTURE tex) const;
  std::uint32_t* LockTexture(HTEXTURE tex, bool read_only, int left, int top, int width,
                             int height);
  void UnlockTexture(HTEXTURE tex);
  int live_textures() const { return static_cast<int>(textures_.size()); }

  // The last flushed frame at the canvas' own size, 0xAARRGGBB rows top to bottom (always opaque,
  // like the screen). The back buffer is undefined after a swap on most displays, so the frame is
  // drawn again, unscaled, into a framebuffer made for the read: in a window of the canvas' size
  // the pixels are the window's. Textures changed or freed since are drawn as they are now.
  bool ReadCanvas(std::vector<std::uint32_t>* pixels);
  // The window's back buffer as it stands, rows top to bottom (for tests: the offscreen driver
  // keeps it after the swap).
  bool ReadWindow(std::vector<std::uint32_t>* pixels, int* width, int* height);
  int canvas_width() const { return canvas_width_; }
  int canvas_height() const { return canvas_height_; }
  int last_draw_calls() const { return last_draw_calls_; }
  int last_quads() const { return last_quads_; }

 private:
  struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;
    // A copy for locking, read back from the GPU at the first lock: most textures (every
    // picture from a file) are never locked, and the driver holds their pixels already.
    std::vector<std::uint32_t> pixels;
    bool locked = false, lock_writable = false;
    int lock_left = 0, lock_top = 0, lock_width = 0, lock_height = 0;
  };
  // A run of quads with one texture and blend mode, or a clear (count 0) between runs.
  struct Run {
    int first_quad = 0, quad_count = 0;
    HTEXTURE tex = 0;
    int blend = 0;
    bool clear = false;
    std::uint32_t clear_color = 0;
  };

  bool MakePrograms(std::string* error);
  void GrowIndexBuffer(int quads);
  // Draws `runs` (whose vertices are in the vertex buffer) into the bound framebuffer of the
  // given size, the canvas in `box`; returns the draw calls.
  int DrawRuns(const std::vector<Run>& runs, const Letterbox& box, int target_width,
               int target_height, bool linear, bool target_alpha);
  GLuint GlTexture(HTEXTURE tex) const;

  int canvas_width_ = 0, canvas_height_ = 0;
  bool zbuffer_ = false;
  bool linear_filter_ = true;
  bool window_alpha_ = false;  // the window's framebuffer has an alpha channel
  bool initialised_ = false;

  // [0] multiplies texel and vertex colour, [1] adds them.
  GLuint programs_[2] = {0, 0};
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLuint sampler_linear_ = 0, sampler_nearest_ = 0;
  GLuint white_ = 0;
  int index_capacity_quads_ = 0;
  std::size_t vbo_capacity_bytes_ = 0;

  std::vector<hgeVertex> vertices_;
  std::vector<Run> runs_;
  int quads_ = 0;
  // The last flushed frame's runs; its vertices stay in the vertex buffer until the next flush.
  std::vector<Run> shown_runs_;
  bool shown_linear_ = true;
  int last_draw_calls_ = 0, last_quads_ = 0;
  int window_width_ = 0, window_height_ = 0;  // the drawable of the last flush

  GLsync fences_[2] = {nullptr, nullptr};
  int fence_slot_ = 0;

  std::unordered_map<HTEXTURE, Texture> textures_;
  HTEXTURE next_texture_ = 1;
};

}  // namespace platform::sdl_gl
