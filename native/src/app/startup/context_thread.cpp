// The default thread stack is too small for the generated context, so a pthread is made with 8 MiB.
#include "src/app/startup/context_thread.hpp"

#include <pthread.h>

#include <cstring>
#include <exception>

#include "shell/core/application_context.hpp"
#include "src/app/startup/fatal.hpp"

namespace quvo::app {
namespace {

// Carries `build` to the context thread and its outcome back. It lives on the waiting caller's
// stack and needs no lock, because the caller reads it only after the join. A null `context` marks
// failure.
struct Job {
  std::function<shell::core::ApplicationContext()> build;
  std::shared_ptr<const shell::core::ApplicationContext> context;
  std::string error;
};

void* run_job(void* data) {
  auto* job = static_cast<Job*>(data);
  // Linux allows 15 characters plus the terminator, and this name has exactly 15; a longer one
  // would be rejected.
  pthread_setname_np(pthread_self(), "gen-app-context");
  // An exception leaving a thread's start function would terminate the process, so both handlers
  // turn it into text.
  try {
    job->context = std::make_shared<const shell::core::ApplicationContext>(job->build());
  } catch (const std::exception& e) {
    job->error = e.what();
  } catch (...) {
    job->error = "unknown failure";
  }
  return nullptr;
}

}  // namespace

shell::core::Result<std::shared_ptr<const shell::core::ApplicationContext>> build_on_context_thread(
    std::function<shell::core::ApplicationContext()> build) {
  Job job{std::move(build), nullptr, {}};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kContextThreadStack);
  pthread_t thread;
  // The error number is the return value; errno is not used.
  int started = pthread_create(&thread, &attr, run_job, &job);
  pthread_attr_destroy(&attr);
  if (started != 0)
    return shell::core::fail(std::string("unable to create thread with 8MiB stack: ") +
                             std::strerror(started));
  pthread_join(thread, nullptr);
  // Tests the pointer rather than the text, since an exception's message may be empty.
  if (!job.context) return shell::core::fail(job.error);
  return job.context;
}

std::shared_ptr<const shell::core::ApplicationContext> build_context_or_exit(
    std::function<shell::core::ApplicationContext()> build) {
  auto built = build_on_context_thread(std::move(build));
  if (!built) {
    // Matches the opening of the text composed in build_on_context_thread, so the two must change
    // together.
    if (built.error().starts_with("unable to create thread")) fatal(built.error());
    fatal("failed to create the generated application context: " + built.error());
  }
  return *built;
}

}  // namespace quvo::app
