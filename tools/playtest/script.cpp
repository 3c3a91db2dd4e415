#include "tools/playtest/script.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>

namespace Orvane::Playtest {
namespace {

// Filled before main() and only read afterwards.
std::map<std::string_view, CommandTable::Command>& Commands() {
  static std::map<std::string_view, CommandTable::Command> commands;
  return commands;
}

const CommandTable kCommands{
    {"include FILE",
     [](Playthrough& play, ScriptLine& line) { RunScript(play, play.scripts.back().parent_path() / line.Word()); }},
};

}  // namespace

CommandTable::CommandTable(std::initializer_list<Command> commands) {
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
  if (!line.AtEnd()) throw Failure(fmt::format("too many arguments for {}", command->second.usage));
}

void RunScript(Playthrough& play, const std::filesystem::path& file) {
  std::ifstream opened(file);
  if (file != "-" && !opened) throw Failure("cannot read " + file.string());
  if (std::ranges::count(play.scripts, file.lexically_normal()) > 0) throw Failure(file.string() + " includes itself");

  play.scripts.push_back(file.lexically_normal());
  std::string text;
  for (int number = 1; std::getline(file == "-" ? std::cin : opened, text); ++number) {
    try {
      RunLine(play, ScriptLine(text));
    } catch (const std::exception& error) {
      throw Failure(fmt::format("{}:{}: {}\n  {}", file.string(), number, text, error.what()));
    }
  }
  play.scripts.pop_back();
}

}  // namespace Orvane::Playtest
