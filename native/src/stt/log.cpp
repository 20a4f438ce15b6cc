#include "src/stt/log.hpp"

#include <cstdio>
#include <string>

namespace quvo::stt {

void log(LogLevel level, std::string_view target, std::string_view message) {
  std::string line = "[";
  line += target;
  line += level == LogLevel::Warn ? "][WARN] " : "][INFO] ";
  line += message;
  line += '\n';
  // One write per record, so records of concurrent tasks never interleave.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace quvo::stt
