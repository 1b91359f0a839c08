// Where the side finish of the method of passes comes onto a finish contour and leaves it.
#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// The stretch about a point that is cut twice. In the sense of machining the tool arrives at `before`, and leaves at
/// `after`.
struct OverlapSpan {
  PointRecord before;
  PointRecord after;
};

struct AttachmentGroup {
  Trajectory contour;
  Trajectory other;  ///< none for the entry from the start point
  OverlapSpan span;
};

using FinishAttachmentStack = RecordStack<AttachmentGroup, wide_record>;

/// The sense in which finish contours are walked: counter-clockwise stands for that of increasing W.
Rotation finish_sense();

/// About the foot of `p`. An overlap longer than the contour gives way to a fifth of its length.
OverlapSpan overlap_about(Trajectory contour, Point p, Rotation sense, double overlap);

/// Records that the contour is entered at the foot of `p`.
void attach_entry(Trajectory contour, Point p);
/// Attaches two contours to each other, at the foot of a point on each.
void attach_pair(Trajectory first, Point on_first, Trajectory second, Point on_second);

/// Fails with 256 when there is no such attachment.
OverlapSpan attachment_to(Trajectory contour, Trajectory other);
int finish_attachment_count(Trajectory contour);

}  // namespace qor::pocketing
