// The places where one stored contour passes close to another.
#include <optional>

#include "contour_table/operations/comparisons.hpp"
#include "contour_table/operations/flagged_runs.hpp"
#include "contour_table/operations/probes.hpp"
#include "kernel/sides/portions.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

/// A foot this many steps from its sample lies on another stretch of the contour.
constexpr double steps_to_another_stretch = 10;
/// How far from B towards the sample a point is moved to find the sample's own stretch again.
constexpr double nudge_towards_sample = 0.01;

// Serves one search. It holds views of both contours, and also the key of A because the projection
// back on A takes a key.
class PassageFinder {
 public:
  PassageFinder(ContourKey a, ContourKey b, const PassageSearch& search)
      : key_{a}, a_{stored(a)}, flags_{element_attributes(a)}, b_{stored(b)}, search_{search} {}

  // Drops the sample to B and then looks back from that foot to A. The sample itself is reported
  // unless the point found on A is preferred by the flags.
  std::optional<Passage> passage_at(double w) const {
    const Point sample = point_at(a_, w);
    const ContourFoot on_b = foot_on(b_, sample, Ties::first_inside);
    if (!(on_b.distance <= search_.reach + search_.margin)) return std::nullopt;
    const auto facing = point_facing(on_b, sample, element_at(w));
    // The facing point wins when its own element is flagged off or the sample's element is flagged
    // on. Elements count from 1 and flags from 0.
    if (facing && (flags_[element_at(facing->w) - 1] == FLAG_OFF || flags_[element_at(w) - 1] == FLAG_ON)) {
      return Passage{PassageKind::sampled, facing->point, facing->w, on_b.point, on_b.w};
    }
    return Passage{PassageKind::sampled, sample, w, on_b.point, on_b.w};
  }

 private:
  /// The point of A, near the sample, that faces the sample's foot on B.
  std::optional<ContourFoot> point_facing(const ContourFoot& on_b, Point sample, int samples_element) const {
    // With a foot 0.5 away and a reach of 2, the way back to A must be shorter than 2.5.
    const double limit = on_b.distance + search_.reach;
    const auto back = foot_on_a(on_b.point);
    if (!back || !(back->distance < limit)) return std::nullopt;
    // With a step of 3, a foot up to 30 from the sample still counts as the same stretch. Farther
    // away it must at least lie on the sample's element.
    if (distance(back->point, sample) <= steps_to_another_stretch * search_.step) return back;
    if (element_at(back->w) == samples_element) return back;

    // The projection landed on another stretch, so it is tried again from a point one hundredth of
    // the way to the sample. This time the distance to the sample itself must keep within the
    // limit.
    const auto nudged = foot_on_a(on_b.point + nudge_towards_sample * (sample - on_b.point));
    return nudged && distance(nudged->point, sample) < limit ? nudged : std::nullopt;
  }

  // The result stays empty when the projection does not complete, so one bad foot need not end the
  // search.
  std::optional<ContourFoot> foot_on_a(Point p) const {
    std::optional<ContourFoot> foot;
    attempt([&] { foot = project_on(key_, p); });
    return foot;
  }

  int element_at(double w) const {
    if (!(w >= 1 && w <= a_.end_w())) fail(Error::bad_argument);
    return walking_position(a_.size(), w, Sense::forwards).value().element;
  }

  ContourKey key_;
  SideView a_;
  std::span<const int32_t> flags_;
  SideView b_;
  PassageSearch search_;
};

// The pair comes as points, so each is projected on its own contour to get its w.
Passage closest_passage(ContourKey a, ContourKey b) {
  const ClosestPair pair = closest_pair(a, b);
  return {PassageKind::closest_pair, pair.on_a, project_on(a, pair.on_a).w, pair.on_b, project_on(b, pair.on_b).w};
}

}  // namespace

ClosePassages close_passages(ContourKey a, ContourKey b, const PassageSearch& search) {
  const TrailEntry trail{"NRTAD2D;"};
  if (a == b || !(search.reach > 0 && search.step > search.reach)) fail(Error::bad_argument);
  const PassageFinder finder{a, b, search};
  std::vector<double> samples = sample_by_length(stored(a), search.step);
  ClosePassages found{.sample_count = static_cast<int>(samples.size())};
  // Added after the count was taken: four samples give five tries and a `sample_count` of 4.
  if (!samples.empty()) samples.push_back(samples.front());

  for (const double w : samples) {
    if (const auto passage = finder.passage_at(w)) found.passages.push_back(*passage);
  }
  // The reach serves as a comparison tolerance here alone, so one that is too small is refused
  // only when no sample was close.
  if (found.passages.empty()) {
    check_comparison_tolerance(search.reach);
    found.passages.push_back(closest_passage(a, b));
  }
  return found;
}

}  // namespace qor::contour_table
