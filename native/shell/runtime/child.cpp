// A program started by name with an explicit argv, never through a shell, and not yet waited for.
#include "shell/runtime/child.hpp"

#include "shell/runtime/log.hpp"
#include "shell/runtime/system_error_text.hpp"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

namespace quvo::shell::runtime {

// Starts a program through posix_spawn and keeps its pid together with its exit status.
// Child::start checks the input, builds the argument and environment arrays, picks the executable
// and stores the new pid in a State. wait, try_wait and kill then meet on the State's mutex:
// reaping and recording the status happen under one lock, so kill can tell whether the pid still
// belongs to this program. A Child destroyed before a status was recorded leaves the reaping to a
// detached thread.
struct Child::State {
  explicit State(pid_t pid) : pid(pid) {}

  const pid_t pid;
  std::mutex mutex;
  std::optional<ExitStatus> status;  // set once the program is reaped
};

namespace {

bool holds_nul(std::string_view text) {
  return text.find('\0') != std::string_view::npos;
}

// Gives the reason to refuse the start, or nullopt. The spawn calls take C strings, so a NUL
// inside an argument would silently cut it there.
std::optional<std::string> refusal_of(const std::vector<std::string>& argv,
                                      const SpawnOptions& options) {
  if (argv.empty()) return "no program to start";
  if (holds_nul(argv[0])) return "the program name contains a NUL byte";
  for (std::size_t i = 1; i < argv.size(); ++i) {
    if (holds_nul(argv[i])) return "argument " + std::to_string(i) + " contains a NUL byte";
  }
  for (const auto& [name, value] : options.environment) {
    // An '=' in a name would shift the split: name "A=B" with value "c" would read as A holding
    // "B=c".
    if (name.empty() || name.find('=') != std::string::npos || holds_nul(name)) {
      return "an environment variable name is empty or contains '=' or a NUL byte";
    }
    if (holds_nul(value)) return "environment variable " + name + " contains a NUL byte";
  }
  return std::nullopt;
}

// Directories can carry the execute bit too, hence the test for a regular file.
bool is_executable_file(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// The path of the program in the first search folder that has it; nullopt leaves it to PATH.
std::optional<std::string> find_in(const std::vector<std::string>& folders,
                                   const std::string& name) {
  if (name.find('/') != std::string::npos) return std::nullopt;
  for (const auto& folder : folders) {
    // An empty folder would turn "tool" into "/tool", a lookup in the root directory.
    if (folder.empty()) continue;
    std::string candidate = folder + "/" + name;
    if (is_executable_file(candidate)) return candidate;
  }
  return std::nullopt;
}

// Inherited entries come first, without the overridden ones, so an old value cannot stand beside
// its replacement.
std::vector<std::string> environment_with(
    const std::vector<std::pair<std::string, std::string>>& overrides) {
  std::vector<std::string> entries;
  for (char** entry = environ; entry && *entry; ++entry) {
    std::string_view text(*entry);
    bool is_overridden = false;
    for (const auto& [name, value] : overrides) {
      // The '=' must follow the name directly: an override of PATH replaces "PATH=/bin" but keeps
      // "PATH_X=1". The size test comes first so that the index stays in range.
      if (text.size() > name.size() && text.substr(0, name.size()) == name &&
          text[name.size()] == '=') {
        is_overridden = true;
        break;
      }
    }
    if (!is_overridden) entries.emplace_back(text);
  }
  for (const auto& [name, value] : overrides) entries.push_back(name + "=" + value);
  return entries;
}

// The pointers borrow from the strings, so the vector must outlive them and stay unchanged. The
// closing null marks the end of the array for the spawn call.
std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;

  // A negative descriptor adds no action, so the program inherits ours. The duplicate does not
  // carry close-on-exec, so a descriptor opened with that flag still reaches the program under its
  // target number.
  int give(int descriptor, int target) {
    return descriptor < 0 ? 0 : posix_spawn_file_actions_adddup2(&actions_, descriptor, target);
  }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// The program starts with no signal blocked and SIGPIPE at its default, whatever this thread has.
class SpawnAttributes {
 public:
  SpawnAttributes() {
    posix_spawnattr_init(&attributes_);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes_, &none);
    // An ignored signal stays ignored across exec, so SIGPIPE has to be reset explicitly.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
    // Without these flags the mask and the default set above would have no effect.
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;

  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

// An exit with 3 gives code 3 and signal 0; an end by SIGKILL gives code 0 and signal 9.
ExitStatus decode(int raw) {
  ExitStatus status;
  if (WIFEXITED(raw)) status.code = WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) status.signal = WTERMSIG(raw);
  return status;
}

// Takes the pid by value, because the State is gone while this still waits.
void reap_when_done(pid_t pid) {
  int raw = 0;
  while (::waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

Result<Child> Child::start(const std::vector<std::string>& argv, const SpawnOptions& options,
                           StdioDescriptors stdio) {
  if (auto refusal = refusal_of(argv, options)) return fail(*refusal);

  std::vector<std::string> args(argv);
  auto arg_pointers = pointers_to(args);
  // Declared outside the branch because envp points into them until the spawn call returns.
  std::vector<std::string> environment;
  std::vector<char*> environment_pointers;
  char** envp = environ;
  if (!options.environment.empty()) {
    environment = environment_with(options.environment);
    environment_pointers = pointers_to(environment);
    envp = environment_pointers.data();
  }

  SpawnActions actions;
  for (int error :
       {actions.give(stdio.input, STDIN_FILENO), actions.give(stdio.output, STDOUT_FILENO),
        actions.give(stdio.error, STDERR_FILENO)}) {
    if (error != 0) return fail(system_error_text(error));
  }
  SpawnAttributes attributes;

  pid_t pid = 0;
  int error = 0;
  // Only the file to run changes here; the program still sees argv[0] as the caller wrote it.
  if (auto path = find_in(options.search_path, argv[0])) {
    error = posix_spawn(&pid, path->c_str(), actions.get(), attributes.get(), arg_pointers.data(),
                        envp);
  } else {
    error = posix_spawnp(&pid, argv[0].c_str(), actions.get(), attributes.get(),
                         arg_pointers.data(), envp);
  }
  // The spawn functions return the error number instead of setting errno.
  if (error != 0) return fail(system_error_text(error));
  return Child(std::make_unique<State>(pid));
}

Child::Child(std::unique_ptr<State> state) : state_(std::move(state)) {}

Child::Child(Child&&) noexcept = default;

Child& Child::operator=(Child&& other) noexcept {
  // Takes over the program held so far, so that the destructor deals with it on return.
  Child released(std::move(*this));
  state_ = std::move(other.state_);
  return *this;
}

Child::~Child() {
  if (!state_ || state_->status) return;
  int raw = 0;
  // WNOHANG returns 0 only while the program still runs, the one case that needs a thread.
  if (::waitpid(state_->pid, &raw, WNOHANG) != 0) return;  // reaped now, or not ours to reap
  try {
    // Starting a thread can throw, and an exception leaving a destructor would end the process.
    std::thread(reap_when_done, state_->pid).detach();
  } catch (const std::system_error& error) {
    log(LogLevel::Error, "runtime",
        "cannot watch process " + std::to_string(state_->pid) + ": " + error.what());
  }
}

pid_t Child::pid() const {
  return state_->pid;
}

// Blocks without holding the mutex, so kill and try_wait stay usable meanwhile; try_wait then does
// the reaping.
Result<ExitStatus> Child::wait() {
  for (;;) {
    // Waiting without reaping keeps the pid ours, so a kill() meanwhile cannot reach a stranger.
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(state_->pid), &info, WEXITED | WNOWAIT) != 0) {
      const int error = errno;
      if (error == EINTR) continue;
      std::lock_guard lock(state_->mutex);
      if (state_->status) return *state_->status;  // another waiter reaped it first
      return fail(system_error_text(error));
    }
    auto status = try_wait();
    if (!status) return status.failure();
    if (*status) return **status;
  }
}

Result<std::optional<ExitStatus>> Child::try_wait() {
  std::lock_guard lock(state_->mutex);
  // A program can be reaped only once, so later calls must answer from the recorded status.
  if (state_->status) return state_->status;
  int raw = 0;
  const pid_t reaped = ::waitpid(state_->pid, &raw, WNOHANG);
  if (reaped < 0) return fail(system_error_text(errno));
  if (reaped == 0) return std::optional<ExitStatus>();
  state_->status = decode(raw);
  return state_->status;
}

Result<void> Child::kill(int signal) {
  // Held across the signal too, or another thread could reap the program between the check and the
  // kill.
  std::lock_guard lock(state_->mutex);
  if (state_->status) return {};
  if (::kill(state_->pid, signal) != 0) return fail(system_error_text(errno));
  return {};
}

}  // namespace quvo::shell::runtime
