// With QUVO_TRACE_PAGE_CALLS set, every page call the shell accepts is written to standard error
// as "[call] <µs on the monotonic clock at arrival> <command>": names only, never arguments. It
// tells which calls the page makes and when, and times round trips on this side of the bridge,
// where the clock has microseconds (the page's has far coarser steps). Lines are gathered and
// written at most every 20 ms, so that a run of calls pays no write per call. Header-only, so that
// the minimal host of the benchmarks traces its calls the very same way. Main thread only.
#pragma once

#include <glib.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace quvo::shell::gtk {

class CallTrace {
 public:
  static CallTrace& instance() {
    static CallTrace trace;
    return trace;
  }

  bool is_on() const { return on_; }

  // The arrival stamp to hand to record() once the call is known.
  static gint64 now() { return g_get_monotonic_time(); }

  void record(gint64 arrived_us, std::string_view command) {
    if (!on_) return;
    pending_ += "[call] ";
    pending_ += std::to_string(arrived_us);
    pending_ += ' ';
    // A name is the page's text: a line break inside must not start a line of its own.
    for (char c : command) pending_ += (c == '\n' || c == '\r') ? ' ' : c;
    pending_ += '\n';
    if (pending_.size() >= kFlushBytes) {
      flush();
    } else if (timer_ == 0) {
      timer_ = g_timeout_add(kFlushMs, &CallTrace::on_timer, this);
    }
  }

 private:
  static constexpr std::size_t kFlushBytes = 64 * 1024;
  static constexpr guint kFlushMs = 20;

  CallTrace() : on_(std::getenv("QUVO_TRACE_PAGE_CALLS") != nullptr) {}

  static gboolean on_timer(gpointer self) {
    auto* trace = static_cast<CallTrace*>(self);
    trace->timer_ = 0;
    trace->flush();
    return G_SOURCE_REMOVE;
  }

  void flush() {
    std::string_view left = pending_;
    while (!left.empty()) {
      ssize_t n = ::write(STDERR_FILENO, left.data(), left.size());
      if (n <= 0) break;
      left.remove_prefix(static_cast<std::size_t>(n));
    }
    pending_.clear();
  }

  bool on_;
  guint timer_ = 0;
  std::string pending_;
};

}  // namespace quvo::shell::gtk
