/*
 * Steps through the attachments of the contour on which the current pass ends, one per call. On
 * the first visit the arrival point may be added as an attachment of its own, then the attachments
 * are put in order, and a counter stored with them tells how many have been followed. That counter
 * carries the state from one call to the next.
 */
#include "pocketing/passes/attachment_visits.hpp"

#include "kernel/sides/w_parameter.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/passes/laying.hpp"

namespace qor::pocketing {
namespace {

/// Whether `place` lies at or behind `arrival` in the sense of machining. The two are close together, so that the
/// shorter way round between them tells, across the seam too.
bool lies_behind(const PointRecord& place, const PointRecord& arrival, Trajectory contour, Rotation sense) {
  const auto turn = static_cast<double>(contour.size());
  double lead = arrival.w - place.w;
  // On a contour of size 8, an arrival at 0.2 and a place at 7.9 differ by -7.7, which becomes
  // 0.3. The place is therefore behind when machining counter-clockwise.
  if (lead > turn / 2) lead -= turn;
  if (lead <= -turn / 2) lead += turn;
  return sense == Rotation::counter_clockwise ? lead > -w_epsilon : lead < w_epsilon;
}

}  // namespace

AttachmentVisit visit_next_attachment(PassTable& table) {
  const TrailEntry trail{"NRHSPNA;"};
  const Pass& current = table[current_pass(table)];
  const double reach = options()[RealOption::tool_diameter];
  const AttachmentStack attachments = AttachmentStack::of(current.end_contour);
  if (!attachments) fail(Error::bad_argument);
  // The arrival has to be attached before the ordering, since `attach_arrival` refuses a list that
  // is already ordered.
  attach_arrival(current.start_group(), current.end_contour, current.end, reach, attachments);
  order_attachments(current.end, reach, attachments);

  const auto [followed, total] = attachments.counts();
  if (total == 0 || followed > total) fail(Error::bad_argument);
  // With one of three followed this gives entry 2 and true. With all three followed it gives entry
  // 3 again and false.
  const AttachmentVisit visit{std::min(followed + 1, total), followed < total};
  attachments.set_followed(visit.entry);
  return visit;
}

bool attach_arrival(TrajectoryStack start_group, Trajectory contour, const PointRecord& arrival, double reach,
                    AttachmentStack attachments) {
  const TrailEntry trail{"NRHSPAI;"};
  const Rotation sense = machining_sense();
  if (start_group) return false;
  const auto [followed, total] = attachment_counts(contour);
  if (total == 0) fail(Error::bad_argument);
  // Once an attachment has been followed, the arrival is no longer added, so later visits leave
  // here before the check for an ordered list.
  if (followed != 0) return false;
  if (attachments.is_ordered()) fail(Error::bad_argument);

  for (int entry = 1; entry <= total; ++entry) {
    const PointRecord place = attachments[entry].at;
    const bool is_near = squared_distance(arrival.point, place.point) <= squared(reach);
    // A place within reach and not ahead of the arrival already serves for it. One that is near
    // but ahead does not.
    if (is_near && lies_behind(place, arrival, contour, sense)) return false;
  }
  attachments.push({.at = arrival});
  return true;
}

}  // namespace qor::pocketing
