/*
 * Checks that a stack holds whole pairs of reals, then prints one line; a single point takes the
 * same path through a stack of its own.
 */
#include "kernel/diagnostics/point_display.hpp"

#include "platform/error_trail.hpp"
#include "platform/text.hpp"

namespace qor::inline kernel {

void show_points(RawStack coordinates) {
  const TrailEntry trail{"NCVPIPT;"};
  if (coordinates.record_bytes() != sizeof(double)) fail(Error::bad_argument);
  // Three reals fail as well as none.
  if (coordinates.record_count() == 0 || coordinates.record_count() % 2 != 0) fail(stack_error::no_such_record);
  print_line("NCVPIPT -------------------------------");
}

void show_point(Point point) {
  const TrailEntry trail{"NCVUIPT;"};
  const Owned<RecordStack<double>> coordinates;
  coordinates.push_all({point.x, point.y});
  show_points(coordinates);
}

}  // namespace qor::inline kernel
