/*
 * Stores on a contour the list of branches into enclosed groups, and later puts it in the order in
 * which the tool meets them. The stack holds a header record, then entries of `entry_records`
 * records each, and after ordering one trailer. Entries are pushed first, `order_attachments` then
 * rewrites the stack once, and only after that can `set_followed` record progress.
 */
#include "pocketing/ordering/attachments.hpp"

#include <algorithm>

#include "kernel/sides/w_parameter.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

namespace {

/// The header holds an `Answer` to whether the entries are ordered, and the trailer the count of those followed.
struct Marker {
  int32_t value = 0;
  int32_t spare = 0;
};

constexpr int header_record = 1;
constexpr int entry_records = sizeof(AttachmentEntry) / wide_record;

RecordStack<Marker> markers_of(RawStack stack) { return RecordStack<Marker>{stack.handle()}; }

int32_t marker_at(RawStack stack, int record) {
  const Marker marker = markers_of(stack)[record];
  // A filled spare field shows that the record is not a marker, for instance a part of an entry.
  if (marker.spare != 0) fail(Error::bad_argument);
  return marker.value;
}

// Starting from w = 3 with entries at 1, 3 and 5, forwards gives 5, 1, 3 and backwards gives 1, 5,
// 3. The entry at the start itself falls behind the partition and so comes last.
void sort_as_met(std::vector<AttachmentEntry>& entries, double from_w, Rotation sense) {
  const bool forwards = sense == Rotation::counter_clockwise;
  std::ranges::stable_sort(entries, {}, [](const AttachmentEntry& entry) { return entry.at.w; });
  if (!forwards) std::ranges::reverse(entries);
  std::stable_partition(entries.begin(), entries.end(), [&](const AttachmentEntry& entry) {
    return forwards ? entry.at.w >= from_w + w_epsilon : entry.at.w <= from_w - w_epsilon;
  });
}

}  // namespace

AttachmentStack AttachmentStack::ensure_on(Trajectory contour) {
  if (!contour.attachments()) {
    const auto fresh = new_run_stack<RecordStack<Marker>>();
    // The header goes in before the contour gets the handle, so that `counts` finds a marker even
    // without entries.
    fresh.push({answer_code(false)});
    contour.set_attachments(fresh);
  }
  return of(contour);
}

bool AttachmentStack::is_ordered() const { return checked(Answer{marker_at(*this, header_record)}) == Answer::yes; }

AttachmentCounts AttachmentStack::counts() const {
  const int last = record_count();
  // Were an entry 4 records long, three of them would make 13 records unordered, (13 - 1) / 4 = 3,
  // and 14 ordered, (14 - 2) / 4 = 3.
  if (!is_ordered()) return {0, (last - 1) / entry_records};
  const AttachmentCounts counts{marker_at(*this, last), (last - 2) / entry_records};
  if (counts.followed > counts.total) fail(Error::bad_argument);
  return counts;
}

AttachmentEntry AttachmentStack::operator[](int number) const {
  AttachmentEntry entry;
  read_bytes(header_record + 1 + (int64_t{number} - 1) * entry_records, &entry, sizeof entry);
  return entry;
}

void AttachmentStack::set_followed(int followed) const { markers_of(*this).replace(record_count(), {followed}); }

AttachmentCounts attachment_counts(Trajectory contour) {
  const AttachmentStack attachments = AttachmentStack::of(contour);
  return attachments ? attachments.counts() : AttachmentCounts{};
}

void order_attachments(const PointRecord& position, double reach, AttachmentStack attachments) {
  const TrailEntry trail{"NRHSTRA;"};
  require_records(attachments, wide_record);
  if (Answer{marker_at(attachments, header_record)} != Answer::no) return;

  // All entries are copied out first, because `refill` replaces what the stack holds.
  std::vector<AttachmentEntry> entries;
  for (int k = 1, total = attachments.counts().total; k <= total; ++k) entries.push_back(attachments[k]);
  sort_as_met(entries, position.w, checked(machining_sense()));
  if (!entries.empty() && squared_distance(position.point, entries.front().at.point) <= squared(reach)) {
    std::rotate(entries.begin(), entries.begin() + 1, entries.end());
  }

  refill(markers_of(attachments), {Marker{answer_code(true)}});
  for (const AttachmentEntry& entry : entries) attachments.push(entry);
  markers_of(attachments).push({});
}

}  // namespace qor::pocketing
