// The one table of stored contours. The library itself mostly goes through stored_contours.hpp.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "contour_table/table/attribute_states.hpp"
#include "contour_table/table/ring.hpp"
#include "contour_table/table/row.hpp"

namespace qor::contour_table {

/// A scalar on its way into or out of the table: its code says which half counts.
struct Scalar {
  int32_t integer = 0;
  double real = 0;
};

/// A list on its way into the table: its code says which array counts, and an entry of TMAT is five reals.
struct ListValues {
  int count = 0;
  const int32_t* integers = nullptr;
  const double* reals = nullptr;
};

/// A list of a row, as a view.
struct StoredList {
  int count = 0;
  std::span<int32_t> integers;
  std::span<double> reals;
};

struct RingNeighbour {
  int row = 0;
  bool at_end = false;  ///< it is the ring's last row going forwards, its first going backwards
};

enum class AttributeStatus : int32_t { usable = 1, defaulted = 2, undeclared = 3 };

/// Rows are numbered from 1 as they are written, one at a time: open, scalars (the plane before the number), free
/// lists, element lists, close. A failed write can be repeated. Everything fails with a `table_error`.
class ContourTable {
 public:
  // ---- Life and declarations; those are refused once a row has been opened ----

  void create();
  void destroy();
  bool exists() const { return exists_; }
  void declare(AttributeCode optional);
  /// `family` is IUSER or RUSER.
  void declare_user_attributes(AttributeCode family, int count);
  int user_attribute_count(AttributeCode family) const;
  AttributeStatus status(AttributeCode optional) const;

  // ---- Writing the current row ----

  void open_row(int expected_elements);
  /// Any scalar but the number.
  void write_scalar(AttributeCode code, Scalar value);
  /// A number below 1 is replaced by minus the row number, before anything else can fail.
  void write_number(int32_t& number);
  /// RLISTE or RLIENS, once, and before the row's first element list.
  void write_free_list(AttributeCode code, ListValues values);
  /// The first one fixes the row's element count.
  void write_element_list(AttributeCode code, ListValues values);
  void fill_default(AttributeCode optional, int element_count, Scalar value);
  /// Gives the pending optional attributes their defaults; fails when anything else is pending.
  void close_row(int element_count);
  /// Forgets a row that was opened and is not complete.
  void discard_open_row() noexcept;

  /// For the codes 5 to 7 and 10 to 20.
  AttributeState state(AttributeCode code) const { return states_[code]; }
  AttributeState exchange_state(AttributeCode code, AttributeState state);
  /// Points the writers at an older row, or back; the rows after it are out of reach meanwhile. Gives the former one.
  int exchange_current_row(int row);

  // ---- Finding rows ----

  int find(ContourKey key);
  int first_row(int32_t plane);
  RingNeighbour next_row(int row);
  RingNeighbour previous_row(int row);
  /// The cursor only decides between rows that were given the same number.
  void move_cursor(int row);

  // ---- Reading ----

  int row_count() const;
  double table_tolerance() const;
  /// For IPLAN_REF, NUMCON and IGENER.
  const Row& row_by_number(int row, AttributeCode code) const;
  /// The length of the first run of consecutive rows of the plane, whatever their generation.
  int first_run_length(int32_t plane) const;
  /// An attribute of a contour, or the length of one of its lists.
  Scalar read_scalar(ContourKey key, AttributeCode code);
  StoredList read_list(int row, AttributeCode code);
  /// With ITYP where that can be read.
  SideView read_side(ContourKey key);

  /// Not checked in any way: `row` comes from `find`.
  Row& row_at(int row) { return rows_[row - 1]; }
  /// A scalar of `row`, whatever the state of its attribute.
  Scalar scalar_at(int row, AttributeCode code);
  /// The user attributes of the current row become those of `row`.
  void copy_user_attributes(int row);

  // ---- Maintenance ----

  /// `values` holds one entry for a scalar, and as many as the list has for a list.
  void rewrite(ContourKey key, AttributeCode code, ListValues values);
  void reverse_row(ContourKey key);
  void exchange_numbers(int32_t plane, int32_t first_number, int32_t second_number);
  int32_t exchange_generation(int32_t generation);
  /// The only mode of `compact`.
  static constexpr int32_t free_elements = 1;
  /// Frees the elements of these rows.
  void compact(int32_t mode, int first, int last);
  void retype_and_compact(AttributeCode code, int32_t old_type, int32_t new_type);

 private:
  /// Where a scalar of a row lives: at most one of the two is set.
  struct Cell {
    int32_t* integer = nullptr;
    double* real = nullptr;

    void write(Scalar value) const {
      if (integer) *integer = value.integer;
      if (real) *real = value.real;
    }
  };

  void require_table() const;
  void require_committed() const;
  void require_keys() const;
  void require_row(int row, int last) const;
  void require_no_rows() const;
  static void require(bool state_is_right);

  bool is_user_integer(AttributeCode code) const;
  bool is_user_real(AttributeCode code) const;
  bool is_user_code(AttributeCode code) const { return is_user_integer(code) || is_user_real(code); }
  static bool is_own_scalar(AttributeCode code);
  Cell cell(int row, AttributeCode code);
  StoredList list_of(int row, AttributeCode code);

  int rewritten_count(ContourKey key, AttributeCode code);

  void commit();
  Row& current_row();
  void link_current_row();
  Ring& ring_of(const Row& row);
  Ring& enter_plane(int32_t plane);
  void check_compaction(int first, int last) const;
  void trace_gain(int64_t freed_elements) const;

  bool exists_ = false;
  int32_t generation_ = 0;
  std::optional<double> tolerance_;
  AttributeStates states_;
  AttributeStates states_before_opening_;

  std::vector<Row> rows_;
  int current_ = 0;           // the row that the writers write, and the row count that callers see
  bool uncommitted_ = false;  // the last of `rows_` is open, and does not count before its first write

  int user_integer_count_ = 0;
  int user_real_count_ = 0;
  std::vector<int32_t> user_integers_;  // row after row
  std::vector<double> user_reals_;

  struct RingKey {
    int32_t generation;
    int32_t plane;

    friend bool operator==(RingKey, RingKey) = default;
  };
  struct RingKeyHash {
    std::size_t operator()(RingKey key) const noexcept {
      return std::hash<uint64_t>{}(static_cast<uint64_t>(static_cast<uint32_t>(key.generation)) << 32 |
                                   static_cast<uint32_t>(key.plane));
    }
  };
  std::unordered_map<RingKey, Ring, RingKeyHash> rings_;  // its nodes, and so the rings, never move
  int32_t remembered_plane_ = 0;
  Ring* remembered_ring_ = nullptr;
  const Ring* cursor_ring_ = nullptr;  // the ring whose cursor was moved last: lookups elsewhere do not heed theirs

  // What one shared element column would hold and reserve: the trace of a compaction tells the gain against it.
  int64_t element_total_ = 0;
  int64_t element_capacity_ = 0;
};

ContourTable& table();

/// A row that the library writes itself: a failure before it is complete leaves no trace of it.
class NewRow {
 public:
  /// Opens the row and writes its keys.
  NewRow(ContourKey key, int expected_elements);
  NewRow(const NewRow&) = delete;
  NewRow& operator=(const NewRow&) = delete;
  ~NewRow() { table().discard_open_row(); }

  int32_t number() const { return number_; }

 private:
  explicit NewRow(int expected_elements) { table().open_row(expected_elements); }

  int32_t number_ = 0;
};

/// Writes TMAT, ICER and the closed flag of the open row.
void write_contour(SideView contour, bool closed);

}  // namespace qor::contour_table
