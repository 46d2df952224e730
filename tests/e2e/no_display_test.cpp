// The game's own program started where there is no display and SDL_VIDEODRIVER asks for none: it
// says so, on stderr and in engine.log, and ends with a failure status instead of running a game
// nobody can see.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

struct Outcome {
  bool ended = false;  // false: still running when the test gave up on it, and killed
  int status = 0;
  std::string err;
};

// Runs the program with the environment given and gathers its stderr until it ends. A program
// that outlives the guard is killed (it is then running unseen, which is the fault).
Outcome RunProgram(const std::string& program, const std::vector<std::string>& env) {
  Outcome out;
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return out;
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe_fds[1], STDERR_FILENO);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    execve(program.c_str(), argv, envp.data());
    _exit(127);
  }
  close(pipe_fds[1]);
  const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  char buffer[4096];
  for (;;) {
    pollfd p{pipe_fds[0], POLLIN, 0};
    if (poll(&p, 1, 500) > 0) {
      const ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      out.err.append(buffer, static_cast<std::size_t>(n));
    } else if (std::chrono::steady_clock::now() > guard) {
      kill(child, SIGKILL);
      break;
    }
  }
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  out.ended = !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

TEST(NoDisplay, TheGameSaysSoAndExitsWithAFailureStatus) {
  const qelt_test::TempDir home, runtime;
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "SDL_VIDEODRIVER" ||
        name == "HOME" || name == "XDG_DATA_HOME" || name == "XDG_RUNTIME_DIR")
      continue;
    env.push_back(entry);
  }
  env.push_back("HOME=" + home.path());
  env.push_back("XDG_DATA_HOME=" + home.path());
  env.push_back("XDG_RUNTIME_DIR=" + runtime.path());

  const Outcome run = RunProgram(QELT_GAME_PROGRAM, env);
  ASSERT_TRUE(run.ended) << "the game ran on without a display\n" << run.err;
  EXPECT_EQ(run.status, 1) << run.err;
  const char* const why = "Can't open a window: no display was found";
  EXPECT_NE(run.err.find(why), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << run.err;
  EXPECT_NE(home.Read("QuendryGames/Tolvarin 3/engine.log").find(why), std::string::npos);
}

}  // namespace
