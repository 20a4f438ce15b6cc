// renameat2 with RENAME_EXCHANGE swaps both names in one step, so the path is never missing.
#include "tests/fakes/folder_swap.hpp"

#include <fcntl.h>
#include <stdio.h>

#include <fstream>

namespace quvo::tests {

namespace fs = std::filesystem;

FolderSwap::FolderSwap(const fs::path& folder, const fs::path& elsewhere, const std::string& name,
                       const std::string& picked, const std::string& secret,
                       const std::function<void()>& pick)
    : folder_(folder), link_(folder.string() + ".swap") {
  fs::create_directories(folder);
  fs::create_directories(elsewhere);
  std::ofstream(folder / name, std::ios::binary) << picked;
  std::ofstream(elsewhere / name, std::ios::binary) << secret;
  fs::create_directory_symlink(elsewhere, link_);
  pick();
  swapper_ = std::thread([this] {
    while (!done_) ::renameat2(AT_FDCWD, folder_.c_str(), AT_FDCWD, link_.c_str(), RENAME_EXCHANGE);
  });
}

FolderSwap::~FolderSwap() {
  done_ = true;
  swapper_.join();
  // Left as the picked folder and the link, whichever way the last swap went.
  if (fs::is_symlink(folder_))
    ::renameat2(AT_FDCWD, folder_.c_str(), AT_FDCWD, link_.c_str(), RENAME_EXCHANGE);
}

}  // namespace quvo::tests
