// Jobs posted as idle sources, so a post from the main thread still runs later; none throws out.
#include "shell/gtk/main_context.hpp"

#include "shell/runtime/log.hpp"

#include <glib.h>

#include <exception>
#include <memory>

namespace quvo::shell::gtk {
namespace {

gboolean run_job(gpointer data) {
  auto* job = static_cast<std::function<void()>*>(data);
  try {
    (*job)();
  } catch (const std::exception& e) {
    runtime::log(runtime::LogLevel::Error, "main", std::string("job failed: ") + e.what());
  }
  return G_SOURCE_REMOVE;
}

void free_job(gpointer data) {
  delete static_cast<std::function<void()>*>(data);
}

}  // namespace

GlibMainContext::GlibMainContext() : main_thread_(std::this_thread::get_id()) {}

void GlibMainContext::post(std::function<void()> job) {
  auto owned = std::make_unique<std::function<void()>>(std::move(job));
  // An idle source always queues, even from the main thread itself.
  g_idle_add_full(G_PRIORITY_DEFAULT, run_job, owned.release(), free_job);
}

bool GlibMainContext::is_main_thread() const {
  return std::this_thread::get_id() == main_thread_;
}

}  // namespace quvo::shell::gtk
