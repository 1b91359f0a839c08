// Cutting a pass into the pieces that lie in the domain.
#pragma once

#include "contour_store/parallel_pass/piece_stacks.hpp"
#include "contour_store/store/contour_store.hpp"
#include "kernel/sides/side_intersection.hpp"

namespace qor::contour_store {

/// An inner pass crosses the domain's contour. The first and the last only touch it, or run along it.
enum class PassPlace { inner, outermost };

/// Pushes the pieces in their order along the pass, and gives their count. A single contact of an outermost pass is a
/// piece without length. Fails with 10, 35 or 36.
int trim_pass(SideView domain, ContourNumber pass, PassPlace place, const PieceEnds& pieces);

/// Whether the two sides turn differently at a contact, as they do where an outermost pass joins or leaves the domain.
bool bounds_a_piece(SideView domain, SideView pass, const IntersectionRecord& contact);

}  // namespace qor::contour_store
