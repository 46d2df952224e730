/*
 * The handler does no more than set a sig_atomic_t flag, which the main loop polls and clears;
 * signals arriving between two polls merge into one request.
 */
#include "platform/close_signal.h"

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t g_close_requests = 0;

void OnCloseSignal(int) { g_close_requests = 1; }

}  // namespace

void InstallCloseSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnCloseSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool TakeCloseSignal() {
  if (g_close_requests == 0) return false;
  g_close_requests = 0;
  return true;
}

}  // namespace platform
