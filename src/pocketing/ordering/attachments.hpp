// The places on a contour where the passes branch off into the groups that it encloses.
#pragma once

#include "pocketing/foci/ray.hpp"

namespace qor::pocketing {

struct AttachmentEntry {
  TrajectoryStack branch;  ///< the members of the enclosed group; handle 0 for a point at which the passes arrive
  RayPriority priority = RayPriority::none;
  PointRecord at;
};

struct AttachmentCounts {
  int followed = 0;  ///< the number of the entry that the passes have reached
  int total = 0;
};

/// A header, the entries, and once they are ordered a trailer that counts those followed. Whatever reads the header or
/// the trailer fails with 256 when it is malformed.
class AttachmentStack : public RawStack {
 public:
  AttachmentStack() = default;
  explicit AttachmentStack(int32_t handle) : RawStack{handle} {}

  /// Those of a contour; handle 0 when it has none.
  static AttachmentStack of(Trajectory contour) { return AttachmentStack{contour.attachments().handle()}; }
  /// The same, made on first need.
  static AttachmentStack ensure_on(Trajectory contour);

  bool is_ordered() const;
  AttachmentCounts counts() const;
  /// Entries are numbered from 1.
  AttachmentEntry operator[](int number) const;

  /// Only before the entries are ordered.
  void push(const AttachmentEntry& entry) const { push_bytes(&entry, sizeof entry); }
  /// Only after.
  void set_followed(int followed) const;
};

/// Both 0 for a contour without attachments.
AttachmentCounts attachment_counts(Trajectory contour);

/// Sorts the entries as the tool meets them from `position` on, in the sense of machining; when the first lies within
/// `reach` of that position, it goes last. Entries that are ordered already stay as they are.
void order_attachments(const PointRecord& position, double reach, AttachmentStack attachments);

}  // namespace qor::pocketing
