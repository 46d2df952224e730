// What the OS services need of a back end's window; System_GetStateHwnd(HGE_HWND) answers one.
#pragma once

namespace platform {

class Window {
 public:
  virtual ~Window() = default;
  virtual void SetPosition(int x, int y) = 0;
  virtual void GetPosition(int* x, int* y) const = 0;
  virtual void Raise() = 0;
};

}  // namespace platform
