// A caller's way of writing and reading the contour table.
#pragma once

#include <vector>

#include "qor/contour_table.h"
#include "support/support.hpp"

namespace qor::test {

enum Code : int32_t {
  NB_RANGS = 2,
  TOL_TABLE = 4,
  IFERME = 5,
  IPLAN_REF = 6,
  NUMCON = 7,
  TMAT = 10,
  ICER = 11,
  ITYP_CONT1 = 12,
  ITYP_CONT2 = 13,
  RVAL_CONT = 14,
  ITYP = 15,
  ITYP2 = 16,
  RLISTE = 18,
  RLIENS = 19,
  IGENER = 20,
  IEXIST = 21,
  NB_ELEM = 100,
  NB_CONT_PLAN = 101,
  NB_LIENS = 102,
  IUSER = 1000,
  RUSER = 2000,
};

inline constexpr int32_t plane = 1111;

/// Calls a routine with an error word after the arguments, and gives that word. Numbers are passed by reference.
template <class Routine, class... Arguments>
int32_t call(Routine routine, Arguments... arguments) {
  [[maybe_unused]] const auto pass = []<class T>(T& argument) {
    if constexpr (std::is_enum_v<T>) {
      return reinterpret_cast<int32_t*>(&argument);
    } else if constexpr (std::is_arithmetic_v<T>) {
      return &argument;
    } else {
      return argument;
    }
  };
  int32_t ier = -1;
  routine(pass(arguments)..., &ier);
  return ier;
}

/// The variables in which a routine returns a list.
template <class T>
struct CallerList : CallerBlock<T> {
  int32_t count = 0;
  int32_t capacity = 0;

  std::vector<T> items() const { return count > 0 ? this->values(count) : std::vector<T>{}; }
};

/// Starts every test on a table with codes 12, 14 and 15, ten user integers, one user real and the tolerance 0.001.
class WithTable : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { call(nrtcde); }
};

/// Opens a row and writes its keys; gives its number.
int32_t begin_row(int32_t elements, int32_t number = 0, int32_t in_plane = plane);
/// Writes the shape with its attributes as code 15, and closes the row.
void finish_row(const Shape& shape);
int32_t store(const Shape& shape, int32_t number = 0, int32_t in_plane = plane);

Shape with_attributes(Shape shape, const std::vector<int32_t>& attributes);

/// These throw when the table refuses.
Shape stored(int32_t number, int32_t in_plane = plane);
std::vector<Shape> stored(const std::vector<int32_t>& numbers);
int32_t integer_of(int32_t code, int32_t number, int32_t in_plane = plane);
double real_of(int32_t code, int32_t number);
std::vector<double> reals_of(int32_t code, int32_t number, int32_t in_plane = plane);
inline int32_t row_count() { return integer_of(NB_RANGS, 0); }

/// The word with which a scalar is read.
int32_t read_error(int32_t code, int32_t key1, int32_t key2);

struct Link {
  int32_t planes[2];
  int64_t type;
  int32_t senses[2];
  int32_t numbers[2];
  int32_t count;
  int32_t index;
  double value;

  friend bool operator==(const Link&, const Link&) = default;
};

Link link_of(int32_t number);

/// A caller's growable contour set, in the order of the thickening routines.
struct CallerSet {
  int32_t count = 0;
  int32_t bounds = 0, ityp = 0, icer = 0;
  double tmat = 0;
  int64_t idx[4] = {};
  int32_t handles[4] = {};
  int32_t capacities[2] = {};

  CallerSet() = default;
  CallerSet(const CallerSet&) = delete;
  CallerSet& operator=(const CallerSet&) = delete;
  ~CallerSet();

  std::vector<Shape> contours() const;
  /// Adds the band round a run of elements, and tells whether the set changed.
  int32_t add_band(const Shape& run, double half_width);
};

}  // namespace qor::test
