/*
 * Prints a contour element by element as tagged lines that share one label. The lathe form takes
 * an approach off the front and a retract off the back, prints one point of each, then hands what
 * is left to the general dump and to a side dump file. The general dump walks the contour itself;
 * the count it is given is only printed and checked.
 */
#include "kernel/diagnostics/contour_dumps.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "kernel/loop_bridge.hpp"
#include "platform/error_trail.hpp"
#include "platform/text.hpp"

namespace qor::inline kernel {
namespace {

constexpr int name_width = 8;
constexpr int file_name_width = 7;

std::string_view routine_of(ContourDump dump) {
  return dump == ContourDump::cnbflc ? "CNBFLC" : dump == ContourDump::cnvflc ? "CNVFLC" : "CNBFLCH";
}

bool is_null(PlaneReals plane) {
  constexpr double next_to_nothing = 0.001;
  return std::ranges::all_of(plane, [](double value) { return std::abs(value) <= next_to_nothing; });
}

}  // namespace

void dump_contour(ContourDump dump, PlaneReals plane, SideView contour, std::string_view name) {
  dump_contour(dump, plane, contour.size(), contour, name);
}

void dump_contour(ContourDump dump, PlaneReals plane, int count, SideView contour, std::string_view name) {
  const std::string label_end = " QORMF_CNVFLC " + text_field(name, name_width) + blanks(4);
  const auto print_integer = [&](std::string_view tag, int value) {
    print_line(integer_field(value, general_width), tag, label_end);
  };
  const bool with_attributes = dump == ContourDump::cnbflch;

  if (is_null(plane)) print_line(routine_of(dump), " : WARNING PLAN ENTRE EGAL A 0.0");
  print_integer("IMOD", with_attributes ? 1 : 0);
  print_integer("NCOU", count);
  // This leaves a word on the trail but does not stop the dump, and the elements are still
  // printed.
  if (count < 0) error_trail().record(Error::bad_argument, routine_of(dump));
  for (int i = 0; const Element& element : contour) {
    print_integer("ELEM", ++i);
    print_integer("TYPE", element.code);
    for (const double value : element.row) print_line(general_field(value), "TMAT", label_end);
    if (with_attributes) print_integer("H/S ", element.attribute);
  }
}

void dump_lathe_contour(SideView contour, std::string_view name) {
  if (!contour.empty() && contour.front().code == ICER_LATHE_APPROACH) {
    const Point arrival = contour.front().segment().end;
    print_line("LHWISU: APPROCHE LATHE XPT=", arrival.x, arrival.y);
    // Windows count from 1 and include both ends, so this drops the first element. The retract is
    // then looked for in what remains.
    contour = contour.window(2, contour.size());
  }
  if (!contour.empty() && contour.back().code == ICER_LATHE_RETRACT) {
    const Point departure = contour.back().segment().start;
    print_line("CNVFLC : RETRACT LATHE XPT=", departure.x, departure.y);
    contour = contour.window(1, contour.size() - 1);
  }
  dump_contour(ContourDump::cnvflc, no_plane, contour, name);
  write_side_dump(contour, text_field(name, file_name_width));
}

}  // namespace qor::inline kernel
