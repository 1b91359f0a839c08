// The passes that the walk is made of. Each function appends one, as a rule from where the current pass ends.
#pragma once

#include "pocketing/passes/pass_table.hpp"

namespace qor::pocketing {

/// The number of the last pass, or of the one before it when the last is a point pass.
int current_pass(PassTable& table);

/// To the departure point of the group's first contour.
void lay_border_point(PassTable& table, TrajectoryStack group);

/// Along the contour to one of its attachments. False when that is the last and leads into no group: the walk is over.
bool lay_attachment_pass(PassTable& table, int entry);

/// Round the contour: to its departure point, or all the way round when it is the innermost of its group.
void lay_embedding_pass(PassTable& table);

/// To the next contour of the group, or to the first of the group attached here. The link may start a little off the
/// end of the current pass, which then follows it.
void lay_transition(PassTable& table);

/// The way back along a reversible pass.
void lay_mirror(PassTable& table, int source);

/// From the last attachment of a contour to where the walk came onto it. A short one runs backwards and is not cut.
void lay_junction(PassTable& table);

/// A point pass with the way from the imposed start point, when the last pass ends on the contour that holds it.
void lay_next_pass_point(PassTable& table);

}  // namespace qor::pocketing
