/*
 * Reads a text of several contours into the caller's blocks, laid end to end. read_contours takes
 * the count, then reads each block into one reused contour and appends it: its length to
 * element_counts, its elements to tmat and icer, and its attributes to ipar when needed. A failure
 * on the way releases the four blocks.
 */
#include "contour_table/text/contour_arrays.hpp"

#include "platform/error_trail.hpp"
#include "platform/scope_exit.hpp"

namespace qor::contour_table {
namespace {

constexpr int64_t spare_elements = 100;

void append_elements(ContourArrays& contours, SideView contour) {
  const int64_t total = contours.icer.used() + contour.size();
  contours.tmat.make_room(Element::row_size * total, Element::row_size * spare_elements);
  // When 6 elements come to an empty block, room is made for 106.
  contours.icer.make_room(total, spare_elements);
  for (const Element& element : contour) {
    for (const double real : element.row) contours.tmat.push_back(real);
    contours.icer.push_back(element.code);
  }
}

// Earlier contours without attributes get zeros first, so that ipar and icer share an index: after
// 8 such elements the first value goes to index 8.
void append_attributes(CountedBlock<int32_t>& ipar, int64_t elements_before, SideView contour) {
  ipar.make_room(elements_before + contour.size(), spare_elements);
  while (ipar.used() < elements_before) ipar.push_back(0);
  for (const Element& element : contour) ipar.push_back(element.attribute);
}

void append(ContourArrays& contours, BlockMode mode, SideView contour) {
  // Taken before append_elements moves icer.used() on; append_attributes needs the old end.
  const int64_t elements_before = contours.icer.used();
  contours.element_counts.push_back(contour.size());
  append_elements(contours, contour);
  if (mode == BlockMode::with_attributes || contours.ipar.capacity() > 0)
    append_attributes(contours.ipar, elements_before, contour);
}

}  // namespace

void ContourArrays::release() noexcept {
  element_counts.release();
  tmat.release();
  icer.release();
  ipar.release();
}

void read_contours(LineReader& lines, ContourArrays& contours) {
  const TrailEntry trail{"NRNTRG1 ;"};
  ScopeExit release_on_failure{[&] { contours.release(); }};
  // The count is passed on before its test, so it stays with the caller even when the blocks are
  // released.
  const int32_t count = contours.announced_count = lines.next_integer();
  if (count < 1) fail(Error::bad_argument);

  Contour contour;
  for (int32_t done = 0; done < count; ++done) {
    if (done == contours.element_counts.capacity()) contours.element_counts.grow_to(capacity_for(done + 1, count));
    BlockHead head;
    read_block(lines, head, contour);
    append(contours, head.mode, contour);
  }
  release_on_failure.dismiss();
}

}  // namespace qor::contour_table
