#pragma once

#include <vector>

#include "offsets_booleans/boolean/crossing_record.hpp"
#include "offsets_booleans/boolean/operands.hpp"

namespace qor::offsets_booleans {

/// The crossing records of one boolean, numbered from 1; 0 stands for no record. Once sorted, the records of a contour
/// form a run, which the links close into a cycle.
class CrossingList {
 public:
  int size() const { return static_cast<int>(records_.size()); }
  bool empty() const { return records_.empty(); }
  /// A number that names no record fails as undecided.
  CrossingRecord& operator[](int number) { return records_[index_of(number)]; }
  const CrossingRecord& operator[](int number) const { return records_[index_of(number)]; }
  auto begin() { return records_.begin(); }
  auto end() { return records_.end(); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

  void push_back(const CrossingRecord& record) { records_.push_back(record); }
  void push_front(const CrossingRecord& record) { records_.insert(records_.begin(), record); }
  /// Appends an end of an overlap under the next overlap number.
  void push_overlap_end(CrossingRecord record, bool opposite);

  /// By place of arrival; equal ones keep their order.
  void sort();
  /// Keeps the live records. The links are not brought up to date.
  void compact();
  /// Closes the run of each contour into a cycle, or the whole list into one.
  void link_by_contour(const ElementRangeTable& ranges);
  void link_as_one();

  /// The first record after `start`, once round its cycle, for which `accept(number)` holds. Stale links end the
  /// search.
  template <class Accept>
  int find_along_links(int start, Accept&& accept) const {
    int number = start;
    for (int steps = 0; steps < size(); ++steps) {
      number = (*this)[number].link != 0 ? (*this)[number].link : number + 1;
      if (number == start || number > size()) break;
      if (accept(number)) return number;
    }
    return 0;
  }

  /// The record at the other end of an overlap.
  int partner_of(int number) const;
  /// The record that follows in the list among those that arrive on `contour`, the first after the last.
  int next_in_run(int number, ElementRange contour) const;
  /// The next arrival beyond `w` round `contour`; 0 when there is none or it is used up.
  int next_arrival(double w, ElementRange contour) const;

 private:
  int index_of(int number) const;
  int first_arrival_from(double w, ElementRange contour) const;

  std::vector<CrossingRecord> records_;
  int overlap_ends_ = 0;
};

}  // namespace qor::offsets_booleans
