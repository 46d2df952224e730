// A watchdog for long runs: the run beats once per frame; when no beat comes for the limit, the
// loop is taken to have stalled and the process aborts with a line saying where it was. A stalled
// frame never returns, so no check on the running thread could fail the test.
//
// Not a timing assertion: the limit is far beyond any frame's cost, even under sanitizers.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace qelt_test {

class FrameWatchdog {
 public:
  explicit FrameWatchdog(std::chrono::milliseconds limit, unsigned seed)
      : limit_(limit), seed_(seed), last_beat_(Now()), thread_([this] { Watch(); }) {}
  ~FrameWatchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  FrameWatchdog(const FrameWatchdog&) = delete;
  FrameWatchdog& operator=(const FrameWatchdog&) = delete;

  // session and frame: where the run is now, for the stall's message.
  void Beat(int session, long frame) {
    session_.store(session);
    frame_.store(frame);
    last_beat_.store(Now());
  }

 private:
  static long long Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
      wake_.wait_for(lock, std::chrono::milliseconds(200));
      if (done_) break;
      if (Now() - last_beat_.load() > limit_.count()) {
        std::fprintf(stderr,
                     "soak: the loop stalled: no frame returned for %lld ms (session %d, frame "
                     "%ld, seed %u)\n",
                     static_cast<long long>(limit_.count()), session_.load(), frame_.load(), seed_);
        std::fflush(stderr);
        std::abort();
      }
    }
  }

  const std::chrono::milliseconds limit_;
  const unsigned seed_;
  std::atomic<long long> last_beat_;
  std::atomic<int> session_{0};
  std::atomic<long> frame_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace qelt_test
