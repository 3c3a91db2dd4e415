/*
 * Plays a script to its end and turns the outcome into an exit status. PlayKillable() forks a
 * child per game, which plays through PlayFrom() and Run(). At a kill, AwaitKill() sends one line
 * of JSON through a pipe; the parent kills the child and hands that line to the next one, which
 * resumes from it. A child that ends without a report ends the loop with its own status.
 */
#include "tools/playtest/supervisor.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/backend_server.h"
#include "tools/playtest/hold_ups.h"
#include "tools/playtest/script.h"

namespace Orvane::Playtest {
namespace {

// In a child: its game, which alone may be killed, and where it reports.
Playthrough* killable = nullptr;
int reportDescriptor = -1;

// Steps once before the script, and quits inside the try, so an error while quitting fails the run
// too. Exceptions other than Failure pass on to the caller.
int Run(Playthrough& play, const std::filesystem::path& script, FunctionRef<void()> lines) {
  try {
    play.Step();
    lines();
    play.Quit();
    return EXIT_SUCCESS;
  } catch (const Failure& failure) {
    fmt::print("FAILED {}\n", failure.what());
    // A restart that failed leaves no world to describe or photograph.
    if (!play.IsRunning()) return EXIT_FAILURE;
    fmt::print("{}", DescribeHoldUps(play.GetWorld()));
    play.SaveShot(fmt::format("failed_{}.png", script == "-" ? "input" : script.stem().string()));
    return EXIT_FAILURE;
  }
}

// What the game that follows a kill starts with, and where its script goes on.
nlohmann::json Report(Playthrough& play) {
  const Solitaire::GameOptions next = play.SuccessorOptions();
  nlohmann::json frames = nlohmann::json::array();
  for (const ScriptFrame& frame : play.scripts) frames.push_back({{"file", frame.file.string()}, {"line", frame.line}});
  return {{"seed", next.world.seed},
          {"calendar", next.world.unixStartMilliseconds.value_or(0)},
          {"testersGame", next.developmentBuild},
          {"offline", play.IsOffline()},
          {"allowedErrors", play.AllowedErrors()},
          {"frames", std::move(frames)}};
}

void WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw std::system_error(errno, std::generic_category(), "Cannot report to the supervisor");
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

// One line, or nothing when the child has ended without a kill.
std::string ReadReport(int descriptor) {
  std::string text;
  char buffer[4096];
  while (!text.ends_with('\n')) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    // Zero is the end of the pipe: the child has gone, and a half-written report counts as none.
    if (count <= 0) return {};
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}

int ExitStatusOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  fmt::print("FAILED the game ended by the signal {}\n", WTERMSIG(status));
  return EXIT_FAILURE;
}

}  // namespace

int Supervisor::Play(const std::filesystem::path& script) {
  if (KillsTheGame(script)) return PlayKillable(script);
  Playthrough play(options, screenSize, allowedErrors);
  return Run(play, script, [&] { RunScript(play, script); });
}

int Supervisor::PlayKillable(const std::filesystem::path& script) {
  for (std::string killed;;) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
    // Or the child would print it once more.
    std::fflush(stdout);
    const pid_t supervisor = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "Cannot start the game");
    if (child == 0) {
      // A game whose supervisor has been stopped, by a test's timeout say, must not play on by itself.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      // The parent may have died before prctl() took effect, and then no signal would come.
      if (::getppid() != supervisor) std::_Exit(EXIT_FAILURE);
      ::close(ends[0]);
      reportDescriptor = ends[1];
      // exit() keeps the child out of the rest of this loop, and flushes what it printed.
      std::exit(PlayFrom(script, killed));
    }
    ::close(ends[1]);
    // Can end without a report only because this process has closed its own writing end; while
    // that is open, read() would wait for ever.
    const std::string text = ReadReport(ends[0]);
    ::close(ends[0]);

    int status = 0;
    if (text.empty()) {
      ::waitpid(child, &status, 0);
      return ExitStatusOf(status);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    // The child may have ended between its report and the signal, and then it was not killed at
    // that line.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
      fmt::print("FAILED the game ended by itself before it was killed\n");
      return EXIT_FAILURE;
    }
    killed = text;
    const nlohmann::json at = nlohmann::json::parse(text).at("frames").back();
    fmt::print("Killed the game at {}:{}\n", at.at("file").get<std::string>(), at.at("line").get<int>());
  }
}

// The try covers the whole body, so a game that cannot start is also reported as FAILED, and
// nothing is thrown into the child's copy of the loop.
int Supervisor::PlayFrom(const std::filesystem::path& script, const std::string& killed) try {
  const nlohmann::json report = killed.empty() ? nlohmann::json() : nlohmann::json::parse(killed);
  Solitaire::GameOptions started = options;
  std::vector<std::string> allowed = allowedErrors;
  std::vector<ScriptFrame> frames;
  if (!report.is_null()) {
    started.world = {report.at("seed").get<std::uint64_t>(), report.at("calendar").get<std::int64_t>()};
    started.developmentBuild = report.at("testersGame").get<bool>();
    // Replaces the original list, which the report already contains together with what the script
    // added.
    allowed = report.at("allowedErrors").get<std::vector<std::string>>();
    for (const nlohmann::json& frame : report.at("frames")) {
      frames.push_back({frame.at("file").get<std::string>(), frame.at("line").get<int>()});
    }
  }
  Playthrough play(started, screenSize, allowed);
  // Comes before Run() takes the first step, so a game killed offline goes on offline from its
  // first frame.
  if (!report.is_null() && report.at("offline").get<bool>()) play.OwnServer().Stop();
  killable = &play;
  return Run(play, script, [&] { frames.empty() ? RunScript(play, script) : ResumeScript(play, frames); });
} catch (const std::exception& error) {
  fmt::print("FAILED {}\n", error.what());
  return EXIT_FAILURE;
}

void Supervisor::AwaitKill(Playthrough& play) {
  // `killable` is null outside a supervised child, so a kill read from standard input ends here as
  // well.
  if (&play != killable) throw Failure("only the game of a script in a file can be killed, and not a second device");
  const std::string text = Report(play).dump() + '\n';
  // Flushed before the report goes out, since SIGKILL may follow at once and buffered output would
  // be lost.
  std::fflush(stdout);
  WriteAll(reportDescriptor, text);
  for (;;) ::pause();
}

}  // namespace Orvane::Playtest
