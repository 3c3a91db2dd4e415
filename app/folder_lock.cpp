/*
 * Takes an exclusive flock on a file in the data folder without waiting, and gives it up by
 * closing the descriptor.
 */
#include "app/folder_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Orvane::Solitaire {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  descriptor = open((folder / "game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "The game's lock cannot be made");
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  // Kept before close(), which may overwrite errno. The destructor does not run after a
  // constructor throws, so the descriptor has to be closed here.
  const int error = errno;
  close(descriptor);
  if (error != EWOULDBLOCK) throw std::system_error(error, std::generic_category(), "The game's lock cannot be taken");
  throw AlreadyRunning("The game is already running. Close it, or go back to its window, before starting it again.");
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace Orvane::Solitaire
