// The drawing half of the real back end: quads into one CPU-side vertex array per frame, one
// upload, one draw call per run of equal texture and blend mode; textures with their pixel arrays;
// the canvas.
//
// Everything is drawn into an offscreen canvas of the game's size, which Present() scales into the
// window with black bars. A texture keeps its tight A8R8G8B8 array for Lock; the GL copy follows
// only on Unlock of a writable lock. Needs a current OpenGL 3.3 core context for its whole life.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/hge.h"

namespace platform::sdl_gl {

struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;  // the canvas' place in the window
};
// The largest canvas-shaped rectangle centred in a window of the given size.
Letterbox FitCanvas(int canvas_width, int canvas_height, int window_width, int window_height);

class GlRenderer {
 public:
  GlRenderer() = default;
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // False with a reason when the shader, buffers or canvas cannot be made.
  bool Init(int canvas_width, int canvas_height, bool zbuffer, std::string* error);
  void Shutdown();

  void BeginFrame();
  void Clear(std::uint32_t color);
  void AddQuad(const hgeQuad& quad);
  // Uploads the frame's vertices, draws its runs into the canvas and copies the canvas into the
  // window's back buffer (drawable size in pixels).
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

  // The canvas as last drawn, 0xAARRGGBB rows top to bottom (always opaque, like the screen).
  bool ReadCanvas(std::vector<std::uint32_t>* pixels);
  int canvas_width() const { return canvas_width_; }
  int canvas_height() const { return canvas_height_; }
  int last_draw_calls() const { return last_draw_calls_; }
  int last_quads() const { return last_quads_; }

 private:
  struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;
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

  bool MakeProgram(std::string* error);
  bool MakeCanvas(std::string* error);
  void GrowIndexBuffer(int quads);
  void DrawRuns();
  GLuint GlTexture(HTEXTURE tex) const;

  int canvas_width_ = 0, canvas_height_ = 0;
  bool zbuffer_ = false;
  bool linear_filter_ = true;
  bool initialised_ = false;

  GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLint u_scale_ = -1, u_color_add_ = -1, u_tex_ = -1;
  GLuint sampler_linear_ = 0, sampler_nearest_ = 0;
  GLuint canvas_fbo_ = 0, canvas_color_ = 0, canvas_depth_ = 0;
  GLuint white_ = 0;
  int index_capacity_quads_ = 0;
  std::size_t vbo_capacity_bytes_ = 0;

  std::vector<hgeVertex> vertices_;
  std::vector<Run> runs_;
  int quads_ = 0;
  int last_draw_calls_ = 0, last_quads_ = 0;

  GLsync fences_[2] = {nullptr, nullptr};
  int fence_slot_ = 0;

  std::unordered_map<HTEXTURE, Texture> textures_;
  HTEXTURE next_texture_ = 1;
};

}  // namespace platform::sdl_gl
