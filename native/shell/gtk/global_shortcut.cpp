// Shortcuts grabbed through keybinder; a key another client already holds fails to register.
#include "shell/gtk/global_shortcut.hpp"

#include <keybinder.h>

#include <list>
#include <string>

#include "shell/gtk/accelerator.hpp"

namespace quvo::shell::gtk {
namespace {

class KeybinderShortcuts : public GlobalShortcuts {
 public:
  KeybinderShortcuts() { keybinder_init(); }
  ~KeybinderShortcuts() override {
    for (const auto& binding : bindings_)
      keybinder_unbind(binding.accelerator.c_str(), &KeybinderShortcuts::on_key);
  }
  KeybinderShortcuts(const KeybinderShortcuts&) = delete;
  KeybinderShortcuts& operator=(const KeybinderShortcuts&) = delete;

  core::Result<void> register_shortcut(std::string_view shortcut, Handler handler) override {
    auto accelerator = to_accelerator(shortcut);
    if (!accelerator) return accelerator.failure();
    auto& bound = bindings_.emplace_back(Binding{*accelerator, std::move(handler)});
    if (!keybinder_bind(bound.accelerator.c_str(), &KeybinderShortcuts::on_key, &bound)) {
      bindings_.pop_back();
      return core::fail("cannot register the global shortcut " + std::string(shortcut) +
                        ": another application holds it or it cannot be grabbed");
    }
    return {};
  }

 private:
  struct Binding {
    std::string accelerator;
    Handler handler;
  };

  static void on_key(const char*, void* data) {
    static_cast<Binding*>(data)->handler(ShortcutState::Pressed);
  }

  std::list<Binding> bindings_;  // stable addresses: keybinder's user data
};

}  // namespace

std::shared_ptr<GlobalShortcuts> make_global_shortcuts() {
  return std::make_shared<KeybinderShortcuts>();
}

}  // namespace quvo::shell::gtk
