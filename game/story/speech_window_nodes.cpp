// STAND-IN: keeps the window's state and timing; the nodes come with the townspeople's talk.
#include "game/story/speech_window_nodes.h"

namespace tolvarin {

void LoadSpeechWindow(SpeechWindow& window, const std::string&) { window = SpeechWindow{}; }

void ShowSpeechWindow(SpeechWindow& window, const SpeechSpeaker&, const SpeechTimes& times,
                      const std::string& text, const std::string& kind, int time) {
  if (text == "empty") {
    window.open = false;
    window.slot ^= 1;
    return;
  }
  window.open = true;
  window.slot ^= 1;
  window.text = text;
  window.kind = kind;
  window.displayTime = SpeechDisplayTime(time, text.size(), times);
  window.elapsed = 0;
}

}  // namespace tolvarin
