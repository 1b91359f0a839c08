/*
 * Generates the passes one by one as offsets of the base line and cuts each to the domain.
 * PassLines first finds the side on which the domain lies, then supplies lines in cutting order,
 * and build_passes trims or clips each one and records the result on the stacks. The lines must be
 * asked for in sequence, because the current offset moves on from one call to the next.
 */
#include "contour_store/parallel_pass/pass_building.hpp"

#include "contour_store/parallel_pass/pass_clipping.hpp"
#include "contour_store/parallel_pass/pass_trimming.hpp"
#include "contour_store/parameters/settings.hpp"
#include "contour_store/store/extension.hpp"
#include "platform/scope_exit.hpp"

namespace qor::contour_store {
namespace {

bool meets_domain(ContourNumber line, ContourNumber domain) {
  if (!read_contour(line).is_open()) return relation_between(domain, line) == Relation::meeting;
  // A bounded line could miss a domain that its extension would reach, so the test uses a
  // temporary extension, which is erased again to leave the store as it was.
  const ContourNumber unbounded = store_extension(line);
  const Relation relation = relation_between(domain, unbounded);
  stored_contours().erase(unbounded);
  return relation == Relation::meeting;
}

/// The offsets of the base line, on the side where the domain lies, in the order in which they are cut.
class PassLines {
 public:
  PassLines(OperationClass operation, ContourNumber domain, const PassLayout& layout)
      : operation_{operation},
        layout_{layout},
        corners_{operation == OperationClass::parallel_passes ? CornerFlag::arcs : settings::pass_corners()} {
    place_neighbour("OFFSET   = ", layout.spacing.distance);
    // The positive side is tried first. A neighbour that misses the domain is erased, and its
    // mirror image on the other side replaces it.
    if (!meets_domain(neighbour_, domain)) {
      stored_contours().erase(neighbour_);
      place_neighbour("OFFSET INV = ", -layout.spacing.distance);
    }
    if (operation == OperationClass::towards_base_line) {
      // Cutting starts at the line farthest from the base. With 5 passes 2 apart the offset goes
      // from 2 to 8.
      offset_ *= layout.spacing.count - 1.0;
      trace_real("OFFSET   = ", offset_);
    }
  }

  /// To be asked for each pass in turn, from 1.
  ContourNumber line_of_pass(int k) {
    // The sign of the offset tells the side of the domain and the magnitude is added to it. With 5
    // passes 2 apart, from_base_line uses offsets 0, 2, 4, 6, 8 and towards_base_line uses 8, 6,
    // 4, 2, 0; there the first pass moves by 0, as the constructor has already set the offset.
    const double outwards = offset_ > 0 ? layout_.spacing.distance : -layout_.spacing.distance;
    switch (operation_) {
      case OperationClass::parallel_passes:
      case OperationClass::from_base_line: return line_at(k - 1, outwards);
      case OperationClass::towards_base_line: return line_at(layout_.spacing.count - k, k == 1 ? 0 : -outwards);
    }
    return next_line(outwards);
  }

 private:
  void place_neighbour(std::string_view label, double offset) {
    offset_ = offset;
    trace_real(label, offset_);
    neighbour_ = first_of(offset_pieces(layout_.base_line, offset_, corners_), step_error::bad_contour);
  }

  /// The two lines nearest to the base line exist already.
  ContourNumber line_at(int steps_from_base, double move) {
    if (steps_from_base == 0) return layout_.base_line;
    return steps_from_base == 1 ? neighbour_ : next_line(move);
  }

  ContourNumber next_line(double move) {
    offset_ += move;
    trace_real("OFFSET  = ", offset_);
    // Offsetting the base line itself by the running total, not the previous pass, keeps errors in
    // the offset contours from building up.
    const ContourNumber line = first_of(offset_pieces(layout_.base_line, offset_, corners_));
    trace_integer("NUMCON  = ", line);
    return line;
  }

  OperationClass operation_;
  PassLayout layout_;
  CornerFlag corners_;
  double offset_ = 0;
  ContourNumber neighbour_ = 0;
};

void trace_request(OperationClass operation, ContourNumber domain, const PassLayout& layout) {
  trace_code("MACH OPER CLASS = ", operation);
  trace_integer("NUMDOM    = ", domain);
  trace_integer("NUM_BASE  = ", layout.base_line);
  trace_real("DIST PASS = ", layout.spacing.distance);
  trace_integer("NB PASS   = ", layout.spacing.count);
}

}  // namespace

PassStacks build_passes(OperationClass operation, ContourNumber domain, const PassLayout& layout) {
  const TracedRoutine traced{"NUTM112"};
  trace_request(operation, domain, layout);
  if (read_contour(domain).is_open()) fail(step_error::bad_contour);
  const Contour outline{read_contour(domain)};  // a copy, since the store grows with every pass

  PassStacks stacks;
  // Armed before the stacks are created, so that a failure at any later step destroys them.
  // Dismissing it at the end passes ownership to the caller.
  ScopeExit undo{[&] { stacks.destroy(); }};
  stacks.create();
  PassLines lines{operation, domain, layout};
  int32_t piece_count = 0;
  for (int k = 1; k <= layout.spacing.count; ++k) {
    const ContourNumber line = lines.line_of_pass(k);
    if (operation == OperationClass::parallel_passes) {
      // The first and last passes may only touch the contour, so they are trimmed by contacts
      // instead of crossings.
      const PassPlace place = k == 1 || k == layout.spacing.count ? PassPlace::outermost : PassPlace::inner;
      piece_count += trim_pass(outline, line, place, stacks.pieces);
      // A running total is stored, not the count of this pass. Passes with 1, 3 and 1 pieces give
      // 1, 4, 5, so the second owns pieces 2 to 4.
      on_stack([&] { stacks.passes.push(piece_count); });
    } else {
      const ClippedPass pass = clip_pass(outline, line);
      // Here the stack holds contour numbers instead of totals, with exactly one pair of ends for
      // each pass.
      on_stack([&] { stacks.passes.push(pass.number); });
      stacks.pieces.push(pass.ends);
    }
  }

  trace_integer_stack("CONSTK =", stacks.passes);
  stacks.pieces.starts.trace("XEXDEB =", "YEXDEB =");
  stacks.pieces.ends.trace("XEXFIN =", "YEXFIN =");
  undo.dismiss();
  return stacks;
}

}  // namespace qor::contour_store
