/*
 * Pins the fixed-width text fields for writing and reading numbers. Written fields are compared
 * character by character, then read back, and the whole is repeated under locales with other
 * decimal signs, where the text must not change.
 */
#include "platform/text.hpp"

#include <clocale>
#include <cmath>
#include <locale>

#include "support/support.hpp"

namespace qor::test {
namespace {

TEST(Text, AFieldKeepsItsWidth) {
  EXPECT_EQ(text_field("AB", 4), "AB  ");
  EXPECT_EQ(text_field("ABCDE", 4), "ABCD");
  EXPECT_EQ(integer_field(-12, 4), " -12");
  EXPECT_EQ(integer_field(-1234, 4), "****");
  EXPECT_EQ(fixed_field(-2.71828, 8, 3), "  -2.718");
  // Rounding to three decimals gives 10000.000, nine characters for a field of eight, so the width
  // has to be judged after rounding.
  EXPECT_EQ(fixed_field(9999.9996, 8, 3), "********");
  EXPECT_EQ(fixed_field(1e308, 8, 3), "********");
}

TEST(Text, TheGeneralFormHasEightDigitsAndIsReadBack) {
  // The form is also chosen after rounding to eight digits. 0.0999999999 rounds up to 0.1 and
  // needs no exponent, while 0.099 does; 99999999.9 rounds to 100000000, which has nine digits,
  // and goes to the exponent form.
  const std::pair<double, const char*> cases[] = {
      {0, "   0.0000000    "},        {12.5, "   12.500000    "},         {-0.1, " -0.10000000    "},
      {0.099, "  0.99000000E-01"},    {0.0999999999, "  0.10000000    "}, {9.99999999, "   10.000000    "},
      {12345678, "   12345678.    "}, {99999999.9, "  0.10000000E+09"},   {-1.25e-4, " -0.12500000E-03"},
      {-1.5e200, "-0.15000000E+201"},
  };
  for (const auto& [value, field] : cases) {
    EXPECT_EQ(general_field(value), field);
    // Eight digits leave a relative error of at most 5e-8, and zero must come back exactly. A
    // field that cannot be read becomes NAN, which fails the comparison.
    EXPECT_NEAR(read_general_field(field).value_or(NAN), value, 5e-8 * std::abs(value)) << field;
  }
}

TEST(Text, ReadingTakesEveryNotationAndRefusesTheRest) {
  EXPECT_EQ(read_general_field("  1.5D+2"), 150);
  // A sign after the digits starts an exponent even without a letter: 0.25 times 10 to the power
  // -1.
  EXPECT_EQ(read_general_field("+.25-1"), 0.025);
  // Without a decimal point the last eight digits are taken as decimals, so 150000000 is
  // 1.50000000.
  EXPECT_EQ(read_general_field("150000000"), 1.5);
  EXPECT_EQ(read_general_field("    "), 0);
  EXPECT_EQ(read_integer_field("  +42 "), 42);
  for (const char* field : {"****", "1.2.3", "1,5", "-", "nan", "1.0E999"})
    EXPECT_EQ(read_general_field(field), std::nullopt) << field;
  for (const char* field : {"1.0", "+-1", "2147483648"}) EXPECT_EQ(read_integer_field(field), std::nullopt) << field;
}

/// Decimal commas and grouped thousands, as many locales have them.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character's numeric value is the group size, so this is a group of three, not the digit 3.
  std::string do_grouping() const override { return "\3"; }
};

TEST(Text, IsTheSameInEveryLocale) {
  const auto fields = [] {
    return std::vector<std::string>{general_field(-1.25e-4), general_field(12345.678), fixed_field(-2.71828, 8, 3),
                                    line_of("AREA", 5914.159265, 1234567)};
  };
  const std::vector<std::string> in_c = fields();
  // The locale takes ownership of the facet and deletes it with its last reference.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  // Copied into a string because a later setlocale call may overwrite the text behind the returned
  // pointer.
  const std::string c_numeric = std::setlocale(LC_NUMERIC, nullptr);
  // Whichever of these the machine has also changes what the C library writes and reads.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE", ""}) {
    if (std::setlocale(LC_NUMERIC, name)) break;
  }
  EXPECT_EQ(fields(), in_c);
  EXPECT_EQ(read_general_field(" -0.12500000E-03"), -1.25e-4);
  EXPECT_EQ(read_general_field("   12.500000    "), 12.5);
  // Both locales are process-wide, so they are put back for the tests that follow. The checks
  // above are non-fatal and cannot skip this.
  std::setlocale(LC_NUMERIC, c_numeric.c_str());
  std::locale::global(before);
}

}  // namespace
}  // namespace qor::test
