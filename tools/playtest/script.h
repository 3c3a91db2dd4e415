// Play scripts: one command a line. docs/playtest.md lists them.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "tools/playtest/playthrough.h"
#include "tools/playtest/script_line.h"

namespace Orvane::Playtest {

void RunLine(Playthrough& play, ScriptLine line);
// Runs a file, or standard input for "-". What it throws names the file and the line.
void RunScript(Playthrough& play, const std::filesystem::path& file);
// Goes on from where a script run had got to, outermost file first: after the line of the innermost, then after the
// include lines that led to it.
void ResumeScript(Playthrough& play, std::span<const ScriptFrame> from);
// Whether the file, or one that it includes, has a line that kills the game.
bool KillsTheGame(const std::filesystem::path& file);

// Adds a topic's commands to the language. Each file in commands/ holds one of these.
class CommandTable {
 public:
  struct Command {
    // The name, then the arguments: "tap PATH".
    std::string_view usage;
    void (*run)(Playthrough& play, ScriptLine& line);
  };

  CommandTable(std::initializer_list<Command> commands);
};

}  // namespace Orvane::Playtest
