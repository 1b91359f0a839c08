#include "pocketing/finish/finish_cuts.hpp"

#include "kernel/sides/w_parameter.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/finish/finish_attachments.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {

namespace {

/// A closed contour, walked in one sense.
struct Circuit {
  Trajectory contour;
  Sense sense;

  double whole_length() const { return length(contour.elements()); }

  /// From 0 up to the whole length.
  double way(const PointRecord& from, const PointRecord& to) const {
    const double ahead = length_to(to.w) - length_to(from.w);
    const double walked = sense == Sense::forwards ? ahead : -ahead;
    return walked < 0 ? walked + whole_length() : walked;
  }

  /// From a position to itself, it is a full turn.
  Trajectory cut(const PointRecord& from, const PointRecord& to) const {
    const Trajectory portion = copy_portion(contour, from.w, to.w, sense);
    portion.set_flags(FLAG_PLAIN);
    return portion;
  }

  double length_to(double w) const { return length_between(contour.elements(), {}, position_at(contour.size(), w)); }
};

/// The overlap, the rest of the contour, and the overlap again.
std::vector<Trajectory> cuts_all_round(const Circuit& circuit, const PointRecord& from, const PointRecord& to) {
  const Trajectory overlap = circuit.cut(from, to);
  if (std::abs(from.w - to.w) <= w_epsilon) return {overlap};
  return {overlap, circuit.cut(to, from), overlap};
}

/// How long the cut between two attachments has to be, for it and the cut back to cover the contour. Both measure the
/// same way between them, so that only one takes the full turn where the attachments coincide.
double length_to_cover(const Circuit& circuit, const OverlapSpan& entry, const OverlapSpan& exit, bool is_way_back) {
  const double between = is_way_back ? circuit.whole_length() - circuit.way(exit.before, entry.before)
                                     : circuit.way(entry.before, exit.before);
  return between + circuit.way(exit.before, exit.after);
}

/// Where the attachments are closer than the overlap, the long way from one to the other is more than a full turn.
std::vector<Trajectory> cuts_between(const Circuit& circuit, const PointRecord& from, const PointRecord& to,
                                     double wanted_length) {
  if (distance(from.point, to.point) <= tol(TOL_POINT)) return {circuit.cut(from, from)};
  const Trajectory direct = circuit.cut(from, to);
  const bool is_a_turn_short = wanted_length - length(direct.elements()) > circuit.whole_length() / 2;
  if (is_a_turn_short) return {circuit.cut(from, from), direct};
  return {direct};
}

}  // namespace

void cut_between_attachments(Rotation sense, Trajectory contour, Trajectory previous, Trajectory next,
                             ResultStack results) {
  const TrailEntry trail{"NRHSISU;"};
  const TrajectoryKind kind = cut_kind(contour);
  const OverlapSpan entry = attachment_to(contour, previous);
  const OverlapSpan exit = attachment_to(contour, next);
  const Circuit circuit{contour, sense == Rotation::counter_clockwise ? Sense::forwards : Sense::backwards};

  const bool is_way_back = previous.number() < next.number();  // any rule would do that tells the two ways apart
  const std::vector<Trajectory> cuts =
      finish_attachment_count(contour) == 1
          ? cuts_all_round(circuit, entry.before, exit.after)
          : cuts_between(circuit, entry.before, exit.after, length_to_cover(circuit, entry, exit, is_way_back));
  for (const Trajectory cut : cuts) results.push({cut, kind});
}

}  // namespace qor::pocketing
