// One client's HTTP/1.1 conversation, carried by whichever I/O thread is free and never blocking one: requests are
// carried out on the request threads, those that hash a secret on the hashing threads, and a change stream is written
// whenever events come. Every wait for the client has a deadline, so a client that stalls loses its own connection
// and nothing else.
//
// A Hub is what the connections of one server share. It must outlive them, and so must the Api.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <boost/asio/generic/stream_protocol.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/http/api.h"

namespace Orvane::Server {

using Socket = boost::asio::generic::stream_protocol::socket;

class Connection;

class Hub {
 public:
  explicit Hub(Api& api);

  // Counts the connection in, unless its source or the server has too many already, or the hub is closing.
  bool Admit(const std::shared_ptr<Connection>& connection);
  void Leave(const Connection& connection);
  // Cuts every connection and admits no more.
  void CutAll();
  // Waits for the requests under way.
  void Join();
  // Told, on an I/O thread, when the last connection has left.
  void OnEmpty(std::function<void()> handler) { onEmpty = std::move(handler); }

  Api& api;
  const Limits& limits;
  boost::asio::thread_pool requests;
  boost::asio::thread_pool hashing;
  std::atomic<int> hashingQueued = 0;

 private:
  std::mutex mutex;
  bool closing = false;
  std::map<std::string, int> perSource;
  std::map<const Connection*, std::weak_ptr<Connection>> connections;
  std::function<void()> onEmpty;
};

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  // The socket's executor must be a strand: everything below runs on it.
  Connection(Hub& hub, Socket socket, std::string source);
  ~Connection();

  const std::string& Source() const { return source; }

  void Start();
  // Answers that there are too many connections, and closes.
  void TurnAway();
  // Closes at once, from any thread.
  void Cut();

 private:
  using Message = boost::beast::http::request<boost::beast::http::string_body>;

  void AwaitRequest();
  void ReadHead();
  void OnHead(boost::system::error_code error);
  void ReadBody();
  void OnRequest(boost::system::error_code error);
  void Refuse(boost::system::error_code error);
  void Carry(Request request);
  void Answer(Reply reply);
  void Send(Reply reply);

  void OpenStream(std::shared_ptr<ChangeStream> opened);
  void Pump();
  void AwaitKeepAlive();
  void WatchForHangUp();

  void Write(std::function<void()> then);
  void CloseGently();
  void Drain();
  void Finish();
  // Finishes once the time is up, unless another deadline is set first.
  void Arm(std::chrono::milliseconds after);

  Hub& hub;
  Socket socket;
  const std::string source;
  boost::asio::steady_timer timer;
  std::uint64_t timerGeneration = 0;
  boost::beast::flat_buffer buffer;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser;
  // Of the request that is being answered.
  unsigned version = 11;
  bool keepAlive = true;
  bool headOnly = false;
  std::string outgoing;
  bool writing = false;
  std::size_t drained = 0;
  bool served = false;
  std::shared_ptr<ChangeStream> stream;
  bool finished = false;
};

}  // namespace Orvane::Server
