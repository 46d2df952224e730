/*
 * Queues a frame's clears and quads as runs and draws them with OpenGL in the order they came.
 * AddQuad and Clear only fill memory; Flush uploads the vertices, draws the runs into the
 * letterboxed window and keeps the run list, so that ReadCanvas can draw the same frame again off
 * screen. AfterSwap then limits how far the GPU may fall behind. Textures live in a table by
 * handle, with a copy in main memory only once they have been locked. The context must be current
 * for the calls that reach GL.
 */
#include "platform/sdl_gl/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/hge_states.h"

namespace platform::sdl_gl {
namespace {

// The vertex buffer takes hgeVertex as it is: position, 0xAARRGGBB colour, texture coordinates.
static_assert(sizeof(hgeVertex) == 24, "hgeVertex is uploaded as it is");
// The attribute pointers in Init rest on this layout: three position floats fill bytes 0 to 11,
// the colour 12 to 15, and the texture coordinates start at 16.
static_assert(offsetof(hgeVertex, col) == 12 && offsetof(hgeVertex, tx) == 16, "vertex layout");

// u_scale is 2 divided by the canvas size, so on an 800 wide canvas x 400 becomes 400 * 2 / 800 -
// 1 = 0, the middle. Depth goes from 0..1 to GL's -1..1.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
uniform vec2 u_scale;
out vec4 v_color;
out vec2 v_uv;
void main() {
  // Canvas row 0 is the viewport's top row.
  gl_Position = vec4(a_pos.x * u_scale.x - 1.0, 1.0 - a_pos.y * u_scale.y, a_pos.z * 2.0 - 1.0, 1.0);
  v_color = a_color;
  v_uv = a_uv;
}
)";

// One fragment shader per colour mode, so that no pixel pays for a branch on the mode.
const char* const kFragmentShaders[2] = {
    R"(#version 330 core
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_tex;
out vec4 o_color;
void main() { o_color = texture(u_tex, v_uv) * v_color; }
)",
    R"(#version 330 core
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_tex;
out vec4 o_color;
void main() {
  vec4 t = texture(u_tex, v_uv);
  o_color = vec4(t.rgb + v_color.rgb, t.a * v_color.a);
}
)"};

// On failure the shader object still exists and its name is in *shader; deleting it is left to the
// caller.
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

GlRenderer::~GlRenderer() {
  // GL objects die with the context; Shutdown() must run while it is current.
}

// initialised_ is set only at the very end, so after a failure the calls that test it refuse to
// work. Objects made before the failure stay in their fields for Shutdown to delete.
bool GlRenderer::Init(int canvas_width, int canvas_height, bool zbuffer, std::string* error) {
  canvas_width_ = canvas_width;
  canvas_height_ = canvas_height;
  zbuffer_ = zbuffer;
  if (!MakePrograms(error)) return false;

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  // The vertex array records the attribute pointers and the index buffer binding made from here
  // on, so DrawRuns needs to bind only vao_. Each attribute pointer takes the buffer bound to
  // GL_ARRAY_BUFFER at that moment, hence vbo_ comes first.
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

  // A bound sampler overrides the filter and wrap settings of the texture itself, so switching the
  // filter for a frame touches no texture.
  glGenSamplers(1, &sampler_linear_);
  glGenSamplers(1, &sampler_nearest_);
  for (GLuint s : {sampler_linear_, sampler_nearest_}) {
    const GLint filter = s == sampler_linear_ ? GL_LINEAR : GL_NEAREST;
    glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }

  // Stands in where a quad has no texture: multiplied by white, the vertex colour comes out
  // unchanged.
  const std::uint32_t white_pixel = 0xFFFFFFFFu;
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
               &white_pixel);

  // Taken before the alpha query below, so that a driver refusing that query does not make the
  // whole setup fail.
  const GLenum gl_error = glGetError();
  // A window framebuffer that cannot say counts as having alpha: its writes are masked.
  GLint alpha_bits = 8;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK_LEFT,
                                        GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha_bits);
  // The query's own error is read first; only without one does alpha_bits count.
  window_alpha_ = glGetError() != GL_NO_ERROR || alpha_bits > 0;
  if (gl_error != GL_NO_ERROR) {
    *error = "OpenGL error " + std::to_string(gl_error) + " while setting up the renderer";
    return false;
  }
  initialised_ = true;
  return true;
}

// Links the one vertex shader with each fragment shader in turn and stops at the first failure.
// Programs already made stay in programs_ until Shutdown.
bool GlRenderer::MakePrograms(std::string* error) {
  GLuint vs = 0;
  if (!Compile(GL_VERTEX_SHADER, kVertexShader, &vs, error)) {
    glDeleteShader(vs);
    return false;
  }
  bool ok = true;
  for (int mode = 0; mode < 2 && ok; ++mode) {
    GLuint fs = 0;
    ok = Compile(GL_FRAGMENT_SHADER, kFragmentShaders[mode], &fs, error);
    if (ok) {
      const GLuint program = glCreateProgram();
      programs_[mode] = program;
      glAttachShader(program, vs);
      glAttachShader(program, fs);
      glLinkProgram(program);
      GLint linked = GL_FALSE;
      glGetProgramiv(program, GL_LINK_STATUS, &linked);
      if (linked != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        *error = std::string("shader does not link: ") + log;
        ok = false;
      } else {
        // Uniforms go to the program in use and are kept in it. The canvas size is fixed by Init,
        // so setting them once here is enough.
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "u_scale"),
                    2.0f / static_cast<float>(canvas_width_),
                    2.0f / static_cast<float>(canvas_height_));
        glUniform1i(glGetUniformLocation(program, "u_tex"), 0);
      }
    }
    // GL keeps a deleted shader alive while it is attached to a program, so a linked program loses
    // nothing.
    glDeleteShader(fs);
  }
  glDeleteShader(vs);
  return ok;
}

// Works after a failed Init too: GL ignores the name 0 in these deletions, and the fields are
// zeroed so that a second call deletes nothing twice.
void GlRenderer::Shutdown() {
  for (GLsync& fence : fences_) {
    if (fence != nullptr) glDeleteSync(fence);
    fence = nullptr;
  }
  for (auto& entry : textures_) glDeleteTextures(1, &entry.second.id);
  textures_.clear();
  for (GLuint& program : programs_) {
    if (program != 0) glDeleteProgram(program);
    program = 0;
  }
  glDeleteTextures(1, &white_);
  const GLuint buffers[] = {vbo_, ibo_};
  glDeleteBuffers(2, buffers);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
  const GLuint samplers[] = {sampler_linear_, sampler_nearest_};
  glDeleteSamplers(2, samplers);
  vao_ = vbo_ = ibo_ = 0;
  sampler_linear_ = sampler_nearest_ = 0;
  white_ = 0;
  // The buffers are gone, so their recorded sizes must go too. Otherwise a later Init would find
  // GrowIndexBuffer satisfied and draw from an index buffer with no storage.
  index_capacity_quads_ = 0;
  vbo_capacity_bytes_ = 0;
  BeginFrame();
  shown_runs_.clear();
  initialised_ = false;
}

// The indices depend only on a quad's number, never on its contents, so the buffer is filled when
// it grows and reused by later frames.
void GlRenderer::GrowIndexBuffer(int quads) {
  if (quads <= index_capacity_quads_) return;
  // At least doubling keeps refills rare: 5000 quads on a capacity of 4096 give 8192.
  const int capacity = std::max(quads, index_capacity_quads_ * 2);
  std::vector<std::uint32_t> indices(static_cast<std::size_t>(capacity) * 6);
  for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(capacity); ++q) {
    std::uint32_t* i = &indices[q * 6];
    const std::uint32_t v = q * 4;
    // Two triangles share the corners 0 and 2; quad 1 gets 4, 5, 6 and 4, 6, 7.
    i[0] = v, i[1] = v + 1, i[2] = v + 2, i[3] = v, i[4] = v + 2, i[5] = v + 3;
  }
  // The index buffer binding belongs to the vertex array, so binding vao_ makes ibo_ the target of
  // the upload.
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

// Queued as a run without quads, so it keeps its place among the quads, and the next quad has to
// open a new run.
void GlRenderer::Clear(std::uint32_t color) {
  Run run;
  run.first_quad = quads_;
  run.clear = true;
  run.clear_color = color;
  runs_.push_back(run);
}

void GlRenderer::AddQuad(const hgeQuad& quad) {
  // Only these bits change the GL state; dropping the others keeps them from splitting runs.
  const int blend = quad.blend & (BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE);
  // Only neighbours are joined, because blending depends on the order: quads with textures A, A,
  // B, A make three runs, not two.
  if (runs_.empty() || runs_.back().clear || runs_.back().tex != quad.tex ||
      runs_.back().blend != blend) {
    Run run;
    run.first_quad = quads_;
    run.tex = quad.tex;
    run.blend = blend;
    runs_.push_back(run);
  }
  ++runs_.back().quad_count;
  // Every quad adds exactly four vertices, so quad n starts at vertex 4n, as the index buffer
  // expects.
  vertices_.insert(vertices_.end(), quad.v, quad.v + 4);
  ++quads_;
}

GLuint GlRenderer::GlTexture(HTEXTURE tex) const {
  if (tex == 0) return white_;
  auto it = textures_.find(tex);
  // A texture freed while its quads were queued draws like no texture.
  return it != textures_.end() ? it->second.id : white_;
}

// Draws the queued frame into the window's back buffer and empties the queue; the swap is the
// caller's. The vertices stay in vbo_ until the next Flush that has quads.
void GlRenderer::Flush(int drawable_width, int drawable_height) {
  if (!initialised_) return;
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
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const Letterbox box = FitCanvas(canvas_width_, canvas_height_, drawable_width, drawable_height);
  last_draw_calls_ =
      DrawRuns(runs_, box, drawable_width, drawable_height, linear_filter_, window_alpha_);
  last_quads_ = quads_;
  window_width_ = drawable_width;
  window_height_ = drawable_height;
  // The frame's runs are kept for ReadCanvas without copying, and BeginFrame clears the older list
  // that comes back in exchange.
  shown_runs_.swap(runs_);
  shown_linear_ = linear_filter_;
  BeginFrame();
}

// Draws into whatever framebuffer is bound and returns the number of draw calls. It sets the state
// it relies on itself, so Flush and ReadCanvas can share it with different targets.
int GlRenderer::DrawRuns(const std::vector<Run>& runs, const Letterbox& box, int target_width,
                         int target_height, bool linear, bool target_alpha) {
  glBindVertexArray(vao_);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, linear ? sampler_linear_ : sampler_nearest_);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  if (zbuffer_) {
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so among quads at the same depth the later one covers the earlier.
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }

  // Every frame starts from black: after a swap the back buffer holds an older frame, or nothing
  // defined. Where the canvas fills the target, a clear that opens the frame is that one clear.
  const bool bars =
      box.x != 0 || box.y != 0 || box.width != target_width || box.height != target_height;
  std::size_t first = 0;
  std::uint32_t base = 0xFF000000u;
  if (!bars && !runs.empty() && runs[0].clear) {
    // The opening clear becomes the base clear, and its run is skipped in the loop.
    base = runs[0].clear_color;
    first = 1;
  }
  const GLbitfield clear_bits = GL_COLOR_BUFFER_BIT | (zbuffer_ ? GL_DEPTH_BUFFER_BIT : 0);
  // glClear obeys the scissor, the colour mask and the depth mask, so all three are opened first.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (zbuffer_) glDepthMask(GL_TRUE);
  ClearColor(base);
  glClear(clear_bits);
  // GL counts rows from the bottom; the box from the top.
  const GLint box_y = target_height - box.y - box.height;
  // The flip matters when the bars are uneven: a box at y 125, 750 high, in a target of 1001 rows
  // starts at GL row 126.
  glViewport(box.x, box_y, box.width, box.height);
  if (bars) {
    // Clears inside the frame stay off the bars.
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box_y, box.width, box.height);
  }
  // Alpha is never written, so the picture stays opaque like a screen. A target without alpha
  // needs no mask (and draws faster without one).
  const GLboolean write_alpha = target_alpha ? GL_FALSE : GL_TRUE;
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, write_alpha);

  int draw_calls = 0;
  // No run has -1 as its blend or mode, so the first one sets both.
  int blend = -1;
  int mode = -1;
  GLuint bound = 0;
  bool any_bound = false;
  for (std::size_t r = first; r < runs.size(); ++r) {
    const Run& run = runs[r];
    if (run.clear) {
      // The clear must write alpha as well, to leave it at 1; the mask returns right after.
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      ClearColor(run.clear_color);
      if (zbuffer_) glDepthMask(GL_TRUE);
      glClear(clear_bits);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, write_alpha);
      blend = -1;  // the depth mask must be set again
      continue;
    }
    // Looked up at drawing time rather than when queued, so a handle freed in between is noticed.
    const GLuint tex = GlTexture(run.tex);
    if (!any_bound || tex != bound) {
      glBindTexture(GL_TEXTURE_2D, tex);
      bound = tex;
      any_bound = true;
    }
    if (run.blend != blend) {
      blend = run.blend;
      // At a source alpha of 0.5 both ways add half the source; alpha blending keeps half of what
      // is below, the additive one keeps all of it.
      glBlendFunc(GL_SRC_ALPHA, (blend & BLEND_ALPHABLEND) ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
      const int run_mode = (blend & BLEND_COLORADD) ? 1 : 0;
      if (run_mode != mode) {
        mode = run_mode;
        glUseProgram(programs_[mode]);
      }
      // Without BLEND_ZWRITE a quad is still tested against the depth buffer but leaves no depth
      // behind.
      if (zbuffer_) glDepthMask((blend & BLEND_ZWRITE) ? GL_TRUE : GL_FALSE);
    }
    // The last argument is a byte offset into the index buffer: a run starting at quad 3 begins at
    // 3 * 6 * 4 = 72.
    glDrawElements(GL_TRIANGLES, run.quad_count * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(run.first_quad) * 6 *
                                           sizeof(std::uint32_t)));
    ++draw_calls;
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  return draw_calls;
}

// Called once after each swap. The two fence slots take turns, so the slot at hand holds the fence
// set two calls ago, or nothing during the first two. With finish set it also waits for all work
// issued so far.
void GlRenderer::AfterSwap(bool finish) {
  if (!initialised_) return;
  GLsync& oldest = fences_[fence_slot_];
  if (oldest != nullptr) {
    // The frame before last: waiting for it keeps at most two frames queued where the swap does
    // not wait. A GPU that takes more than a few seconds is not waited for any longer.
    for (int tries = 0; tries < 5; ++tries) {
      // Each try waits up to one second. The flush bit makes sure the fence has been sent to the
      // GPU, since one still waiting in the command queue might never signal. A failed wait ends
      // the loop as well.
      const GLenum r = glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
      if (r != GL_TIMEOUT_EXPIRED) break;
    }
    glDeleteSync(oldest);
  }
  // oldest refers to the slot itself, so the new fence replaces the one just deleted.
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
  // Makes the buffer exactly the size GL will read: missing pixels become transparent black,
  // surplus ones are cut off.
  t.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
               t.pixels.data());
  // A texture GL refuses, for its size or for lack of memory, gives handle 0, which draws as plain
  // white.
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &t.id);
    return 0;
  }
  // Swapping with an empty vector releases the memory, which clear() would not. An empty copy also
  // tells LockTexture to fetch the pixels from the GPU.
  std::vector<std::uint32_t>().swap(t.pixels);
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

// Gives a pointer to the rectangle's first pixel inside a copy of the whole texture, so the next
// row lies the texture's width further on, not the rectangle's. Changes reach the GPU only in
// UnlockTexture, and only from a lock that was not read-only.
std::uint32_t* GlRenderer::LockTexture(HTEXTURE tex, bool read_only, int left, int top, int width,
                                       int height) {
  auto it = textures_.find(tex);
  if (it == textures_.end()) return nullptr;
  Texture& t = it->second;
  if (!ResolveLockRect(t.width, t.height, left, top, &width, &height)) return nullptr;
  // The read back makes the CPU wait for the GPU, so it is done once; the copy stays for later
  // locks.
  if (t.pixels.empty()) {
    t.pixels.resize(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height));
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, t.pixels.data());
  }
  if (!read_only) {
    // A second lock before the unlock widens what the unlock sends to the GPU.
    if (t.locked && t.lock_writable) {
      // The far edges are worked out before the near ones move. A lock of 10x10 at 0, 0 and
      // another at 20, 5 give one area of 30x15 at 0, 0.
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

// Locks are not counted: one unlock ends them all and sends the joined area.
void GlRenderer::UnlockTexture(HTEXTURE tex) {
  auto it = textures_.find(tex);
  if (it == textures_.end() || !it->second.locked) return;
  Texture& t = it->second;
  if (t.lock_writable) {
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The rectangle is cut out of full texture rows, so GL must step by the texture's width from
    // row to row.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, t.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, t.lock_left, t.lock_top, t.lock_width, t.lock_height, GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV,
                    t.pixels.data() + static_cast<std::size_t>(t.lock_top) * t.width + t.lock_left);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  t.locked = false;
  t.lock_writable = false;
}

namespace {

// glReadPixels of the bound read framebuffer, turned so that the first row is the picture's top.
bool ReadRows(int width, int height, std::vector<std::uint32_t>* pixels) {
  const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  pixels->resize(w * h);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels->data());
  // Swaps rows from both ends towards the middle; with an odd height the middle row stays where it
  // is.
  for (std::size_t y = 0; y < h / 2; ++y)
    std::swap_ranges(pixels->begin() + static_cast<std::ptrdiff_t>(y * w),
                     pixels->begin() + static_cast<std::ptrdiff_t>((y + 1) * w),
                     pixels->begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * w));
  return glGetError() == GL_NO_ERROR;
}

}  // namespace

// Draws the last flushed frame again at exactly the canvas size, free of bars and window scaling.
// The vertices are still in vbo_, but textures are used as they are now, so one changed or freed
// since then shows that.
bool GlRenderer::ReadCanvas(std::vector<std::uint32_t>* pixels) {
  if (!initialised_) return false;
  GLuint fbo = 0, buffers[2] = {0, 0};
  glGenFramebuffers(1, &fbo);
  glGenRenderbuffers(2, buffers);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
  // No alpha, like the window: it reads back as opaque.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, canvas_width_, canvas_height_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
  if (zbuffer_) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, canvas_width_, canvas_height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
  }
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (ok) {
    DrawRuns(shown_runs_, Letterbox{0, 0, canvas_width_, canvas_height_}, canvas_width_,
             canvas_height_, shown_linear_, false);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    ok = ReadRows(canvas_width_, canvas_height_, pixels);
  }
  // Done whether or not the drawing worked, so that the window is the target again before the
  // temporary framebuffer goes.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteRenderbuffers(2, buffers);
  glDeleteFramebuffers(1, &fbo);
  return ok;
}

// Reads the window with its bars from the back buffer, whose contents GL leaves undefined after a
// swap, so it belongs between Flush and the swap. The size is given even when the answer is false.
bool GlRenderer::ReadWindow(std::vector<std::uint32_t>* pixels, int* width, int* height) {
  *width = window_width_;
  *height = window_height_;
  if (!initialised_ || window_width_ <= 0 || window_height_ <= 0) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  return ReadRows(window_width_, window_height_, pixels);
}

}  // namespace platform::sdl_gl
