// The files the page may read: exactly those the user picked in an open dialog during this run.
// Any thread.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

struct stat;

namespace quvo::shell::services {

// A picked file: where it was picked, resolved, and which file that was then.
struct PickedFile {
  std::filesystem::path path;
  dev_t device = 0;
  ino_t inode = 0;

  // Whether an opened file is the one picked. A path is checked once and opened again: between
  // the two, any folder on the way can be swapped for a link elsewhere, which no O_NOFOLLOW (it
  // guards only the last part) would notice. What was opened is what counts.
  bool is(const struct stat& opened) const;
};

class FsScope {
 public:
  // Paths are kept and compared resolved (links followed, "." and ".." gone), so another spelling
  // of a picked file still matches, while a link to an unpicked file, or a hard link to one, does
  // not. A picked file that is gone since still matches by where it was, so its reader learns that
  // it is missing.
  void allow_file(const std::filesystem::path& file);
  // The picked file `file` names: what its reader opens (without following a link) and then
  // checks with PickedFile::is(). None for any other path, and for a path holding NUL, which the
  // system would read only up to the NUL.
  std::optional<PickedFile> resolve(const std::filesystem::path& file) const;
  bool allows(const std::filesystem::path& file) const { return resolve(file).has_value(); }

 private:
  mutable std::mutex mutex_;
  std::map<std::filesystem::path, PickedFile> files_;
};

}  // namespace quvo::shell::services
