// Another X client holding Alt+Space on the root window, as another application would.
#pragma once

#include <memory>

namespace quvo::tests {

class ForeignGrab {
 public:
  ForeignGrab();
  ~ForeignGrab();
  ForeignGrab(const ForeignGrab&) = delete;
  ForeignGrab& operator=(const ForeignGrab&) = delete;

  bool holds() const;

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace quvo::tests
