// Tells a whole write-ahead log of an SQLite database from a damaged one, before SQLite opens it. SQLite itself takes
// a log that it cannot read for an empty one, and quietly drops every commit in it; so does it with the commits after
// a frame whose checksum fails.
//
// A whole log has a header whose checksum holds. Its frames of the header's salts follow it without a gap, each
// with the running checksum that SQLite defines, up to the end of the file or to frames of an earlier use of the log;
// a kill in the middle of a frame may leave that frame's checksum wrong, only its header at the end, or a part of its
// page that ends where a page of the system's cache does. A log that is missing, empty or without a commit is whole
// only when the database's last run ended cleanly, as a run that ends otherwise has committed to its log at its
// start, or has begun it afresh after all of it was in the file.
#pragma once

#include <filesystem>

namespace Orvane::Server {

bool IsWholeWriteAheadLog(const std::filesystem::path& log, int pageSize, bool cleanlyStopped);

}  // namespace Orvane::Server
