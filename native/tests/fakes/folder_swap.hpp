// A local program racing a reader: a picked file's folder and a link to another folder that holds a
// file of the same name trade places over and over, for as long as the value lives.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace quvo::tests {

class FolderSwap {
 public:
  // Makes `folder`/`name` holding `picked`, and `elsewhere`/`name` holding `secret` behind a link
  // beside `folder`; calls `pick` (the person picking the file, before anything swaps); then
  // starts swapping.
  FolderSwap(const std::filesystem::path& folder, const std::filesystem::path& elsewhere,
             const std::string& name, const std::string& picked, const std::string& secret,
             const std::function<void()>& pick);
  ~FolderSwap();
  FolderSwap(const FolderSwap&) = delete;
  FolderSwap& operator=(const FolderSwap&) = delete;

 private:
  std::filesystem::path folder_;
  std::filesystem::path link_;
  std::atomic<bool> done_{false};
  std::thread swapper_;
};

}  // namespace quvo::tests
