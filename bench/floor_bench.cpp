// The floor: the standard scenes drawn by a plain SDL2 + OpenGL 3.3 program with about the least
// work the GPU path needs, and none of the engine: one vertex buffer per frame, one program, one
// draw call per run of equal texture and blend, straight into the window. quad_path_bench draws
// the same quads (standard_scenes.h) through our back end; compare the two within one run.
//
// Prints one line per scene: bench <scene>_floor ms_per_frame=<mean> p50=<median>
// cpu_us_per_quad=<median frame's CPU time before the swap / quads> process_cpu_ms=<median>
// draw_calls=<n>, timed as quad_path_bench times its frames (from the frame's quads made to the
// end of the glFinish after the swap).
//
// Usage: floor_bench [--frames N] [--scene NAME]
#include <SDL.h>
#include <epoxy/gl.h>
#include <time.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/standard_scenes.h"

namespace {

using qelt_bench::Quad;
using qelt_bench::Vertex;

// Positions arrive in canvas pixels with the origin at the top left. x 0 becomes -1 and 1024
// becomes 1; y 0 becomes 1 and 768 becomes -1, which flips the axis. The divisors are half of
// kCanvasWidth and kCanvasHeight and must change with them.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
out vec4 v_color;
out vec2 v_uv;
void main() {
  gl_Position = vec4(a_pos.x / 512.0 - 1.0, 1.0 - a_pos.y / 384.0, a_pos.z * 2.0 - 1.0, 1.0);
  v_color = a_color;
  v_uv = a_uv;
}
)";

// The product's alpha, texture times vertex colour, is what the blend function later reads as the
// source alpha.
const char* const kFragmentShader = R"(#version 330 core
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_tex;
out vec4 o_color;
void main() { o_color = texture(u_tex, v_uv) * v_color; }
)";

// Time this thread spends blocked, or that driver threads use, is not counted. The clock's start
// is arbitrary for our purpose, so use differences only.
double ThreadCpuMicroseconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) * 1e-3;
}

GLuint Shader(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// vbo_bytes and index_quads are high-water marks: they only grow, and they carry over from one
// scene to the next.
struct Gl {
  GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
  std::size_t vbo_bytes = 0;
  int index_quads = 0;
};

// Needs a current context. It leaves the program, vertex array and both buffers bound, and
// EnsureIndices and RunScene depend on that, since they upload and draw without binding them
// again.
bool SetUp(Gl* gl) {
  const GLuint vs = Shader(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fs = Shader(GL_FRAGMENT_SHADER, kFragmentShader);
  gl->program = glCreateProgram();
  glAttachShader(gl->program, vs);
  glAttachShader(gl->program, fs);
  glLinkProgram(gl->program);
  // An attached shader is only marked for deletion here; it goes when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = GL_FALSE;
  // Shader() does not look at the compile status, so a source that fails to compile shows up here
  // as a failed link.
  glGetProgramiv(gl->program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) return false;
  glUseProgram(gl->program);
  glUniform1i(glGetUniformLocation(gl->program, "u_tex"), 0);

  glGenVertexArrays(1, &gl->vao);
  glGenBuffers(1, &gl->vbo);
  glGenBuffers(1, &gl->ibo);
  glBindVertexArray(gl->vao);
  glBindBuffer(GL_ARRAY_BUFFER, gl->vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  // A 0xAARRGGBB word lies in little-endian memory as the bytes B, G, R, A. GL_BGRA puts them back
  // in r, g, b, a order for the shader, and normalising maps 255 to 1.0.
  glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, u)));
  // The vertex array records this binding, so it has to be made while that array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->ibo);
  glEnable(GL_BLEND);
  glViewport(0, 0, qelt_bench::kCanvasWidth, qelt_bench::kCanvasHeight);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  return glGetError() == GL_NO_ERROR;
}

// Each quad becomes two triangles over its four corners: quad 0 uses 0,1,2 and 0,2,3, quad 1 uses
// 4,5,6 and 4,6,7. The pattern never depends on the frame's content, so the buffer is rebuilt only
// when a frame has more quads than any before it.
void EnsureIndices(Gl* gl, int quads) {
  if (quads <= gl->index_quads) return;
  std::vector<std::uint32_t> indices(static_cast<std::size_t>(quads) * 6);
  for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(quads); ++q) {
    const std::uint32_t v = q * 4;
    const std::uint32_t six[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
    std::copy(six, six + 6, indices.begin() + q * 6);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  gl->index_quads = quads;
}

GLuint MakeTexture(const qelt_bench::TextureImage& image) {
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The packed type reads each pixel as a whole 32-bit word with alpha in the top byte, which
  // matches 0xAARRGGBB. The first row uploaded is the image's top and lands at v = 0, where the
  // quads have their upper edge.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_BGRA,
               GL_UNSIGNED_INT_8_8_8_8_REV, image.pixels.data());
  return tex;
}

// Neighbouring quads that can share a draw call. Only neighbours are joined, because blending
// makes the result depend on drawing order.
struct Run {
  int first_quad, quad_count, texture;
  bool additive;
};

bool RunScene(const std::string& name, SDL_Window* window, Gl* gl, int frames) {
  qelt_bench::StandardScene scene(name);
  if (!scene.valid()) {
    std::fprintf(stderr, "unknown scene %s\n", name.c_str());
    return false;
  }
  std::vector<GLuint> textures;
  for (const qelt_bench::TextureImage& image : scene.textures)
    textures.push_back(MakeTexture(image));
  std::vector<Quad> quads;
  std::vector<Vertex> vertices;
  std::vector<Run> runs;
  qelt_bench::FrameFigures figures;
  for (int frame = 0; frame < qelt_bench::kWarmUpFrames + frames; ++frame) {
    // Moving the sprites comes before the clocks start, so it is in none of the figures.
    scene.Step(&quads);
    const auto start = std::chrono::steady_clock::now();
    const double process_start = qelt_bench::ProcessCpuMilliseconds();
    const double cpu_start = ThreadCpuMicroseconds();
    vertices.clear();
    runs.clear();
    for (const Quad& q : quads) {
      // A new run starts empty and the increment below counts its first quad. The mixed scene
      // gives four runs, starting at quads 0, 1, 301 and 501: background, blended sprites,
      // additive sprites, text.
      if (runs.empty() || runs.back().texture != q.texture || runs.back().additive != q.additive)
        runs.push_back({static_cast<int>(vertices.size() / 4), 0, q.texture, q.additive});
      ++runs.back().quad_count;
      vertices.insert(vertices.end(), q.v, q.v + 4);
    }
    const double built = ThreadCpuMicroseconds();
    const int quad_count = static_cast<int>(vertices.size() / 4);
    EnsureIndices(gl, quad_count);
    const std::size_t bytes = vertices.size() * sizeof(Vertex);
    if (bytes > gl->vbo_bytes) gl->vbo_bytes = bytes;
    // Null data discards last frame's contents and gives storage of the largest size so far; the
    // next call fills just the part this frame uses.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl->vbo_bytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Run& run : runs) {
      glBindTexture(GL_TEXTURE_2D, textures[static_cast<std::size_t>(run.texture)]);
      // Both modes scale the source by its alpha; additive then keeps the whole destination, while
      // the other fades it by the remainder.
      glBlendFunc(GL_SRC_ALPHA, run.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
      // With an index buffer bound, the last argument is a byte offset into it: a run from quad
      // 301 starts at 301 * 6 * 4 = 7224.
      glDrawElements(GL_TRIANGLES, run.quad_count * 6, GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(run.first_quad) * 6 *
                                             sizeof(std::uint32_t)));
    }
    // Taken before the swap, so that waiting for the display or the GPU stays out of the CPU
    // figure.
    const double submitted = ThreadCpuMicroseconds();
    SDL_GL_SwapWindow(window);
    // The swap may return while the GPU is still drawing; without this wait the end time would
    // miss that work.
    glFinish();
    const auto end = std::chrono::steady_clock::now();
    const double process_end = qelt_bench::ProcessCpuMilliseconds();
    // Warm-up frames do all the work, including buffer growth, but leave no figures.
    if (frame < qelt_bench::kWarmUpFrames) continue;
    figures.frame_ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    figures.process_cpu_ms.push_back(process_end - process_start);
    figures.cpu_us.push_back(submitted - cpu_start);
    figures.build_us.push_back(built - cpu_start);
    // Overwritten each frame; a scene's quad and run counts stay the same throughout, so the last
    // frame speaks for all.
    figures.quads = quad_count;
    figures.draw_calls = static_cast<int>(runs.size());
  }
  qelt_bench::PrintFigures(name + "_floor", figures, false);
  glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 0;
  std::vector<std::string> scenes;
  if (!qelt_bench::ParseSceneArgs(argc, argv, &frames, &scenes)) return 2;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "floor_bench: %s\n", SDL_GetError());
    return 1;
  }
  // SDL applies these attributes when the window and context are created, so they must be set
  // first. No depth buffer is asked for: the quads are layered by drawing order alone.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow("floor bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       qelt_bench::kCanvasWidth, qelt_bench::kCanvasHeight, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  Gl gl;
  // SetUp runs only once a context exists, which SDL makes current on creation.
  if (context == nullptr || !SetUp(&gl)) {
    std::fprintf(stderr, "floor_bench: no OpenGL 3.3 context: %s\n", SDL_GetError());
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  SDL_GL_SetSwapInterval(1);
  bool ok = true;
  // RunScene stands first so that a failed scene does not stop the later ones; the failure still
  // reaches the exit code.
  for (const std::string& name : scenes) ok = RunScene(name, window, &gl, frames) && ok;
  glDeleteProgram(gl.program);
  const GLuint buffers[] = {gl.vbo, gl.ibo};
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &gl.vao);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return ok ? 0 : 1;
}
