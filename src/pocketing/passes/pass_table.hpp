// The passes of the group that is being machined. The table is made for each group and deleted before the next.
#pragma once

#include <vector>

#include "pocketing/passes/pass.hpp"

namespace qor::pocketing {

enum class HeaderWord : int32_t { pass_count = 1, pending_stack = 2, start_pass = 3 };

/// Passes are numbered from 1. A bad pass, field or header number fails with 228.
class PassTable {
 public:
  /// An empty table with a new pending stack, in place of the one before and its pending stack.
  void open();
  /// An empty table without one. A stack that it had is left to whoever holds its handle.
  void clear() { *this = {}; }
  /// Lets the passes go. No more can be appended until the table is opened or cleared.
  void drop_passes() noexcept;
  /// The same, and deletes the pending stack.
  void close();

  int size() const { return size_; }
  /// Adds a pass with nothing written in it. References to other passes go stale.
  Pass& append();
  Pass& operator[](int number);
  /// The number that follows, round the table. Fails with 256 beyond the last.
  int after(int number) const;
  void reverse_order();

  /// The reversible passes whose mirrors are still to be laid, the latest on top.
  NumberStack pending() const { return NumberStack{pending_}; }
  /// The pass at which machining begins.
  int start() const { return start_; }
  void set_start(int number) { start_ = number; }

  // Access by number, for callers.
  int32_t header(HeaderWord which) const;
  /// The pass count cannot be raised above the number of passes that were appended.
  void set_header(HeaderWord which, int32_t value);
  int32_t integer(int number, int field) const;
  void set_integer(int number, int field, int32_t value);
  double real(int number, int field) const;
  void set_real(int number, int field, double value);
  /// Whether a negative integer in a field means that nothing was written: not so for trajectory numbers.
  static bool is_unwritten(int field, int32_t value);

 private:
  void check_field(int number, int field, int field_count, const char* routine) const;

  std::vector<Pass> passes_;
  int appended_ = 0;
  int32_t size_ = 0;
  int32_t pending_ = 0;
  int32_t start_ = 0;
};

PassTable& pass_table();

}  // namespace qor::pocketing
