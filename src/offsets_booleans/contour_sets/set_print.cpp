/*
 * Writes a contour set to standard output for diagnosis: a rule, the number of contours, then a
 * dump of each, labelled with the caller's name.
 */
#include "offsets_booleans/contour_sets/set_print.hpp"

#include "kernel/diagnostics/contour_dumps.hpp"
#include "platform/text.hpp"

namespace qor::offsets_booleans {

void print_contours(ContourSetView contours, std::string_view name) {
  if (contours.empty()) return;
  print_line("==============================");
  print_line("RHVFLA ICO ", contours.size());
  for (const SideView contour : contours.contours()) dump_contour(ContourDump::cnvflc, no_plane, contour, name);
}

}  // namespace qor::offsets_booleans
