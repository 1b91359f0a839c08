// From the pieces of the passes to the path.
#pragma once

#include "contour_store/parallel_pass/path.hpp"
#include "contour_store/parallel_pass/piece_stacks.hpp"
#include "contour_store/store/contour_store.hpp"

namespace qor::contour_store {

/// The pieces in machining order, less those without length, and under zig-zag a link before every later pass.
ParallelPassPath assemble_path(ContourNumber domain, const PassStacks& stacks);

/// Pushes the start and the end of each piece of pass `k` as it is cut in `sense`. With `replunge`, pieces that are
/// closer than the re-plunge distance become one.
void push_pass_points(const PassStacks& stacks, int k, Sense sense, bool replunge, const PointStacks& points);

/// Against the direction of `piece`, and as long as it takes the tool to get clear. Fails with 4.
Vec2 replunge_vector(const Segment& piece);

}  // namespace qor::contour_store
