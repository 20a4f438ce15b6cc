// A fresh folder for a test, removed with everything in it when the value goes.
#pragma once

#include <filesystem>

namespace quvo::tests {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace quvo::tests
