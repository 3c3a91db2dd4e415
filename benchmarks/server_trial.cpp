// The load trial of solitaire-server: simulated players over loopback against one server process of its own, or
// several on one PostgreSQL database, in three rounds, each bounded in count and time. It prints what it measured, each
// figure beside its goal.
//
//   streams  every player signs in and holds a stream open, idle: the server's memory and threads then
//   active   some of them write a delta every few seconds from a second device, and call a function now and then:
//            requests per second, latency of the writes, and delay until the event reaches the player's stream.
//            With several processes the second device talks to another one than the stream. With no pause between
//            writes, the players write as fast as the servers answer: what the servers can serve.
//   slow     a thousand clients trickle their requests, while an honest one asks for /health
//
// docs/backend.md has the figures of this machine.

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <boost/asio.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

namespace asio = boost::asio;
namespace fs = std::filesystem;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Settings {
  int streams = 10'000;
  int active = 2'000;
  // With 0 a player sends its next write as soon as the last one is answered.
  int writeSeconds = 3;
  int activeSeconds = 30;
  int slowClients = 1'000;
  int ioThreads = 2;
  // Players that come each second while the streams open, as a crowd would, not all in the same instant.
  int arrivals = 2'000;
  std::string program;
  // Empty for SQLite in a folder of the trial's own.
  std::string database;
  int processes = 1;
  // The server's threads for requests and its connections to the database; 0 keeps its defaults.
  int requestThreads = 0;
};

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// The server under trial, on a data folder and port of its own, ended with the trial.
class ServerProcess {
 public:
  // Starts the program with its standard output on a pipe and waits for its first line, which must
  // end in a colon and the port: a line ending in ":40123" gives 40123. A constructed object
  // therefore stands for a server that has announced its port.
  ServerProcess(const Settings& settings, const fs::path& folder) {
    std::vector<std::string> arguments = {settings.program, "--io-threads", std::to_string(settings.ioThreads),
                                          // Every player of the trial comes from the one loopback address.
                                          "--max-connections-per-source", "100000", "--guests-per-source", "100000",
                                          "1"};
    if (settings.requestThreads > 0) {
      // One count sets both, so that there are as many database connections as threads to use
      // them.
      const std::string count = std::to_string(settings.requestThreads);
      arguments.insert(arguments.end(), {"--request-threads", count, "--database-connections", count});
    }
    if (settings.database.empty()) {
      arguments.insert(arguments.end(), {"--data", folder.string()});
    } else {
      arguments.insert(arguments.end(), {"--database", settings.database});
    }
    const std::string program = settings.program;
    // Holds pointers into the strings of arguments, which must not change until the process is
    // spawned. posix_spawn needs the null at the end.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The trial's own copy of the writing end must go before the reading starts. Otherwise a
    // server that died without a word would leave the pipe open, and read would wait without end.
    close(ends[1]);
    std::string line;
    for (char c; read(ends[0], &c, 1) == 1 && c != '\n';) line += c;
    close(ends[0]);
    // Tested after the read, so that both ends of the pipe are closed on failure too. A failed
    // spawn leaves the line empty, as nobody holds the writing end.
    if (error || line.empty()) throw std::runtime_error("The server did not start");
    port = static_cast<unsigned short>(std::stoi(line.substr(line.rfind(':') + 1)));
  }
  ~ServerProcess() {
    kill(pid, SIGTERM);
    // Waits until the server has really ended, so that Run can remove the data folder afterwards.
    waitpid(pid, nullptr, 0);
  }

  // From /proc: "VmRSS", "VmHWM", "Threads".
  long Status(const std::string& key) const {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
      // stol skips the blanks and stops at the unit, so "VmRSS:   204800 kB" gives 204800. Run
      // divides memory by 1024 for MiB. The colon keeps a key from matching a longer one.
      if (line.starts_with(key + ":")) return std::stol(line.substr(key.size() + 1));
    }
    return -1;
  }

  unsigned short port = 0;

 private:
  pid_t pid = 0;
};

// Measured values that coroutines on several threads add to while the main thread reads. Each
// access takes the lock by itself. Summary must not hold it, since it calls methods that lock the
// same non-recursive mutex.
class Figures {
 public:
  void Add(double value) {
    const std::scoped_lock lock(mutex);
    values.push_back(value);
  }
  std::size_t Count() {
    const std::scoped_lock lock(mutex);
    return values.size();
  }
  // Sorts the values in place, so the order in which they came is lost. Of 1,000 values, 0.99
  // takes number 990, counted from 0. The min keeps a quantile of 1 within the range. No values
  // give 0, which Verdict has to tell apart from a fast result.
  double Quantile(double q) {
    const std::scoped_lock lock(mutex);
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())))];
  }
  std::string Summary() {
    return fmt::format("p50 {:.2f} ms, p99 {:.2f} ms, p99.9 {:.2f} ms ({} measured)", Quantile(0.5), Quantile(0.99),
                       Quantile(0.999), Count());
  }

 private:
  std::mutex mutex;
  std::vector<double> values;
};

// What the coroutines and the main thread share. Run raises activeRound for the writing round and
// over at the end, and the coroutines look at these flags between their waits. The list of servers
// is complete before the first coroutine starts and is not changed after, so it needs no lock.
struct Trial {
  // The process that the player's stream, or its other device, talks to.
  const tcp::endpoint& Server(int player, int device = 0) const {
    // With three processes, player 5 has its stream on number 2 and its other device on number 0.
    // With one process both are the same.
    return servers[static_cast<std::size_t>(player + device) % servers.size()];
  }

  const Settings& settings;
  std::vector<tcp::endpoint> servers;
  std::atomic<int> errors = 0;
  std::atomic<int> streamsOpen = 0;
  std::atomic<int> requests = 0;
  std::atomic<bool> activeRound = false;
  std::atomic<bool> over = false;
  Figures writes, deliveries, functions, honest;
};

// One request on a kept-alive connection; the reply's status and body.
awaitable<std::pair<int, std::string>> Exchange(tcp::socket& socket, std::string& buffer, const std::string& request) {
  // The parameters are references, so a caller must await this in the expression that calls it: a
  // request built by Post is a temporary that lives just that long.
  co_await asio::async_write(socket, asio::buffer(request), use_awaitable);
  // The read may take in some of the body along with the head, but the result is the length of the
  // head alone. What lies beyond it stays in buffer, which therefore has to be passed again for
  // the next reply on this connection.
  const std::size_t headEnd =
      co_await asio::async_read_until(socket, asio::dynamic_buffer(buffer), "\r\n\r\n", use_awaitable);
  const std::string head = buffer.substr(0, headEnd);
  buffer.erase(0, headEnd);
  // The name is matched as written, with its capitals, and is 16 characters long with the blank. A
  // reply without it counts as having no body.
  const auto length = head.find("Content-Length: ");
  const std::size_t size = length == std::string::npos ? 0 : std::stoul(head.substr(length + 16));
  // Only what is missing is read: of a body of 120 bytes, 50 of which came with the head, 70
  // remain.
  if (buffer.size() < size) {
    co_await asio::async_read(socket, asio::dynamic_buffer(buffer), asio::transfer_exactly(size - buffer.size()),
                              use_awaitable);
  }
  std::string body = buffer.substr(0, size);
  buffer.erase(0, size);
  // In "HTTP/1.1 200 OK" the status is the three characters from position 9.
  co_return std::pair{std::stoi(head.substr(9, 3)), std::move(body)};
}

std::string Post(const std::string& target, const std::string& body, const std::string& token = "") {
  return fmt::format("POST {} HTTP/1.1\r\nHost: trial\r\n{}Content-Length: {}\r\n\r\n{}", target,
                     token.empty() ? "" : "Authorization: Bearer " + token + "\r\n", body.size(), body);
}

// The times at which each of a player's writes left, by its number, for the stream to find.
struct Sent {
  std::mutex mutex;
  std::map<long, Clock::time_point> times;
};

// Finds the numbers that the player's other device wrote in the raw event stream, without parsing
// the events. Each one that is still in sent gives a delivery time and is removed, so a number
// that shows up again is not measured twice. The loop ends when a read fails, as it does once the
// socket is closed.
awaitable<void> ReadStream(Trial& trial, tcp::socket& stream, Sent& sent) {
  std::string buffer;
  std::array<char, 4096> chunk;
  constexpr std::string_view kMark = "\"w\":";
  for (boost::system::error_code error; !error;) {
    const std::size_t count =
        co_await stream.async_read_some(asio::buffer(chunk), asio::redirect_error(use_awaitable, error));
    // Taken as soon as the bytes are there, so that neither the search nor the wait for the lock
    // counts as delay.
    const auto now = Clock::now();
    buffer.append(chunk.data(), count);
    for (std::size_t at; (at = buffer.find(kMark)) != std::string::npos;) {
      const auto end = buffer.find_first_not_of("0123456789", at + kMark.size());
      // The digits reach the end of what has arrived, so the number may be cut in two: after
      // "50000" the next read may bring "12". The mark stays in the buffer and is found again
      // then.
      if (end == std::string::npos) break;
      const long number = std::stol(buffer.substr(at + kMark.size(), end - at - kMark.size()));
      buffer.erase(0, end);
      const std::scoped_lock lock(sent.mutex);
      if (const auto found = sent.times.find(number); found != sent.times.end()) {
        trial.deliveries.Add(Milliseconds(now - found->second));
        sent.times.erase(found);
      }
    }
    // Keeps the buffer small, yet leaves enough for a mark, or a mark with part of its number,
    // that is split between two reads.
    if (buffer.size() > 64) buffer.erase(0, buffer.size() - 64);
  }
}

// One player's whole part in the trial: it arrives, signs in, opens its stream, waits for the
// active round, writes from a second connection if it is among the active, and then stays idle
// until the trial is over. A failure at any step throws, counts as one error and ends the player.
awaitable<void> Player(Trial& trial, int index) {
  const auto executor = co_await asio::this_coro::executor;
  try {
    asio::steady_timer timer(executor);
    // At 2,000 arrivals a second, player 5,000 comes after 2,500 ms. The division needs arrivals
    // to be positive, which the command line checks.
    timer.expires_after(std::chrono::milliseconds(index * 1000L / trial.settings.arrivals));
    co_await timer.async_wait(use_awaitable);
    std::string buffer;
    Json session;
    {
      // The block closes this connection once the player has signed in, so that an idle player
      // holds its stream and nothing else.
      tcp::socket first(executor);
      co_await first.async_connect(trial.Server(index), use_awaitable);
      first.set_option(tcp::no_delay(true));
      const auto [status, body] = co_await Exchange(first, buffer, Post("/auth/guest", "{}"));
      if (status != 200) throw std::runtime_error("No guest");
      session = Json::parse(body);
    }
    const std::string token = session.at("idToken");
    const std::string uid = session.at("user").at("uid");

    tcp::socket stream(executor);
    co_await stream.async_connect(trial.Server(index), use_awaitable);
    stream.set_option(tcp::no_delay(true));
    const std::string open =
        fmt::format("GET /solitaire/users/{}.json?auth={} HTTP/1.1\r\nHost: trial\r\nAccept: text/event-stream\r\n\r\n",
                    uid, token);
    co_await asio::async_write(stream, asio::buffer(open), use_awaitable);
    std::string head;
    // A stream counts as open when its first event has come, not when the request has been sent.
    co_await asio::async_read_until(stream, asio::dynamic_buffer(head), "event: put", use_awaitable);
    ++trial.streamsOpen;
    Sent sent;
    asio::co_spawn(executor, ReadStream(trial, stream, sent), asio::detached);

    // The flags are polled, so a player may notice the start of the round up to a second late.
    while (!trial.activeRound && !trial.over) {
      timer.expires_after(1s);
      co_await timer.async_wait(use_awaitable);
    }
    // Players from this number on skip the block and only hold their stream. The others start at a
    // moment of their own: with 2,000 active and a period of 3 s, player 1,000 waits 1,500 ms.
    if (index < trial.settings.active) {
      // Spread over the period, so that the writes do not come in waves.
      timer.expires_after(
          std::chrono::milliseconds(index * 1000 * trial.settings.writeSeconds / trial.settings.active));
      co_await timer.async_wait(use_awaitable);
      // The player's other device, which writes while this one watches.
      tcp::socket device(executor);
      co_await device.async_connect(trial.Server(index, 1), use_awaitable);
      device.set_option(tcp::no_delay(true));
      // The buffer served the sign-in connection, and a leftover from there would be read as the
      // start of this one's first reply.
      buffer.clear();
      const std::string target = fmt::format("/solitaire/users/{}/PlayerData.json?auth={}", uid, token);
      // Player 3 counts from 3,000,000, so players' numbers stay apart for up to a million writes
      // each. The flag is looked at between writes, so one under way is still finished.
      for (long number = index * 1'000'000L; trial.activeRound; ++number) {
        const std::string delta = fmt::format(R"({{"/w":{}}})", number);
        const std::string patch = fmt::format("PATCH {} HTTP/1.1\r\nHost: trial\r\nContent-Length: {}\r\n\r\n{}",
                                              target, delta.size(), delta);
        // Noted before the request leaves, because the event can reach the stream before the reply
        // reaches this device. ReadStream would otherwise not find the number.
        const auto start = Clock::now();
        {
          const std::scoped_lock lock(sent.mutex);
          sent.times[number] = start;
        }
        const auto [written, reply] = co_await Exchange(device, buffer, patch);
        trial.writes.Add(Milliseconds(Clock::now() - start));
        ++trial.requests;
        if (written != 200) ++trial.errors;
        // Now and then: one write in ten, at a turn of its own for each player, so that the calls are spread out.
        if ((number + index) % 10 == 9) {
          // Player 3 gets here after its seventh write, as (3,000,006 + 3) % 10 is 9, and player 9
          // after its first.
          const auto called = Clock::now();
          const auto [charged, answer] =
              co_await Exchange(device, buffer, Post("/functions/solitaire/play/level", R"({"cost":0})", token));
          trial.functions.Add(Milliseconds(Clock::now() - called));
          ++trial.requests;
          if (charged != 200) ++trial.errors;
        }
        if (trial.settings.writeSeconds > 0) {
          // What the write and the call took is taken off the pause, so the period stays the same
          // whatever the latency. If they took longer than the period, the time has already passed
          // and the wait ends at once.
          timer.expires_after(std::chrono::seconds(trial.settings.writeSeconds) - (Clock::now() - start));
          co_await timer.async_wait(use_awaitable);
        }
      }
    }
    while (!trial.over) {
      timer.expires_after(1s);
      co_await timer.async_wait(use_awaitable);
    }
    boost::system::error_code ignored;
    // Closing cancels the read that ReadStream waits in, which ends its loop. The error code keeps
    // close from throwing.
    stream.close(ignored);
  } catch (const std::exception&) {
    // Run adds these errors to the open streams while it waits, so a player that could not sign in
    // does not hold it up until its limit.
    ++trial.errors;
  }
}

// A client that sends its request's head a byte at a time, and starts again when it is cut off.
awaitable<void> SlowClient(Trial& trial) {
  const auto executor = co_await asio::this_coro::executor;
  asio::steady_timer timer(executor);
  // There is no blank line at the end, so the head is never complete. At one byte a second its 246
  // bytes last for about four minutes.
  const std::string request = "GET /health HTTP/1.1\r\nHost: trial\r\nX-Padding: " + std::string(200, 'x');
  while (!trial.over) {
    tcp::socket socket(executor);
    boost::system::error_code error;
    // A refused or cut connection is expected here, so it ends up in error and not among the
    // trial's errors.
    co_await socket.async_connect(trial.servers[0], asio::redirect_error(use_awaitable, error));
    for (std::size_t i = 0; !error && i < request.size() && !trial.over; ++i) {
      co_await asio::async_write(socket, asio::buffer(&request[i], 1), asio::redirect_error(use_awaitable, error));
      timer.expires_after(1s);
      co_await timer.async_wait(use_awaitable);
    }
    // Without this pause, a client that is refused at once would connect again in a tight loop.
    if (error) {
      timer.expires_after(100ms);
      co_await timer.async_wait(use_awaitable);
    }
  }
}

awaitable<void> Honest(Trial& trial, int count) {
  const auto executor = co_await asio::this_coro::executor;
  asio::steady_timer timer(executor);
  for (int i = 0; i < count; ++i) {
    try {
      tcp::socket socket(executor);
      // Each request has a connection of its own, and the time includes making it, since a crowd
      // of slow clients may hold that up as well.
      const auto start = Clock::now();
      co_await socket.async_connect(trial.servers[0], use_awaitable);
      socket.set_option(tcp::no_delay(true));
      std::string buffer;
      const auto [status, body] = co_await Exchange(socket, buffer, "GET /health HTTP/1.1\r\nHost: trial\r\n\r\n");
      trial.honest.Add(Milliseconds(Clock::now() - start));
      if (status != 200) ++trial.errors;
    } catch (const std::exception&) {
      // A request that throws adds an error but no time, so the wait in Run for a hundred times
      // then lasts until its limit.
      ++trial.errors;
    }
    timer.expires_after(50ms);
    co_await timer.async_wait(use_awaitable);
  }
}

void Verdict(const std::string& what, Figures& figures, double quantile, double goal, const std::string& unit) {
  // Without this, the 0 that Quantile gives for no values would pass for a goal met.
  if (figures.Count() == 0) return fmt::print("  {:<44} not measured\n", what);
  const double value = figures.Quantile(quantile);
  fmt::print("  {:<44} {:>10.1f} {:<4} goal < {} {}: {}\n", what, value, unit, goal, unit,
             value < goal ? "met" : "MISSED");
}

template <class Predicate>
bool AwaitUntil(Predicate done, std::chrono::seconds patience) {
  const auto deadline = Clock::now() + patience;
  while (!done() && Clock::now() < deadline) std::this_thread::sleep_for(50ms);
  // Asked once more after the deadline, so that a condition met during the last sleep still
  // counts.
  return done();
}

// Starts the servers, sends the players in and takes the three rounds one after another from the
// main thread, which sleeps or polls while three others run the coroutines. The inner block ends
// the servers before their folder is removed.
void Run(const Settings& settings) {
  const fs::path folder = fs::temp_directory_path() / fmt::format("solitaire-trial-{}", getpid());
  fs::remove_all(folder);
  {
    std::vector<std::unique_ptr<ServerProcess>> servers;
    Trial trial{.settings = settings};
    for (int i = 0; i < settings.processes; ++i) {
      servers.push_back(std::make_unique<ServerProcess>(settings, folder));
      trial.servers.emplace_back(asio::ip::address_v4::loopback(), servers.back()->port);
    }
    // Each figure of memory and threads is the sum over the processes.
    const auto status = [&](const std::string& key) {
      long sum = 0;
      for (const auto& server : servers) sum += server->Status(key);
      return sum;
    };
    // Declared after trial and before threads on purpose. Locals go in reverse order, so the
    // threads are joined first, then io drops the coroutines left in it, and only then does the
    // trial they refer to go.
    asio::io_context io;
    // Spawned before the threads start, since run returns as soon as it has no work. Later on the
    // players, who stay until the trial is over, keep it running for the slow clients.
    for (int i = 0; i < settings.streams; ++i) asio::co_spawn(io, Player(trial, i), asio::detached);
    std::vector<std::jthread> threads;
    for (int i = 0; i < 3; ++i) threads.emplace_back([&] { io.run(); });

    fmt::print("{}, {} process{}: {} players, {} of them active, writing every {} s\n",
               settings.database.empty() ? "SQLite" : "PostgreSQL", settings.processes,
               settings.processes == 1 ? "" : "es", settings.streams, settings.active, settings.writeSeconds);
    const auto opening = Clock::now();
    AwaitUntil([&] { return trial.streamsOpen + trial.errors >= settings.streams; }, 120s);
    fmt::print("  streams open: {} in {:.1f} s, errors {}\n", trial.streamsOpen.load(),
               std::chrono::duration<double>(Clock::now() - opening).count(), trial.errors.load());
    std::this_thread::sleep_for(1s);
    const double memory = static_cast<double>(status("VmRSS")) / 1024;
    fmt::print("  {:<44} {:>10.1f} MiB  goal < 300 MiB: {}\n",
               fmt::format("server memory with {} idle streams", trial.streamsOpen.load()), memory,
               memory < 300 && trial.errors == 0 ? "met" : "MISSED");
    fmt::print("  server threads: {}\n", status("Threads"));

    // The error count runs through the whole trial, so a round's own errors are the difference
    // from its start.
    const int errorsBefore = trial.errors;
    trial.activeRound = true;
    const auto active = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(settings.activeSeconds));
    trial.activeRound = false;
    const double seconds = std::chrono::duration<double>(Clock::now() - active).count();
    // Gives the writers that sleep between two writes time to wake and see that the round has
    // ended, and the last replies and events time to arrive. The rate is computed from the span
    // measured before this wait.
    std::this_thread::sleep_for(std::chrono::seconds(settings.writeSeconds) + 1s);
    fmt::print("  active round: {:.0f} requests per second over {:.0f} s, errors {}\n", trial.requests / seconds,
               seconds, trial.errors - errorsBefore);
    fmt::print("  writes: {}\n", trial.writes.Summary());
    Verdict("write latency p99", trial.writes, 0.99, 50, "ms");
    fmt::print("  deliveries to the stream: {}\n", trial.deliveries.Summary());
    Verdict("delivery delay p99", trial.deliveries, 0.99, 100, "ms");
    fmt::print("  function calls: {}\n", trial.functions.Summary());
    // With several processes the peak is the sum of their separate peaks, which need not have come
    // at the same moment.
    fmt::print("  server memory at the end of the round: {:.0f} MiB (peak {:.0f} MiB), threads {}\n",
               static_cast<double>(status("VmRSS")) / 1024, static_cast<double>(status("VmHWM")) / 1024,
               status("Threads"));

    for (int i = 0; i < settings.slowClients; ++i) asio::co_spawn(io, SlowClient(trial), asio::detached);
    // Lets the slow clients connect first, so that the honest requests meet them already in place.
    std::this_thread::sleep_for(2s);
    const int honestErrorsBefore = trial.errors;
    asio::co_spawn(io, Honest(trial, 100), asio::detached);
    AwaitUntil([&] { return trial.honest.Count() >= 100; }, 60s);
    fmt::print("  honest /health beside {} slow clients: {}, errors {}\n", settings.slowClients, trial.honest.Summary(),
               trial.errors - honestErrorsBefore);
    Verdict("honest request p99", trial.honest, 0.99, 100, "ms");

    trial.over = true;
    // Makes run return without waiting for pending timers and reads, so that the threads can be
    // joined at the end of the block.
    io.stop();
  }
  fs::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  CLI::App app("Puts solitaire-server under the load of many players, over loopback, and prints what it measured.");
  app.add_option("--server", settings.program, "The solitaire-server program")->required();
  app.add_option("--streams", settings.streams, "Players that hold a stream")->capture_default_str();
  app.add_option("--active", settings.active, "Of them, those that write")->capture_default_str();
  app.add_option("--write-seconds", settings.writeSeconds, "Between two writes of a player")->capture_default_str();
  app.add_option("--active-seconds", settings.activeSeconds, "Length of the active round")->capture_default_str();
  app.add_option("--slow-clients", settings.slowClients, "Clients that trickle")->capture_default_str();
  app.add_option("--io-threads", settings.ioThreads, "The server's I/O threads")->capture_default_str();
  app.add_option("--arrivals", settings.arrivals, "Players that arrive each second")->check(CLI::PositiveNumber);
  app.add_option("--database", settings.database, "A PostgreSQL database for the servers, in place of SQLite");
  app.add_option("--request-threads", settings.requestThreads,
                 "The server's threads for requests, and as many connections to the database");
  app.add_option("--processes", settings.processes, "Server processes on that database")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  if (settings.processes > 1 && settings.database.empty()) {
    std::cerr << "Only servers on a --database share it.\n";
    return 2;
  }
  // With no active players Player's division by this number is not reached, as no index lies below
  // 0.
  settings.active = std::min(settings.active, settings.streams);

  // Two sockets for each player, and the slow clients.
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  // A process may raise its soft limit up to the hard one without privileges. Done before Run,
  // because the servers inherit the limit and need a descriptor for each connection as well.
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  // A write to a connection that the server has cut then gives an error instead of ending the
  // trial. The spawned servers inherit this too.
  signal(SIGPIPE, SIG_IGN);
  Run(settings);
}
