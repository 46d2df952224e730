#include "platform/sdl_gl/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/hge_states.h"

namespace platform::sdl_gl {
namespace {

// The vertex buffer takes hgeVertex as it is: position, 0xAARRGGBB colour, texture coordinates.
static_assert(sizeof(hgeVertex) == 24, "hgeVertex is uploaded as it is");
static_assert(offsetof(hgeVertex, col) == 12 && offsetof(hgeVertex, tx) == 16, "vertex layout");

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
uniform vec2 u_scale;
out vec4 v_color;
out vec2 v_uv;
void main() {
  // Canvas row 0 goes to the canvas' first GL row, so a read-back needs no flip.
  gl_Position = vec4(a_pos.x * u_scale.x - 1.0, a_pos.y * u_scale.y - 1.0, a_pos.z * 2.0 - 1.0, 1.0);
  v_color = a_color;
  v_uv = a_uv;
}
)";

const char* const kFragmentShader = R"(#version 330 core
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_tex;
uniform bool u_color_add;
out vec4 o_color;
void main() {
  vec4 t = texture(u_tex, v_uv);
  o_color = u_color_add ? vec4(t.rgb + v_color.rgb, t.a * v_color.a) : t * v_color;
}
)";

bool Compile(GLenum type, const char* source, GLuint* shader, std::string* error) {
  *shader = glCreateShader(type);
  glShaderSource(*shader, 1, &source, nullptr);
  glCompileShader(*shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(*shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  char log[1024] = {};
  glGetShaderInfoLog(*shader, sizeof log, nullptr, log);
  *error = std::string("shader does not compile: ") + log;
  return false;
}

void ClearColor(std::uint32_t c) {
  // The screen has no alpha: the canvas stays opaque whatever the colour's alpha.
  glClearColor(static_cast<float>((c >> 16) & 0xFF) / 255.0f,
               static_cast<float>((c >> 8) & 0xFF) / 255.0f, static_cast<float>(c & 0xFF) / 255.0f,
               1.0f);
}

}  // namespace

Letterbox FitCanvas(int canvas_width, int canvas_height, int window_width, int window_height) {
  Letterbox box;
  if (canvas_width <= 0 || canvas_height <= 0 || window_width <= 0 || window_height <= 0)
    return box;
  // Compare the aspect ratios in integers so that an exact fit gives exact sizes.
  if (static_cast<long long>(window_width) * canvas_height <=
      static_cast<long long>(window_height) * canvas_width) {
    box.width = window_width;
    box.height =
        static_cast<int>(static_cast<long long>(window_width) * canvas_height / canvas_width);
  } else {
    box.height = window_height;
    box.width =
        static_cast<int>(static_cast<long long>(window_height) * canvas_width / canvas_height);
  }
  box.x = (window_width - box.width) / 2;
  box.y = (window_height - box.height) / 2;
  return box;
}

GlRenderer::~GlRenderer() {
  // GL objects die with the context; Shutdown() must run while it is current.
}

bool GlRenderer::Init(int canvas_width, int canvas_height, bool zbuffer, std::string* error) {
  canvas_width_ = canvas_width;
  canvas_height_ = canvas_height;
  zbuffer_ = zbuffer;
  if (!MakeProgram(error)) return false;

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(hgeVertex),
                        reinterpret_cast<void*>(offsetof(hgeVertex, x)));
  glEnableVertexAttribArray(1);
  // GL_BGRA reads the little-endian 0xAARRGGBB word as red, green, blue, alpha.
  glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(hgeVertex),
                        reinterpret_cast<void*>(offsetof(hgeVertex, col)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(hgeVertex),
                        reinterpret_cast<void*>(offsetof(hgeVertex, tx)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  GrowIndexBuffer(4096);

  glGenSamplers(1, &sampler_linear_);
  glGenSamplers(1, &sampler_nearest_);
  for (GLuint s : {sampler_linear_, sampler_nearest_}) {
    const GLint filter = s == sampler_linear_ ? GL_LINEAR : GL_NEAREST;
    glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }

  const std::uint32_t white_pixel = 0xFFFFFFFFu;
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
               &white_pixel);

  if (!MakeCanvas(error)) return false;
  const GLenum gl_error = glGetError();
  if (gl_error != GL_NO_ERROR) {
    *error = "OpenGL error " + std::to_string(gl_error) + " while setting up the renderer";
    return false;
  }
  initialised_ = true;
  return true;
}

bool GlRenderer::MakeProgram(std::string* error) {
  GLuint vs = 0, fs = 0;
  const bool compiled = Compile(GL_VERTEX_SHADER, kVertexShader, &vs, error) &&
                        Compile(GL_FRAGMENT_SHADER, kFragmentShader, &fs, error);
  if (compiled) {
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
  }
  if (vs != 0) glDeleteShader(vs);
  if (fs != 0) glDeleteShader(fs);
  if (!compiled) return false;
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    *error = std::string("shader does not link: ") + log;
    return false;
  }
  u_scale_ = glGetUniformLocation(program_, "u_scale");
  u_color_add_ = glGetUniformLocation(program_, "u_color_add");
  u_tex_ = glGetUniformLocation(program_, "u_tex");
  glUseProgram(program_);
  glUniform2f(u_scale_, 2.0f / static_cast<float>(canvas_width_),
              2.0f / static_cast<float>(canvas_height_));
  glUniform1i(u_tex_, 0);
  return true;
}

bool GlRenderer::MakeCanvas(std::string* error) {
  glGenTextures(1, &canvas_color_);
  glBindTexture(GL_TEXTURE_2D, canvas_color_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, canvas_width_, canvas_height_, 0, GL_BGRA,
               GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
  glGenFramebuffers(1, &canvas_fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, canvas_fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas_color_, 0);
  if (zbuffer_) {
    glGenRenderbuffers(1, &canvas_depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, canvas_depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, canvas_width_, canvas_height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, canvas_depth_);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    *error = "the canvas framebuffer is not complete";
    return false;
  }
  glViewport(0, 0, canvas_width_, canvas_height_);
  ClearColor(0xFF000000u);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | (zbuffer_ ? GL_DEPTH_BUFFER_BIT : 0));
  return true;
}

void GlRenderer::Shutdown() {
  for (GLsync& fence : fences_) {
    if (fence != nullptr) glDeleteSync(fence);
    fence = nullptr;
  }
  for (auto& entry : textures_) glDeleteTextures(1, &entry.second.id);
  textures_.clear();
  if (program_ != 0) glDeleteProgram(program_);
  const GLuint textures[] = {white_, canvas_color_};
  glDeleteTextures(2, textures);
  const GLuint buffers[] = {vbo_, ibo_};
  glDeleteBuffers(2, buffers);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
  const GLuint samplers[] = {sampler_linear_, sampler_nearest_};
  glDeleteSamplers(2, samplers);
  if (canvas_depth_ != 0) glDeleteRenderbuffers(1, &canvas_depth_);
  if (canvas_fbo_ != 0) glDeleteFramebuffers(1, &canvas_fbo_);
  program_ = vao_ = vbo_ = ibo_ = 0;
  sampler_linear_ = sampler_nearest_ = 0;
  canvas_fbo_ = canvas_color_ = canvas_depth_ = white_ = 0;
  index_capacity_quads_ = 0;
  vbo_capacity_bytes_ = 0;
  BeginFrame();
  initialised_ = false;
}

void GlRenderer::GrowIndexBuffer(int quads) {
  if (quads <= index_capacity_quads_) return;
  const int capacity = std::max(quads, index_capacity_quads_ * 2);
  std::vector<std::uint32_t> indices(static_cast<std::size_t>(capacity) * 6);
  for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(capacity); ++q) {
    std::uint32_t* i = &indices[q * 6];
    const std::uint32_t v = q * 4;
    i[0] = v, i[1] = v + 1, i[2] = v + 2, i[3] = v, i[4] = v + 2, i[5] = v + 3;
  }
  glBindVertexArray(vao_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  index_capacity_quads_ = capacity;
}

void GlRenderer::BeginFrame() {
  vertices_.clear();
  runs_.clear();
  quads_ = 0;
}

void GlRenderer::Clear(std::uint32_t color) {
  Run run;
  run.first_quad = quads_;
  run.clear = true;
  run.clear_color = color;
  runs_.push_back(run);
}

void GlRenderer::AddQuad(const hgeQuad& quad) {
  const int blend = quad.blend & (BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE);
  if (runs_.empty() || runs_.back().clear || runs_.back().tex != quad.tex ||
      runs_.back().blend != blend) {
    Run run;
    run.first_quad = quads_;
    run.tex = quad.tex;
    run.blend = blend;
    runs_.push_back(run);
  }
  ++runs_.back().quad_count;
  vertices_.insert(vertices_.end(), quad.v, quad.v + 4);
  ++quads_;
}

GLuint GlRenderer::GlTexture(HTEXTURE tex) const {
  if (tex == 0) return white_;
  auto it = textures_.find(tex);
  // A texture freed while its quads were queued draws like no texture.
  return it != textures_.end() ? it->second.id : white_;
}

void GlRenderer::Flush(int drawable_width, int drawable_height) {
  if (!initialised_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, canvas_fbo_);
  glViewport(0, 0, canvas_width_, canvas_height_);
  if (quads_ > 0) {
    GrowIndexBuffer(quads_);
    const std::size_t bytes = vertices_.size() * sizeof(hgeVertex);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (bytes > vbo_capacity_bytes_) vbo_capacity_bytes_ = std::max(bytes, vbo_capacity_bytes_ * 2);
    // Orphaning: the driver hands out fresh storage while the GPU may still read last frame's.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbo_capacity_bytes_), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  }
  DrawRuns();
  last_quads_ = quads_;

  const Letterbox box = FitCanvas(canvas_width_, canvas_height_, drawable_width, drawable_height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, drawable_width, drawable_height);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (box.width != drawable_width || box.height != drawable_height) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // The canvas' first row is the picture's top: the copy turns it upright in the window.
  const bool scaled = box.width != canvas_width_ || box.height != canvas_height_;
  glBlitFramebuffer(0, 0, canvas_width_, canvas_height_, box.x, drawable_height - box.y,
                    box.x + box.width, drawable_height - box.y - box.height, GL_COLOR_BUFFER_BIT,
                    scaled ? GL_LINEAR : GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::DrawRuns() {
  glUseProgram(program_);
  glBindVertexArray(vao_);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, linear_filter_ ? sampler_linear_ : sampler_nearest_);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  if (zbuffer_) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  // Alpha is never written, so the canvas stays opaque like a screen.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);

  int draw_calls = 0;
  int blend = -1;
  GLuint bound = 0;
  bool any_bound = false;
  for (const Run& run : runs_) {
    if (run.clear) {
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      ClearColor(run.clear_color);
      GLbitfield bits = GL_COLOR_BUFFER_BIT;
      if (zbuffer_) {
        glDepthMask(GL_TRUE);
        bits |= GL_DEPTH_BUFFER_BIT;
      }
      glClear(bits);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
      blend = -1;  // the depth mask must be set again
      continue;
    }
    const GLuint tex = GlTexture(run.tex);
    if (!any_bound || tex != bound) {
      glBindTexture(GL_TEXTURE_2D, tex);
      bound = tex;
      any_bound = true;
    }
    if (run.blend != blend) {
      blend = run.blend;
      glBlendFunc(GL_SRC_ALPHA, (blend & BLEND_ALPHABLEND) ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
      glUniform1i(u_color_add_, (blend & BLEND_COLORADD) ? 1 : 0);
      if (zbuffer_) glDepthMask((blend & BLEND_ZWRITE) ? GL_TRUE : GL_FALSE);
    }
    glDrawElements(GL_TRIANGLES, run.quad_count * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(run.first_quad) * 6 *
                                           sizeof(std::uint32_t)));
    ++draw_calls;
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  last_draw_calls_ = draw_calls;
}

void GlRenderer::AfterSwap(bool finish) {
  if (!initialised_) return;
  GLsync& oldest = fences_[fence_slot_];
  if (oldest != nullptr) {
    // The frame before last: waiting for it keeps at most two frames queued where the swap does
    // not wait. A GPU that takes more than a few seconds is not waited for any longer.
    for (int tries = 0; tries < 5; ++tries) {
      const GLenum r = glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
      if (r != GL_TIMEOUT_EXPIRED) break;
    }
    glDeleteSync(oldest);
  }
  oldest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  fence_slot_ ^= 1;
  if (finish) glFinish();
}

HTEXTURE GlRenderer::CreateTexture(int width, int height, std::vector<std::uint32_t> pixels) {
  if (!initialised_ || width <= 0 || height <= 0) return 0;
  Texture t;
  t.width = width;
  t.height = height;
  t.pixels = std::move(pixels);
  t.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
               t.pixels.data());
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &t.id);
    return 0;
  }
  const HTEXTURE id = next_texture_++;
  textures_.emplace(id, std::move(t));
  return id;
}

void GlRenderer::FreeTexture(HTEXTURE tex) {
  auto it = textures_.find(tex);
  if (it == textures_.end()) return;
  glDeleteTextures(1, &it->second.id);
  textures_.erase(it);
}

int GlRenderer::TextureWidth(HTEXTURE tex) const {
  auto it = textures_.find(tex);
  return it != textures_.end() ? it->second.width : 0;
}

int GlRenderer::TextureHeight(HTEXTURE tex) const {
  auto it = textures_.find(tex);
  return it != textures_.end() ? it->second.height : 0;
}

std::uint32_t* GlRenderer::LockTexture(HTEXTURE tex, bool read_only, int left, int top, int width,
                                       int height) {
  auto it = textures_.find(tex);
  if (it == textures_.end()) return nullptr;
  Texture& t = it->second;
  if (!ResolveLockRect(t.width, t.height, left, top, &width, &height)) return nullptr;
  if (!read_only) {
    // A second lock before the unlock widens what the unlock sends to the GPU.
    if (t.locked && t.lock_writable) {
      const int right = std::max(t.lock_left + t.lock_width, left + width);
      const int bottom = std::max(t.lock_top + t.lock_height, top + height);
      t.lock_left = std::min(t.lock_left, left);
      t.lock_top = std::min(t.lock_top, top);
      t.lock_width = right - t.lock_left;
      t.lock_height = bottom - t.lock_top;
    } else {
      t.lock_left = left, t.lock_top = top, t.lock_width = width, t.lock_height = height;
    }
    t.lock_writable = true;
  }
  t.locked = true;
  return t.pixels.data() + static_cast<std::size_t>(top) * t.width + left;
}

void GlRenderer::UnlockTexture(HTEXTURE tex) {
  auto it = textures_.find(tex);
  if (it == textures_.end() || !it->second.locked) return;
  Texture& t = it->second;
  if (t.lock_writable) {
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, t.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, t.lock_left, t.lock_top, t.lock_width, t.lock_height, GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV,
                    t.pixels.data() + static_cast<std::size_t>(t.lock_top) * t.width + t.lock_left);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  t.locked = false;
  t.lock_writable = false;
}

bool GlRenderer::ReadCanvas(std::vector<std::uint32_t>* pixels) {
  if (!initialised_) return false;
  pixels->resize(static_cast<std::size_t>(canvas_width_) *
                 static_cast<std::size_t>(canvas_height_));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_fbo_);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glReadPixels(0, 0, canvas_width_, canvas_height_, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
               pixels->data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return glGetError() == GL_NO_ERROR;
}

}  // namespace platform::sdl_gl
