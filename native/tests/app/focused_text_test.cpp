// Without trust nothing is read; a trusted value is cut after 4000 characters, never mid-character.
#include "src/app/dispatch/focused_text.hpp"

#include <gtest/gtest.h>

#include "src/platform/focused_element.hpp"

namespace quvo::app {
namespace {

class FakeFocusedElement : public platform::FocusedElement {
 public:
  FakeFocusedElement(bool trusted, std::optional<std::string> value)
      : trusted_(trusted), value_(std::move(value)) {}
  bool is_trusted() override { return trusted_; }
  std::optional<std::string> focused_text_value() override {
    ++reads;
    return value_;
  }
  int reads = 0;

 private:
  bool trusted_;
  std::optional<std::string> value_;
};

std::string repeated(std::string_view piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(FocusedText, UntrustedAnswersEmptyWithoutAskingForTheElement) {
  FakeFocusedElement focused(false, "secret draft");
  EXPECT_EQ(get_focused_text(focused), "");
  EXPECT_EQ(focused.reads, 0);
}

struct ValueCase {
  const char* label;
  std::optional<std::string> value;
  std::string answer;
};

void PrintTo(const ValueCase& c, std::ostream* out) {
  *out << c.label;
}

class TrustedValue : public testing::TestWithParam<ValueCase> {};

TEST_P(TrustedValue, IsCutAfter4000Characters) {
  FakeFocusedElement focused(true, GetParam().value);
  EXPECT_EQ(get_focused_text(focused), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrustedValue,
    testing::Values(ValueCase{"no_value", std::nullopt, ""}, ValueCase{"empty", "", ""},
                    ValueCase{"short", "Dear Sam,", "Dear Sam,"},
                    ValueCase{"long", std::string(6000, 'x'), std::string(4000, 'x')},
                    ValueCase{"multibyte", repeated("\xC3\xA9", 5000), repeated("\xC3\xA9", 4000)}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace quvo::app
