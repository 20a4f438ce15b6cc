// The process entry of the shipped program: nothing from outside turns on what only tests may use.
#include "src/app/startup/run.hpp"

int main() {
  quvo::app::run({});
}
