// The process entry.
#include "src/lib/run.hpp"

int main() {
  quvo::app::run();
}
