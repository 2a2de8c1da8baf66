#pragma once
// Running one of our executables from a test through the shell, with its
// output lines, its error stream and its exit status.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct CommandRun {
  int status = -1;                 // the exit status, -1 when it did not exit normally
  std::vector<std::string> lines;  // stdout, line by line
  std::string err;                 // stderr
};

/// `s` quoted for the shell.
inline std::string ShellQuote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

/// A command's exit status (-1 when it did not exit normally) and its whole stdout.
struct CommandText {
  int status = -1;
  std::string out;
};

/// Runs a shell command line (which says itself where its stderr goes) and keeps its stdout as one text.
inline CommandText RunForText(const std::string& commandLine) {
  CommandText run;
  FILE* pipe = ::popen(commandLine.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int raw = ::pclose(pipe);
  run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

/// Runs a shell command line; its stderr goes through the file `errFile`.
inline CommandRun RunCommand(const std::string& commandLine, const std::string& errFile) {
  CommandRun run;
  const CommandText output = RunForText(commandLine + " 2>" + ShellQuote(errFile));
  run.status = output.status;
  const std::string& out = output.out;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  std::ifstream in(errFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  run.err = text.str();
  return run;
}
