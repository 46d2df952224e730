#include "qelt_engine/core/qelt_delayed_call.h"

#include <algorithm>
#include <utility>

#include "qelt_engine/core/qelt_utils.h"

namespace qelt_engine {

void DelayedCallQueue::Add(const std::function<void()>& callback, int delay_ms) {
  DelayedCall call;
  call.seconds_left = static_cast<float>(delay_ms) * 0.001f;
  call.callback = callback;
  calls_.push_back(std::move(call));
}

void DelayedCallQueue::Update(float dt) {
  if (dt < 0.0f) dt = GetFrameDelta();
  // The end is read anew at each step: callbacks may append to the array (which may move it), so
  // the callback is taken out of its entry before it runs.
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    calls_[i].seconds_left -= dt;
    if (calls_[i].seconds_left <= 0.0f) {
      std::function<void()> callback = std::move(calls_[i].callback);
      calls_[i].callback = nullptr;
      if (callback) callback();
    }
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                              [](const DelayedCall& c) { return c.seconds_left <= 0.0f; }),
               calls_.end());
}

}  // namespace qelt_engine
