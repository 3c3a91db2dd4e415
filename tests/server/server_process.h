// The solitaire-server program, which lies beside the tests, running in a process of its own until it is ended.
#pragma once

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/common/descriptor.h"

namespace Orvane::Server {

// Starts the program in the constructor and kills it in the destructor at the latest. Copying is
// ruled out because two owners would end the same process.
class ServerProcess {
 public:
  // Starts it with these options and waits until it listens.
  explicit ServerProcess(const std::vector<std::string>& options) {
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("solitaire-server");
    // The pointers lead into `program` and `options`, which outlive the call below. The list has
    // to end with a null pointer.
    std::vector<char*> arguments{const_cast<char*>(program.c_str())};
    for (const std::string& option : options) arguments.push_back(const_cast<char*>(option.c_str()));
    arguments.push_back(nullptr);
    int ends[2];
    // Both ends close themselves in the new program; the copy made as its standard output does not
    // inherit that and stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
    const Descriptor output(ends[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end still open here, the read below would wait forever if the program died without
    // writing.
    close(ends[1]);

    std::string line;
    // Reads up to the line's end or the end of the output, whichever comes first.
    for (char c; read(output.Get(), &c, 1) == 1 && c != '\n';) line += c;
    if (error || line.empty()) throw std::runtime_error("The server did not start");
    // The port follows the last colon: a line ending in ":8080" gives 8080.
    port = std::stoi(line.substr(line.rfind(':') + 1));
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() { End(SIGKILL); }

  // Returns the wait status.
  int End(int signal) {
    int status = 0;
    // Setting `pid` to 0 makes a second call, such as the destructor's, do nothing. A pid of 0
    // must not reach `kill`, which would signal the whole process group.
    if (pid > 0 && kill(pid, signal) == 0) waitpid(std::exchange(pid, 0), &status, 0);
    return status;
  }

  int port = 0;

 private:
  pid_t pid = 0;
};

}  // namespace Orvane::Server
