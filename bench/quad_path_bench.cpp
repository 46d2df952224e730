// The standard benchmark scenes drawn as raw quads through the HGE stand-in: the quad path, with
// the real back end on whatever video driver SDL is given (scripts/bench sets the offscreen one).
// floor_bench.cpp draws the same quads with the least a plain GL program needs.
//
// Prints one line per scene: bench <scene> ms_per_frame=<mean> p50=<median>
// cpu_us_per_quad=<median frame's CPU time / quads> build_us_per_quad=<...>
// process_cpu_ms=<median> draw_calls=<n>.
// A frame's time runs from Gfx_BeginScene (the frame's quads made) to the end of the glFinish
// that follows the swap; without the finish the offscreen driver would let frames queue up and the
// times would mean nothing. The CPU time is the main thread's from Gfx_BeginScene to just before
// the swap (building and submitting); the build time is that of the Gfx_RenderQuad calls alone;
// process_cpu_ms is the CPU time of all the process' threads over the frame (the software
// rasteriser's too), the steadier figure on a busy machine.
//
// Usage: quad_path_bench [--frames N] [--scene NAME]
#include <time.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/standard_scenes.h"
#include "platform/hge.h"
#include "platform/sdl_gl/hge_impl.h"

namespace {

using platform::HGE;
using platform::hgeQuad;
using platform::HTEXTURE;
using qelt_bench::Quad;

static_assert(sizeof(qelt_bench::Vertex) == sizeof(platform::hgeVertex), "one vertex layout");

double ThreadCpuMicroseconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) * 1e-3;
}

HTEXTURE MakeTexture(HGE* hge, const qelt_bench::TextureImage& image) {
  const HTEXTURE tex = hge->Texture_Create(image.width, image.height);
  std::uint32_t* p = hge->Texture_Lock(tex, false);
  std::copy(image.pixels.begin(), image.pixels.end(), p);
  hge->Texture_Unlock(tex);
  return tex;
}

// The scene's quads as the game would hand them over.
void ToHgeQuads(const std::vector<Quad>& quads, const std::vector<HTEXTURE>& textures,
                std::vector<hgeQuad>* out) {
  const int alpha = platform::BLEND_COLORMUL | platform::BLEND_ALPHABLEND;
  const int additive = platform::BLEND_COLORMUL | platform::BLEND_ALPHAADD;
  out->resize(quads.size());
  for (std::size_t i = 0; i < quads.size(); ++i) {
    hgeQuad& h = (*out)[i];
    for (int k = 0; k < 4; ++k) {
      const qelt_bench::Vertex& v = quads[i].v[k];
      h.v[k] = {v.x, v.y, v.z, v.color, v.u, v.v};
    }
    h.tex = textures[static_cast<std::size_t>(quads[i].texture)];
    h.blend = quads[i].additive ? additive : alpha;
  }
}

bool RunScene(const std::string& name, platform::sdl_gl::HgeImpl* hge, int frames) {
  qelt_bench::StandardScene scene(name);
  if (!scene.valid()) {
    std::fprintf(stderr, "unknown scene %s\n", name.c_str());
    return false;
  }
  std::vector<HTEXTURE> textures;
  for (const qelt_bench::TextureImage& image : scene.textures)
    textures.push_back(MakeTexture(hge, image));
  std::vector<Quad> quads;
  std::vector<hgeQuad> hge_quads;
  qelt_bench::FrameFigures figures;
  for (int frame = 0; frame < qelt_bench::kWarmUpFrames + frames; ++frame) {
    scene.Step(&quads);
    ToHgeQuads(quads, textures, &hge_quads);
    const auto start = std::chrono::steady_clock::now();
    const double process_start = qelt_bench::ProcessCpuMilliseconds();
    const double cpu_start = ThreadCpuMicroseconds();
    hge->Gfx_BeginScene(0);
    hge->Gfx_Clear(0xFF000000u);
    for (const hgeQuad& q : hge_quads) hge->Gfx_RenderQuad(&q);
    const double built = ThreadCpuMicroseconds();
    hge->Gfx_EndScene();
    const auto end = std::chrono::steady_clock::now();
    const double process_end = qelt_bench::ProcessCpuMilliseconds();
    if (frame < qelt_bench::kWarmUpFrames) continue;
    figures.frame_ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    figures.process_cpu_ms.push_back(process_end - process_start);
    figures.cpu_us.push_back(hge->last_frame_cpu_seconds() * 1e6);
    figures.build_us.push_back(built - cpu_start);
    figures.quads = hge->last_frame_quads();
    figures.draw_calls = hge->last_frame_draw_calls();
  }
  qelt_bench::PrintFigures(name, figures, true);
  for (HTEXTURE tex : textures) hge->Texture_Free(tex);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 0;
  std::vector<std::string> scenes;
  if (!qelt_bench::ParseSceneArgs(argc, argv, &frames, &scenes)) return 2;
  platform::SelectBackend(platform::Backend::Sdl);
  HGE* api = platform::hgeCreate(0x180);
  auto* hge = static_cast<platform::sdl_gl::HgeImpl*>(api);
  hge->SetLogEcho(false);
  hge->SetFinishEachFrame(true);
  api->System_SetStateBool(platform::HGE_WINDOWED, true);
  api->System_SetStateInt(platform::HGE_SCREENWIDTH, qelt_bench::kCanvasWidth);
  api->System_SetStateInt(platform::HGE_SCREENHEIGHT, qelt_bench::kCanvasHeight);
  api->System_SetStateString(platform::HGE_TITLE, "quad path bench");
  if (!api->System_Initiate()) {
    std::fprintf(stderr, "quad_path_bench: %s\n", api->System_GetErrorMessage());
    api->Release();
    return 1;
  }
  bool ok = true;
  for (const std::string& name : scenes) ok = RunScene(name, hge, frames) && ok;
  api->System_Shutdown();
  api->Release();
  return ok ? 0 : 1;
}
