// Test support: a record, in call order, of the calls that the game makes into its screens and
// services (the stand-ins, the shell's screen flags, profile reset and gameplay log, and the
// engine calls of the screen switches), so that tests can check a sequence of calls such as a
// transition's screen switch. Off unless a test turns it on; while off it only counts depth.
//
// Rule easy to break: a call made from inside another recorded call is not recorded, so the record
// shows what the caller itself called, whatever the callee does inside. Every recorded operation
// therefore opens a Scope for its whole body, not a Record at its end.
#pragma once

#include <string>
#include <vector>

namespace tolvarin::CallLog {

// Empties the record and starts recording.
void Start();
void Stop();
bool IsOn();
const std::vector<std::string>& Entries();

// One recorded call, "name" or "name(arg)", around the body of the operation.
class Scope {
 public:
  explicit Scope(const char* name);
  Scope(const char* name, int arg);
  Scope(const char* name, const std::string& arg);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

// A call that calls nothing recorded itself.
void Record(const char* name);
void Record(const char* name, int arg);
void Record(const char* name, const std::string& arg);
// An entry as it stands, such as a global's new value ("TrophiesOrigin := 3").
void RecordText(const std::string& entry);

// Off, empty, depth 0.
void ResetForTests();

}  // namespace tolvarin::CallLog
