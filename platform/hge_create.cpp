/*
 * Makes the back end named by one process-wide choice, asking the environment while that choice is
 * Default.
 */
#include <cstdlib>
#include <cstring>

#include "platform/headless/hge_impl.h"
#include "platform/hge.h"
#include "platform/sdl_gl/hge_impl.h"

namespace platform {
namespace {

Backend g_backend = Backend::Default;

Backend FromEnvironment() {
  const char* name = std::getenv("QELT_BACKEND");
  // The match is exact and case-sensitive, so "Headless", like an unset variable, gives Sdl.
  if (name != nullptr && std::strcmp(name, "headless") == 0) return Backend::Headless;
  return Backend::Sdl;
}

}  // namespace

void SelectBackend(Backend backend) { g_backend = backend; }

// Nothing is cached: under Default each call reads the environment again.
Backend SelectedBackend() { return g_backend == Backend::Default ? FromEnvironment() : g_backend; }

HGE* hgeCreate(int version) {
  if (version != 0x180) return nullptr;
  return SelectedBackend() == Backend::Headless ? headless::CreateHge() : sdl_gl::CreateHge();
}

}  // namespace platform
