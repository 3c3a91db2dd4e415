/*
 * Looks up the first word of a script line in a shared table of commands and runs that command on
 * the rest. CommandTable objects fill the table as they are constructed. Run() feeds a file to
 * RunLine() and keeps play.scripts in step, which include paths and the report of a killed game
 * rely on. KillsTheGame() reads the files beforehand without running them.
 */
#include "tools/playtest/script.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>

namespace Orvane::Playtest {
namespace {

// Filled before main() and only read afterwards.
std::map<std::string_view, CommandTable::Command>& Commands() {
  // Local to the function, so it exists at first use, whichever file's CommandTable is constructed
  // first. The names are views into the usage texts, which must therefore last as long as the
  // table.
  static std::map<std::string_view, CommandTable::Command> commands;
  return commands;
}

const CommandTable kCommands{
    {"include FILE", [](Playthrough& play,
                        ScriptLine& line) { RunScript(play, play.scripts.back().file.parent_path() / line.Word()); }},
};

}  // namespace

CommandTable::CommandTable(std::initializer_list<Command> commands) {
  // "tap PATH" is entered as tap; a usage without a space is its own name. emplace() keeps the
  // earlier command if a name comes twice.
  for (const Command& command : commands) Commands().emplace(command.usage.substr(0, command.usage.find(' ')), command);
}

void RunLine(Playthrough& play, ScriptLine line) {
  if (line.AtEnd()) return;
  const auto command = Commands().find(line.Word());
  if (command == Commands().end()) {
    std::string known;
    for (const auto& [name, other] : Commands()) known += fmt::format("\n    {}", other.usage);
    throw Failure("there is no such command, only:" + known);
  }
  command->second.run(play, line);
  // Checked after the command, which alone knows how many words it takes, so it has already taken
  // effect.
  if (!line.AtEnd()) throw Failure(fmt::format("too many arguments for {}", command->second.usage));
}

namespace {

// With frames to resume from, the lines before the first frame's are passed over, and that line itself has either
// killed the game or included the script of the next frame.
void Run(Playthrough& play, const std::filesystem::path& file, std::span<const ScriptFrame> resume) {
  std::ifstream opened(file);
  if (file != "-" && !opened) throw Failure("cannot read " + file.string());
  const auto normal = file.lexically_normal();
  // Looks only at the scripts still open, so a file may be included twice in a row.
  if (std::ranges::count(play.scripts, normal, &ScriptFrame::file) > 0)
    throw Failure(file.string() + " includes itself");

  play.scripts.push_back({normal});
  std::string text;
  for (int number = 1; std::getline(file == "-" ? std::cin : opened, text); ++number) {
    play.scripts.back().line = number;
    try {
      if (!resume.empty() && number < resume.front().line) continue;
      if (!resume.empty()) {
        const auto inner = resume.subspan(1);
        resume = {};
        if (!inner.empty()) Run(play, inner.front().file, inner);
        continue;
      }
      RunLine(play, ScriptLine(text));
    } catch (const std::exception& error) {
      throw Failure(fmt::format("{}:{}: {}\n  {}", file.string(), number, text, error.what()));
    }
  }
  if (!resume.empty())
    throw Failure(fmt::format("{} has no line {} to go on after", file.string(), resume.front().line));
  play.scripts.pop_back();
}

bool Kills(const std::filesystem::path& file, std::vector<std::filesystem::path>& seen) {
  // `seen` ends circles of includes. Standard input cannot be read ahead without using it up, so
  // it counts as not killing.
  if (file == "-" || std::ranges::count(seen, file.lexically_normal()) > 0) return false;
  seen.push_back(file.lexically_normal());
  std::ifstream opened(file);
  for (std::string text; std::getline(opened, text);) {
    try {
      ScriptLine line(text);
      if (line.AtEnd()) continue;
      const std::string command = line.Word();
      if (command == "kill") return true;
      if (command == "include" && Kills(file.parent_path() / line.Word(), seen)) return true;
    } catch (const Failure&) {
      // The run itself says what is wrong with the line.
    }
  }
  return false;
}

}  // namespace

void RunScript(Playthrough& play, const std::filesystem::path& file) { Run(play, file, {}); }

void ResumeScript(Playthrough& play, std::span<const ScriptFrame> from) {
  if (from.empty()) throw Failure("there is nothing to go on with");
  Run(play, from.front().file, from);
}

bool KillsTheGame(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> seen;
  return Kills(file, seen);
}

}  // namespace Orvane::Playtest
