// Each builder step records its part and returns the builder, so steps chain.
#include "shell/core/builder.hpp"

namespace quvo::shell::core {

Builder& Builder::plugin(Plugin plugin) {
  plugins_.push_back(std::move(plugin));
  return *this;
}

Builder& Builder::on_menu_event(MenuHandler handler) {
  menu_handler_ = std::move(handler);
  return *this;
}

Builder& Builder::setup(SetupStep step) {
  setup_ = std::move(step);
  return *this;
}

Builder& Builder::invoke_handler(InvokeHandler handler) {
  invoke_handler_ = std::move(handler);
  return *this;
}

Builder& Builder::page_settings(nlohmann::json settings) {
  page_settings_ = std::move(settings);
  return *this;
}

}  // namespace quvo::shell::core
