// Keeps a second copy of the game out of the player's data folder for as long as it lives, whichever server the game
// speaks to: two copies that write one folder's files would undo each other's saves. The system lets go of the lock
// when the process dies, so a crash leaves nothing to clean up.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace Orvane::Solitaire {

// what() is written for the player.
class AlreadyRunning : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FolderLock {
 public:
  // Makes the folder when it is missing. Throws AlreadyRunning while another copy holds it, and std::system_error when
  // the folder cannot be used.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor = -1;
};

}  // namespace Orvane::Solitaire
