// The pass table as a caller sees it.
#pragma once

#include <map>
#include <vector>

#include "support/support.hpp"
#include "support/toolpath.hpp"

namespace qor::test {

// The values are the field numbers of the table routines and count up from 1 to 20, so a name put
// in the middle would shift those after it.
enum PassFieldNumber : int32_t {
  KIND = 1,
  FOLLOWING,
  TRAJECTORY,
  DIRECTION,
  REVERSIBLE,
  ORIENTATION,
  SENSE,
  MACHINED,
  ROLE,
  MIRROR,
  SOURCE,
  START_GROUP,
  END_GROUP,
  START_INDEX,
  END_INDEX,
  START_CONTOUR,
  END_CONTOUR,
  NEXT_STEP,
  BRANCH,
  CONSTRAINT,
};

/// Calls a routine with its error word last, and gives that word.
template <class Routine, class... Arguments>
int32_t error_of(Routine routine, Arguments... arguments) {
  // Starts at -1, so that a routine which leaves the word unwritten does not pass for a success.
  int32_t ier = -1;
  routine(arguments..., &ier);
  return ier;
}

/// An open table, deleted when it goes.
class Passes {
 public:
  Passes() { require_success(error_of(nrhsipa), "nrhsipa"); }
  // The object holds no data, as the table belongs to the routines. A copy would close the same
  // table a second time.
  Passes(const Passes&) = delete;
  Passes& operator=(const Passes&) = delete;
  // The error is dropped because a test may have closed or spoilt the table itself.
  ~Passes() { error_of(nrhsdpa); }

  int32_t header(int32_t word) const {
    int32_t value = 0;
    require_success(error_of(nrhspru, &word, &value), "nrhspru");
    return value;
  }
  int32_t size() const { return header(1); }

  /// -1 where nothing is written.
  int32_t field(int32_t pass, int32_t number) const {
    // Reading an unwritten field can report an error and still give -1, so the error is ignored. A
    // result of -2 means that the routine wrote nothing.
    int32_t value = -2;
    error_of(nrhspri, &pass, &number, &value);
    return value;
  }
  std::vector<int32_t> column(int32_t number) const {
    std::vector<int32_t> values;
    for (int32_t pass = 1; pass <= size(); ++pass) values.push_back(field(pass, number));
    return values;
  }
  Point start(int32_t pass) const { return {real(pass, 1), real(pass, 2)}; }
  Point end(int32_t pass) const { return {real(pass, 4), real(pass, 5)}; }
  double real(int32_t pass, int32_t number) const {
    double value = 0;
    require_success(error_of(nrhsprr, &pass, &number, &value), "nrhsprr");
    return value;
  }

  void set(int32_t pass, int32_t number, int32_t value) const {
    require_success(error_of(nrhspwi, &pass, &number, &value), "nrhspwi");
  }
  // Appends a pass and gives its number, counted from 1. The end points are written even when left
  // out, as (0, 0).
  int32_t add(const std::map<int32_t, int32_t>& fields, Point start = {}, Point end = {}) const {
    int32_t pass = 0;
    require_success(error_of(nrhspal, &pass), "nrhspal");
    for (const auto& [number, value] : fields) set(pass, number, value);
    for (const auto& [number, value] : std::map<int32_t, double>{{1, start.x}, {2, start.y}, {4, end.x}, {5, end.y}})
      require_success(error_of(nrhspwr, &pass, &number, &value), "nrhspwr");
    return pass;
  }
};

}  // namespace qor::test
