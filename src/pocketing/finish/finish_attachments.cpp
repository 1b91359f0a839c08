/*
 * Works out and stores the places where a finish contour is entered, or joined to another one.
 * Each place becomes a span around the foot of a point, and is kept in a stack that hangs on the
 * contour itself. The attaching functions have to run before a lookup, which finds a span by the
 * contour at its other end.
 */
#include "pocketing/finish/finish_attachments.hpp"

#include "kernel/sides/side_editing.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "offsets_booleans/contour_sets/distances.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

namespace {

/// The share of a contour that stands for half an overlap which is longer than the contour itself.
constexpr double short_contour_share = 0.1;

FinishAttachmentStack attachments_of(Trajectory contour) {
  return FinishAttachmentStack{contour.attachments().handle()};
}

/// The point that lies a share of the closed contour's length ahead of `w`.
Point point_ahead(SideView contour, double w, double share) {
  return offsets_booleans::measure_portion(contour, w, w, share).point;
}

void attach(Trajectory contour, Trajectory other, Point p) {
  // The stack is made at the first attachment and shared by the later ones.
  if (!contour.attachments()) contour.set_attachments(new_run_stack<FinishAttachmentStack>());
  const OverlapSpan span = overlap_about(contour, p, finish_sense(), options()[RealOption::finish_overlap]);
  attachments_of(contour).push({contour, other, span});
}

}  // namespace

Rotation finish_sense() {
  const Rotation asked = options().rotation();
  return options().progression() == Progression::inward ? opposite(asked) : asked;
}

OverlapSpan overlap_about(Trajectory contour, Point p, Rotation sense, double overlap) {
  const TrailEntry trail{"NRHSIKD;"};
  const PointRecord foot = foot_on(contour, p);
  if (overlap <= tol(TOL_POINT)) return {foot, foot};

  const SideView elements = contour.elements();
  const double whole = length(elements);
  // Half the overlap goes to each side: 10 on a contour of 200 gives 0.025, or 5 each way. A
  // contour of length zero takes the other branch, so this never divides by zero.
  const double share = overlap > whole ? short_contour_share : overlap / 2 / whole;
  const PointRecord ahead = foot_on(contour, point_ahead(elements, foot.w, share));
  // Reversal turns W into end_w + 1 - W: with an end_w of 5, 2 becomes 4. The foot is then taken
  // on the unreversed contour, so both ends carry its own W.
  const PointRecord behind = foot_on(contour, point_ahead(reversed(elements), elements.end_w() + 1 - foot.w, share));
  return sense == Rotation::counter_clockwise ? OverlapSpan{behind, ahead} : OverlapSpan{ahead, behind};
}

void attach_entry(Trajectory contour, Point p) {
  const TrailEntry trail{"NRHSIEP;"};
  attach(contour, {}, p);
}

void attach_pair(Trajectory first, Point on_first, Trajectory second, Point on_second) {
  const TrailEntry trail{"NRHSIET;"};
  // Both directions are recorded, so that the way out and the way back can each look up the other
  // contour.
  attach(first, second, on_first);
  attach(second, first, on_second);
}

OverlapSpan attachment_to(Trajectory contour, Trajectory other) {
  const TrailEntry trail{"NRHSIRA;"};
  const FinishAttachmentStack attachments = attachments_of(contour);
  if (!attachments) fail(Error::bad_argument);
  require_records(attachments, wide_record);
  for (const AttachmentGroup& attachment : attachments.items()) {
    // An empty `other` finds the entry; among duplicates the earliest wins.
    if (attachment.contour == contour && attachment.other == other) return attachment.span;
  }
  fail(Error::bad_argument);
}

int finish_attachment_count(Trajectory contour) { return attachments_of(contour).size(); }

}  // namespace qor::pocketing
