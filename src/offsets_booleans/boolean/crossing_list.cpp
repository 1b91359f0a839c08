/*
 * Finds records by links, by overlap number, and by binary search on the place of arrival. Sorting
 * must come before linking and before the arrival searches, which rely on the records of a contour
 * standing together in order of w.
 */
#include "offsets_booleans/boolean/crossing_list.hpp"

#include <algorithm>

#include "offsets_booleans/boolean/engine_status.hpp"

namespace qor::offsets_booleans {

int CrossingList::index_of(int number) const {
  if (number < 1 || number > size()) fail(engine_status::undecided);
  return number - 1;
}

void CrossingList::push_overlap_end(CrossingRecord record, bool opposite) {
  // The ends of one overlap must be pushed one after the other, the opening one first: they become
  // 1 and 2, or -1 and -2 when it runs opposite.
  ++overlap_ends_;
  record.overlap = opposite ? -overlap_ends_ : overlap_ends_;
  push_back(record);
}

void CrossingList::sort() {
  std::stable_sort(begin(), end(), [](const auto& a, const auto& b) { return a.arrival.w < b.arrival.w; });
}

void CrossingList::compact() {
  std::erase_if(records_, [](const CrossingRecord& record) { return !record.is_live(); });
}

void CrossingList::link_by_contour(const ElementRangeTable& ranges) {
  for (int first = 1; first <= size();) {
    // Only the last record of a run gets a link; the others must hold 0, which means the next
    // number. With records 1 to 3 on one contour and 4 to 5 on another, 3 links to 1 and 5 to 4.
    const ElementRange contour = ranges.range_of((*this)[first].arrival.element());
    int last = first;
    while (last < size() && contour.holds((*this)[last + 1].arrival.element())) ++last;
    (*this)[last].link = first;
    first = last + 1;
  }
}

void CrossingList::link_as_one() {
  if (!empty()) records_.back().link = 1;
}

int CrossingList::partner_of(int number) const {
  const CrossingRecord& record = (*this)[number];
  // An opening 1 wants 2 and a closing 2 wants 1; an opening -1 wants -2. Merged records are
  // passed over because a merged end shares its number with the end that replaced it.
  const int outwards = record.runs_opposite() ? -1 : 1;
  const int wanted = record.opens_overlap() ? record.overlap + outwards : record.overlap - outwards;
  return find_along_links(number, [&](int other) {
    return (*this)[other].state != RecordState::merged && (*this)[other].overlap == wanted;
  });
}

int CrossingList::next_in_run(int number, ElementRange contour) const {
  const auto is_in_run = [&](int other) {
    return other >= 1 && other <= size() && contour.holds((*this)[other].arrival.element());
  };
  if (is_in_run(number + 1)) return number + 1;
  while (is_in_run(number - 1)) --number;
  return number;
}

int CrossingList::first_arrival_from(double w, ElementRange contour) const {
  const auto found = std::partition_point(begin(), end(), [&](const auto& record) { return record.arrival.w < w; });
  // On elements 5 to 8, a search from 8.7 may stop at an arrival on element 9, which counts as
  // none.
  return found != end() && found->arrival.element() <= contour.last ? static_cast<int>(found - begin()) + 1 : 0;
}

int CrossingList::next_arrival(double w, ElementRange contour) const {
  // The margin steps over an arrival at the starting place itself. The second search, from the
  // start of the contour, can still find it after a full turn.
  int number = first_arrival_from(w + parameter_margin(), contour);
  if (number == 0) number = first_arrival_from(contour.first, contour);
  return number != 0 && (*this)[number].state != RecordState::dropped ? number : 0;
}

}  // namespace qor::offsets_booleans
