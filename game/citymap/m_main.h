// The city map's controller (screen 29), one global object, _M_MAIN. STAND-IN: its screen handlers
// and the calls the shell and the transitions make, each doing the least; the map comes with the
// city map.
#pragma once

namespace tolvarin {

class MapController {
 public:
  // The one-time set-up after loading (the loading screen's step at 70).
  void Init();
  void Open();
  void Close();
  // The map objects back to a fresh state.
  void Reset();

  void Input();
  void Update();
  void Render();

  // The map's input off while a dialog is over it, and on again; the last call wins.
  void Disable() { enabled_ = false; }
  void Enable() { enabled_ = true; }
  bool IsEnabled() const { return enabled_; }

  bool IsInitialised() const { return initialised_; }
  void ResetForTests() {
    initialised_ = false;
    enabled_ = true;
  }

 private:
  bool initialised_ = false;
  bool enabled_ = true;
};

extern MapController _M_MAIN;

}  // namespace tolvarin
