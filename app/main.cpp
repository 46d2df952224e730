// Until the game's entry exists: opens the engine's window, draws a few quads and the default
// data's demo nodes.
#include <unistd.h>

#include <cmath>
#include <string>

#include "platform/os.h"

#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace {

platform::HTEXTURE g_texture = 0;
float g_time = 0.0f;
qelt_engine::NodeHandle g_demo_image, g_demo_counter, g_demo_text, g_demo_flag, g_demo_wave_text,
    g_demo_sparkle;

bool Frame() {
  g_time += qelt_engine::GetFrameDelta();
  return false;
}

void Quad(float x, float y, float w, float h, std::uint32_t color, platform::HTEXTURE tex,
          int blend) {
  platform::hgeQuad q{};
  const float xs[4] = {x, x + w, x + w, x};
  const float ys[4] = {y, y, y + h, y + h};
  const float us[4] = {0, 1, 1, 0};
  const float vs[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) q.v[i] = {xs[i], ys[i], 0.5f, color, us[i], vs[i]};
  q.tex = tex;
  q.blend = blend;
  qelt_engine::Core::GetHge()->Gfx_RenderQuad(&q);
}

bool Render() {
  platform::HGE* hge = qelt_engine::Core::GetHge();
  if (g_texture == 0) {
    g_texture = hge->Texture_Create(64, 64);
    if (std::uint32_t* p = hge->Texture_Lock(g_texture, false)) {
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
          p[y * 64 + x] = ((x / 8 + y / 8) % 2) ? 0xFFFFFFFFu : 0xFF808080u;
      hge->Texture_Unlock(g_texture);
    }
  }
  hge->Gfx_Clear(0xFF102040u);
  const float dx = 100.0f * std::sin(g_time);
  Quad(200 + dx, 200, 256, 256, 0xFFFFFFFFu, g_texture, platform::BLEND_DEFAULT);
  Quad(560 - dx, 200, 256, 256, 0xC0FF8040u, g_texture, platform::BLEND_DEFAULT);
  Quad(380, 420, 256, 256, 0x8040FF40u, 0, platform::BLEND_DEFAULT);
  Quad(380 + dx, 100, 256, 128, 0xFF2040C0u, g_texture, platform::BLEND_COLORADD | platform::BLEND_ALPHABLEND);
  qelt_engine::UpdateAndDrawTree(g_demo_image);
  qelt_engine::UpdateAndDrawTree(g_demo_counter);
  qelt_engine::UpdateAndDrawTree(g_demo_text);
  qelt_engine::UpdateAndDrawTree(g_demo_flag);
  qelt_engine::UpdateAndDrawTree(g_demo_wave_text);
  qelt_engine::UpdateAndDrawTree(g_demo_sparkle);
  return false;
}

}  // namespace

int main() {
  using namespace qelt_engine;
  // The data files are found by their names from the program's own folder, wherever it was started.
  const std::string program = platform::os::GetProgramFile();
  const std::string folder = program.substr(0, program.find_last_of('/') + 1);
  if (!folder.empty() && chdir(folder.c_str()) != 0) return 1;
  Core::SetFrameFunc(Frame);
  Core::SetRenderFunc(Render);
  Core::SetAppName("Tolvarin 3");
  Core::SetDefaults();
  EngineSettings.screen_width = 1024;
  EngineSettings.screen_heigth = 768;
  EngineSettings.fullscreen = false;
  if (Core::Init(nullptr)) {
    g_demo_image = NodeFactory::Instance().LoadNamedNode("demo_image");
    g_demo_counter = NodeFactory::Instance().LoadNamedNode("demo_counter");
    g_demo_text = NodeFactory::Instance().LoadNamedNode("demo_text");
    g_demo_flag = NodeFactory::Instance().LoadNamedNode("demo_flag");
    g_demo_wave_text = NodeFactory::Instance().LoadNamedNode("demo_wave_text");
    g_demo_sparkle = NodeFactory::Instance().LoadNamedNode("demo_sparkle");
    Core::Start();
  }
  Core::Shutdown();
  g_demo_image.reset();
  g_demo_counter.reset();
  g_demo_text.reset();
  g_demo_flag.reset();
  g_demo_wave_text.reset();
  g_demo_sparkle.reset();
  return 0;
}
