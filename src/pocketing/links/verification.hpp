#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// Pushes the link on `results` as `kind`, which is a cut, a return or a link (else 228); as a retract when it leads
/// nowhere, and as a return when it joins a finish contour. One that runs into the boundary or an island gives way to a
/// retract and an approach when contours are ordered, and to a bypass otherwise.
void verify_link(TrajectoryKind kind, const Link& link, ResultStack results);

/// Fails with 228 for a kind that a link cannot be verified as.
void check_link_kind(TrajectoryKind kind);

}  // namespace qor::pocketing
