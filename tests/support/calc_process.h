#pragma once
// shesteran-calc run as a user runs it, without a shell between: in a folder
// of its own, with the given standard input, its exit status and both of its
// outputs read back. SHESTERAN_CALC names the built program.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace shesteran::testing {

struct CalcOutcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Where standard output goes: a file of the folder, a full device, nowhere.
enum class CalcOutput { File, Full, Closed };

inline std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline CalcOutcome RunCalc(const std::filesystem::path& dir, const std::vector<std::string>& args,
                           const std::string& input = "", CalcOutput output = CalcOutput::File) {
  std::ofstream(dir / "stdin", std::ios::binary) << input;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, (dir / "stdin").c_str(), O_RDONLY, 0);
  if (output == CalcOutput::File)
    posix_spawn_file_actions_addopen(&actions, 1, (dir / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  else if (output == CalcOutput::Full) posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
  else posix_spawn_file_actions_addclose(&actions, 1);
  posix_spawn_file_actions_addopen(&actions, 2, (dir / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv = {const_cast<char*>(SHESTERAN_CALC)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  EXPECT_EQ(posix_spawn(&pid, SHESTERAN_CALC, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  return {WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1, ReadWhole(dir / "stdout"), ReadWhole(dir / "stderr")};
}

}  // namespace shesteran::testing
