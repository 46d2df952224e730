// A real SDL + OpenGL back end on the offscreen driver, opened per test on a small canvas.
//
// A test is skipped only when no OpenGL context can be had at all; a back end that has a context
// but cannot set its renderer up fails.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl_gl/hge_impl.h"

namespace platform::sdl_gl {

class SdlGlTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 48;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);  // tests never open a real display
    hge_ = static_cast<HgeImpl*>(CreateHge());
    hge_->SetLogEcho(false);
    hge_->SetFramePacing(false);
    hge_->System_SetStateBool(HGE_WINDOWED, true);
    hge_->System_SetStateInt(HGE_SCREENWIDTH, kWidth);
    hge_->System_SetStateInt(HGE_SCREENHEIGHT, kHeight);
    Configure(hge_);
    if (!hge_->System_Initiate()) {
      const std::string error = hge_->System_GetErrorMessage();
      if (error.rfind("Can't set up the renderer", 0) == 0) FAIL() << error;
      GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << error;
    }
  }
  void TearDown() override {
    if (hge_ != nullptr) hge_->Release();
  }
  // States to set before System_Initiate.
  virtual void Configure(HgeImpl*) {}

  static hgeQuad Quad(float x, float y, float w, float h, std::uint32_t color, HTEXTURE tex,
                      int blend) {
    hgeQuad q{};
    const float xs[4] = {x, x + w, x + w, x};
    const float ys[4] = {y, y, y + h, y + h};
    const float us[4] = {0, 1, 1, 0};
    const float vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) q.v[i] = {xs[i], ys[i], 0.5f, color, us[i], vs[i]};
    q.tex = tex;
    q.blend = blend;
    return q;
  }
  // A texture of one colour.
  HTEXTURE Solid(int w, int h, std::uint32_t color) {
    const HTEXTURE tex = hge_->Texture_Create(w, h);
    std::uint32_t* p = Api()->Texture_Lock(tex, false);
    for (int i = 0; i < w * h; ++i) p[i] = color;
    hge_->Texture_Unlock(tex);
    return tex;
  }
  std::vector<std::uint32_t> Canvas() {
    std::vector<std::uint32_t> pixels;
    EXPECT_TRUE(hge_->ReadCanvas(&pixels));
    return pixels;
  }
  std::uint32_t Pixel(int x, int y) { return Canvas()[static_cast<std::size_t>(y) * kWidth + x]; }

  // The interface as callers see it, with its default arguments.
  HGE* Api() { return hge_; }

  HgeImpl* hge_ = nullptr;
};

}  // namespace platform::sdl_gl
