// What a caller of the C routines holds: arguments by reference, work blocks, growable side tables and record stacks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "qor/platform.h"
#include "support/shape.hpp"

namespace qor::test {

/// The address of a value, good until the end of the statement: `cnitol(in(10000.0))`.
template <class T>
const T* in(const T& value) {
  return &value;
}

/// Throws when a platform routine that a test relies on gives a result other than 0.
void require_success(int32_t result, const char* routine);

/// The names on the error trail, oldest first.
std::vector<std::string> trail_names();
/// The same with their error words, as "NCSALC 36".
std::vector<std::string> trail_records();

/// The variables of one work array: pass `&origin`, `&index` and `&handle`. Releases whatever block it ends up with.
template <class T>
struct CallerBlock {
  static constexpr int32_t kind = sizeof(T) == 8    ? QOR_KIND_REAL
                                  : sizeof(T) == 4  ? QOR_KIND_INT32
                                  : sizeof(T) == 80 ? QOR_KIND_TEXT80
                                                    : QOR_KIND_BYTE;
  T origin{};
  int64_t index = 0;
  int32_t handle = 0;

  CallerBlock() = default;
  explicit CallerBlock(const std::vector<T>& values) {
    grow(static_cast<int32_t>(values.size()));
    std::copy(values.begin(), values.end(), data());
  }
  CallerBlock(const CallerBlock&) = delete;
  CallerBlock& operator=(const CallerBlock&) = delete;
  ~CallerBlock() { detes(&handle); }

  void grow(int32_t count) { require_success(altes(&origin, &kind, &count, &index, &handle), "altes"); }
  T* data() const { return static_cast<T*>(qor_work_array(&origin, kind, index)); }
  std::vector<T> values(int count) const { return {data(), data() + count}; }
  /// The same for a block that was taken as a temporary array.
  std::vector<T> temporary_values(int count) const { return {data() + 1, data() + 1 + count}; }
};

/// The variables of a growable side table: pass `&n`, the origins `tmat`, `icer` and `ityp`, `idx`, `handles` and
/// `&cap`. The fourth origin, index and handle serve the four-array routines.
struct CallerSide {
  int32_t n = 0;
  double tmat[1] = {};
  int32_t icer[1] = {};
  int32_t ityp[1] = {};
  int32_t fourth[1] = {};
  int64_t idx[4] = {};
  int32_t handles[4] = {};
  int32_t cap = 0;

  /// Empty, without blocks.
  CallerSide() = default;
  /// Holds the shape in three blocks, with room for `spare` more elements.
  explicit CallerSide(const Shape& shape, int spare = 0);
  CallerSide(const CallerSide&) = delete;
  CallerSide& operator=(const CallerSide&) = delete;
  ~CallerSide();

  // Where the blocks lie at present; null for one that has not been taken.
  double* rows() const;
  int32_t* codes() const;
  int32_t* attributes() const;

  Shape shape() const { return shape_of(n, rows(), codes(), attributes()); }
};

/// A stack of records of one type: pass `&handle`. Deletes whatever stack it ends up with.
template <class Record>
struct CallerStack {
  static_assert(std::is_trivially_copyable_v<Record>);

  int32_t handle = 0;

  /// Makes a stack.
  CallerStack() : CallerStack(std::vector<Record>{}) {}
  CallerStack(std::initializer_list<Record> records) : CallerStack(std::vector<Record>(records)) {}
  explicit CallerStack(const std::vector<Record>& records) {
    int32_t ier = 0;
    require_success(gusini(in<int32_t>(sizeof(Record)), &handle, &ier), "gusini");
    for (const Record& record : records) push(record);
  }
  /// Takes over a stack that a routine made, or starts at handle 0 for a routine that will make one.
  static CallerStack adopt(int32_t stack = 0) { return CallerStack(stack, nullptr); }

  CallerStack(CallerStack&& other) noexcept : handle(std::exchange(other.handle, 0)) {}
  ~CallerStack() {
    int32_t ier = 0;
    gusend(&handle, &ier);
  }

  void push(const Record& record) {
    int32_t count = 0, ier = 0;
    require_success(guspus(&handle, &record, &count, &ier), "guspus");
  }
  std::vector<Record> records() const { return records_of(handle); }
  int size() const { return static_cast<int>(records().size()); }

  /// Reads any stack of such records, and leaves it alive.
  static std::vector<Record> records_of(int32_t stack) {
    int32_t bytes = 0, count = 0, ier = 0;
    require_success(gusinf(&stack, &bytes, &count, &ier), "gusinf");
    require_success(bytes != sizeof(Record), "the check of the record size");
    std::vector<Record> records(count);
    for (int32_t k = 1; k <= count; ++k) require_success(gusrea(&stack, &k, &records[k - 1], &ier), "gusrea");
    return records;
  }

 private:
  CallerStack(int32_t stack, std::nullptr_t) : handle(stack) {}
};

/// The variables for pieces in three blocks: bounds, TMAT, ICER. The count starts at -1, so that a routine that
/// never writes it shows.
struct PieceArrays {
  int32_t count = -1;
  int32_t bounds[1] = {};
  double tmat[1] = {};
  int32_t icer[1] = {};
  int64_t idx[3] = {};
  int32_t handles[3] = {};

  PieceArrays() = default;
  PieceArrays(const PieceArrays&) = delete;
  PieceArrays& operator=(const PieceArrays&) = delete;
  ~PieceArrays() {
    for (int32_t& handle : handles) detes(&handle);
  }

  /// The pieces, or none where the call wrote no count or took no block.
  std::vector<Shape> pieces() const {
    if (count < 1 || handles[0] == 0) return {};
    return split(count, static_cast<int32_t*>(qor_work_array(bounds, QOR_KIND_INT32, idx[0])),
                 static_cast<double*>(qor_work_array(tmat, QOR_KIND_REAL, idx[1])),
                 static_cast<int32_t*>(qor_work_array(icer, QOR_KIND_INT32, idx[2])));
  }
};

}  // namespace qor::test
