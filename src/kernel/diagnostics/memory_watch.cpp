/*
 * Keeps a copy of the 8 bytes at an address and later compares the memory with it. The single
 * shared instance holds one address, so a new watch replaces the last. A report does not renew the
 * copy, and the watched memory must stay readable until the last report.
 */
#include "kernel/diagnostics/memory_watch.hpp"

#include <cstring>
#include <span>
#include <string_view>

#include "kernel/diagnostics/trace.hpp"
#include "platform/text.hpp"

namespace qor::inline kernel {
namespace {

/// Callers make their names known, but not their source lines.
constexpr int unknown_line = 0;

void print_word(std::string_view head, std::span<const char> bytes, std::string_view tail = "") {
  print_line(head, "called by ", trace().callers().innermost(),
             "     zone = ", std::string_view{bytes.data(), bytes.size()}, tail);
}

}  // namespace

void MemoryWatch::watch(const void* address) {
  address_ = address;
  // Reads through the address just stored, so the order of these two assignments matters.
  guard_ = present_word();
  print_word(" ADDWRI ", guard_);
}

void MemoryWatch::report() const {
  if (const Word present = present_word(); present == guard_) {
    print_word(" ADDDUM-OK-", present);
  } else {
    print_word(" ADDDUM-KO-", present, " ECRASEE");
  }
  print_line(" ADDDUM appelee en ligne", integer_field(unknown_line, 4));
}

MemoryWatch::Word MemoryWatch::present_word() const {
  Word present{};
  // Copying bytes asks for no alignment. Without an address the word stays all 0.
  if (address_) std::memcpy(present.data(), address_, present.size());
  return present;
}

MemoryWatch& memory_watch() {
  static MemoryWatch instance;
  return instance;
}

}  // namespace qor::inline kernel
