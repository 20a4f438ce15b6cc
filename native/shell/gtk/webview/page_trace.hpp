// With QUVO_TRACE_PAGE_CALLS set, what the page asks of its host is written to standard error:
// every call the shell accepts as "[call] <µs on the monotonic clock at arrival> <command>" (names
// only, never arguments), and every asset served as "[asset] <µs since the epoch> <bytes> <path>".
// Calls are timed on this side of the bridge, where the clock has microseconds (the page's has far
// coarser steps); assets on the wall clock, the one the page's own marks can be set against, since
// WebKit keeps no resource timing for a page from a custom scheme. Nothing of it reaches the page.
// Lines are gathered and written at most every 20 ms, so that a run of calls pays no write per
// call. Header-only, so that the minimal host of the benchmarks traces the very same way. Main
// thread only.
#pragma once

#include <glib.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace quvo::shell::gtk {

class PageTrace {
 public:
  static PageTrace& instance() {
    static PageTrace trace;
    return trace;
  }

  bool is_on() const { return on_; }

  // The arrival stamp to hand to record_call() once the call is known.
  static gint64 now() { return g_get_monotonic_time(); }

  void record_call(gint64 arrived_us, std::string_view command) {
    if (!on_) return;
    pending_ += "[call] ";
    pending_ += std::to_string(arrived_us);
    pending_ += ' ';
    finish_line(command);
  }

  void record_asset(std::string_view path, std::size_t bytes) {
    if (!on_) return;
    pending_ += "[asset] ";
    pending_ += std::to_string(g_get_real_time());
    pending_ += ' ';
    pending_ += std::to_string(bytes);
    pending_ += ' ';
    finish_line(path);
  }

 private:
  static constexpr std::size_t kFlushBytes = 64 * 1024;
  static constexpr guint kFlushMs = 20;

  PageTrace() : on_(std::getenv("QUVO_TRACE_PAGE_CALLS") != nullptr) {}

  // `text` is the page's: a line break inside must not start a line of its own.
  void finish_line(std::string_view text) {
    for (char c : text) pending_ += (c == '\n' || c == '\r') ? ' ' : c;
    pending_ += '\n';
    if (pending_.size() >= kFlushBytes) {
      flush();
    } else if (timer_ == 0) {
      timer_ = g_timeout_add(kFlushMs, &PageTrace::on_timer, this);
    }
  }

  static gboolean on_timer(gpointer self) {
    auto* trace = static_cast<PageTrace*>(self);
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
