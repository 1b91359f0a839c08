/*
 * Prints a byte table as a heading with the count and one line of right-aligned columns for each
 * whole record; 20 bytes count as 2 records, and the last 4 are left out.
 */
#include "platform/table_dump.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/text.hpp"

namespace qor::inline platform {
namespace {

constexpr std::size_t record_size = 8;
constexpr int number_width = 8;
constexpr int word_width = 8;

}  // namespace

void dump_table(std::span<const std::byte> records, std::string_view label) {
  const std::size_t count = records.size() / record_size;
  print_line(" ", label, static_cast<int64_t>(count));
  for (std::size_t k = 0; k < count; ++k) {
    std::array<int16_t, record_size / sizeof(int16_t)> words;
    // Copying puts no demand on the alignment of the bytes.
    std::memcpy(words.data(), records.data() + k * record_size, record_size);
    std::string line = integer_field(static_cast<int64_t>(k + 1), number_width);
    for (const int16_t word : words) line += integer_field(word, word_width);
    print_line(line);
  }
}

}  // namespace qor::inline platform
