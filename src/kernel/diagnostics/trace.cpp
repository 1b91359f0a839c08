/*
 * Follows routines through two stacks: the callers' names, kept at all times, and timed entries,
 * kept only while the trace is switched on. An exit takes the latest timed entry and compares its
 * name before it trusts the time. The counter runs on past the capacity, so that exits can be
 * paired with entries that were never stored.
 */
#include "kernel/diagnostics/trace.hpp"

#include "platform/scope_exit.hpp"
#include "platform/text.hpp"

namespace qor::inline kernel {
namespace {

constexpr TraceLevel highest_level = 4;

void print_entry_warning(std::string_view warning) { print_line("&&&&&&&& ", blanks(CallerNames::width), warning); }

void print_execution_time(std::string_view name, std::string_view time = "CANNOT BE CALCULATED") {
  print_line(" ", name, ": EXECUTION TIME    ", time);
}

}  // namespace

void Trace::set_level(TraceLevel level) {
  if (level < 0 || level > highest_level) fail(Error::bad_debug_level);
  level_ = saved_level_ = level;
  switched_on_ = level != 0;
}

TraceLevel Trace::check_saved_level() {
  if (level_ != saved_level_) set_level(0);
  return level_;
}

void Trace::enter(std::string_view routine) {
  callers_.push(routine);
  if (switched_on_) announce_entry();
}

void Trace::exit(Error outcome) {
  // The name is popped last, because the announcement still reads it, and it is popped even if
  // printing throws.
  const ScopeExit leave{[&] { callers_.pop(); }};
  if (switched_on_) announce_exit(outcome);
}

void Trace::announce_entry() {
  // Each announced entry levels the two again, so a saved level counts only if no other entry
  // comes before the next exit.
  saved_level_ = level_;
  print_line("******** ", callers_.innermost(), " ENTERED - CALLED FROM ", callers_.caller_of_innermost());
  ++entry_counter_;
  // The 101st entry is counted but not stored. Its exit finds the counter at 101 and therefore
  // leaves the stack alone.
  if (entry_counter_ > rtnstk_capacity) {
    print_entry_warning("RTNSTK IS FULL (EXCEED 100)");
    print_entry_warning(line_of("COUNTER :  ", entry_counter_));
  } else if (entry_counter_ < 0) {
    print_entry_warning(" RTNSTK IS EMPTY           ");
  } else {
    rtnstk_.push_back({std::string{callers_.innermost()}, Clock::now()});
  }
}

void Trace::announce_exit(Error outcome) {
  // A failed check leaves the switch off but the level as it was, so the labelled prints go on.
  const TraceLevel level = level_;
  const bool printing = check_saved_level() != 0;
  level_ = saved_level_ = level;

  const std::string_view name = callers_.innermost();
  const bool overfull = entry_counter_-- > rtnstk_capacity;
  // Stray exits lower the counter for good, so only the stack itself can tell whether an entry is waiting.
  if (overfull || rtnstk_.empty()) {
    print_line("!!!!!!!! ", text_field(overfull ? "     RTNSTK IS FULL." : "     RTNSTK IS EMPTY.", 37));
    print_execution_time(name);
    return;
  }

  const Entry entry = rtnstk_.back();
  rtnstk_.pop_back();
  // The entry is already off the stack here, so a mismatch uses it up.
  if (entry.name != name) {
    print_line(" ", name, ": EXPECTED ENTRY NAME: ", entry.name);
    print_execution_time(name);
  } else if (printing) {
    print_execution_time(name, integer_field((Clock::now() - entry.start) / std::chrono::microseconds{1}, 16));
  }
  if (printing) {
    print_line(outcome == Error::none ? " $$$$$$$$ " : " !!!!!!!! ", name,
               " EXITED  - IER = ", integer_field(word(outcome), 5), ".   RETURNING TO ",
               callers_.caller_of_innermost());
  }
}

Trace& trace() {
  static Trace instance;
  return instance;
}

}  // namespace qor::inline kernel
