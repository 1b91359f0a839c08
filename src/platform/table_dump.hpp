// A labelled dump of a table of 8-byte records, for diagnosis.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace qor::inline platform {

/// Prints the label with the record count, then a line for each record: its number from 1 and its four 16-bit words
/// in the order in which they lie in memory, each as a signed integer.
void dump_table(std::span<const std::byte> records, std::string_view label);

template <class Record>
requires(sizeof(Record) == 8) void dump_table(std::span<const Record> records, std::string_view label) {
  dump_table(std::as_bytes(records), label);
}

}  // namespace qor::inline platform
