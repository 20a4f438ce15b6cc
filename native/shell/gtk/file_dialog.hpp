// The desktop's own dialog for choosing files to open, shown over the application's window.
// Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quvo::shell::gtk {

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot; matched in any letter case
};

struct OpenDialogRequest {
  std::string title;
  bool multiple = false;
  std::vector<FileFilter> filters;  // the first one is selected; none shows every file
};

// Receives the chosen files, or none when the user cancelled; called once.
using PickedFiles = std::function<void(std::vector<std::filesystem::path>)>;

void show_open_dialog(const OpenDialogRequest& request, PickedFiles done);

// The chooser's pattern for an extension: "*.md" as "*.[mM][dD]".
std::string extension_pattern(const std::string& extension);

}  // namespace quvo::shell::gtk
