/*
 * Keeps one process-wide list of entries behind a switch and a nesting depth; recording goes
 * through Add, which drops an entry while the switch is off or a Scope is open.
 */
#include "game/base/call_log.h"

namespace tolvarin::CallLog {
namespace {

bool g_on = false;
int g_depth = 0;
std::vector<std::string> g_entries;

void Add(const char* name, const std::string* arg) {
  if (!g_on || g_depth > 0) return;
  std::string entry = name;
  if (arg != nullptr) entry += "(" + *arg + ")";
  g_entries.push_back(std::move(entry));
}

}  // namespace

void Start() {
  g_entries.clear();
  g_on = true;
}
void Stop() { g_on = false; }
bool IsOn() { return g_on; }
const std::vector<std::string>& Entries() { return g_entries; }

void Record(const char* name) { Add(name, nullptr); }
void Record(const char* name, int arg) {
  // Checked here as well as in Add so that no number is turned into text while recording is off.
  if (!g_on) return;
  const std::string text = std::to_string(arg);
  Add(name, &text);
}
void Record(const char* name, const std::string& arg) { Add(name, &arg); }
void RecordText(const std::string& entry) { Add(entry.c_str(), nullptr); }

// The entry goes in before the depth rises, because Add drops whatever comes at a depth above 0.
Scope::Scope(const char* name) {
  Record(name);
  ++g_depth;
}
Scope::Scope(const char* name, int arg) {
  Record(name, arg);
  ++g_depth;
}
Scope::Scope(const char* name, const std::string& arg) {
  Record(name, arg);
  ++g_depth;
}
Scope::~Scope() { --g_depth; }

void ResetForTests() {
  g_on = false;
  g_depth = 0;
  g_entries.clear();
}

}  // namespace tolvarin::CallLog
