/*
 * Runs a program as a child process, collecting its standard error under a time limit, and runs
 * shell commands for their output. The parent reads the pipe while it waits, so a child that
 * writes a lot does not block on a full pipe. The directory helpers let an environment variable
 * override the built-in path and return it with a trailing slash.
 */
#include "tests/support/run_program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workingDir, int timeoutSeconds, const std::vector<std::string>& extraEnv) {
  ProgramResult result;
  int errPipe[2];
  if (pipe(errPipe) != 0) return result;
  pid_t pid = fork();
  if (pid == 0) {
    // The child leaves by _exit on failure, so the exit handlers and stdio buffers copied from the
    // parent do not run or flush twice.
    if (chdir(workingDir.c_str()) != 0) _exit(127);
    int devnull = open("/dev/null", O_RDONLY);
    dup2(devnull, 0);
    dup2(errPipe[1], 2);
    close(errPipe[0]);
    // putenv keeps the pointer instead of copying, which works because extraEnv outlives the
    // execve; a bare name unsets the variable.
    for (const std::string& e : extraEnv) {
      if (e.find('=') == std::string::npos)
        unsetenv(e.c_str());
      else
        putenv(const_cast<char*>(e.c_str()));
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execve(program.c_str(), argv.data(), environ);
    _exit(127);
  }
  // Without this the parent would itself hold a write end, and the final drain would never see end
  // of file.
  close(errPipe[1]);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  int status = 0;
  bool ended = false;
  char buf[4096];
  for (;;) {
    pollfd p{errPipe[0], POLLIN, 0};
    // The 50 ms limit lets a silent child still be checked for exit and timeout.
    if (poll(&p, 1, 50) > 0) {
      ssize_t n = read(errPipe[0], buf, sizeof buf);
      if (n > 0) result.standardError.append(buf, static_cast<std::size_t>(n));
    }
    if (!ended && waitpid(pid, &status, WNOHANG) == pid) ended = true;
    // Picks up what was written between the last read and the exit.
    if (ended) {
      ssize_t n;
      while ((n = read(errPipe[0], buf, sizeof buf)) > 0) result.standardError.append(buf, static_cast<std::size_t>(n));
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      result.timedOut = true;
      close(errPipe[0]);
      return result;
    }
  }
  close(errPipe[0]);
  // A child ended by a signal leaves exitCode at its initial value.
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

std::string BuiltProgramDir() {
  const char* dir = std::getenv("FORM847_BIN_DIR");
  return std::string(dir ? dir : FORM847_DEFAULT_BIN_DIR) + "/";
}

bool IsProgramBuilt(const std::string& programName) { return programName != "printmod" || FORM847_PRINTMOD_BUILT; }

std::string SourceDir() {
  const char* dir = std::getenv("FORM847_SOURCE_DIR");
  return std::string(dir ? dir : FORM847_DEFAULT_SOURCE_DIR) + "/";
}

std::string CommandOutput(const std::string& command) {
  std::string out;
  // The exit status is dropped and a failed popen gives an empty string, so callers judge by the
  // text alone.
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    ::pclose(pipe);
  }
  return out;
}
