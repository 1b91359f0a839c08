// Whatever an offset leaves is bounded by pieces of the parallels of the walls and of circles about their reflex
// corners. So it is enough to look along these probes for one point that is clear of every wall. Along a probe,
// clearance from a wall can only change where the probe crosses the lines and circles that bound the wall's reach; one
// sample between each two crossings decides.
#include "platform/loops/zone.hpp"

#include <algorithm>
#include <cmath>

namespace qor::inline platform {
namespace {

/// The clearance asked for lies this much beyond the depth, and the probes as much again, so that neither a wall's own
/// probe nor one in a slot of exactly twice the depth is decided by rounding.
constexpr double margin = 1e-7;

/// An element with a disc that holds it.
struct Wall {
  explicit Wall(const LoopElement& e) : element{e}, middle{e.at(0.5)}, half_length{e.length() / 2} {}

  LoopElement element;
  Point middle;
  double half_length;
};

/// The local parameters at which a probe crosses lines and circles.
class Crossings {
 public:
  explicit Crossings(const LoopElement& probe) : probe_{probe} {}

  void add_reach_of(const LoopElement& wall, double reach) {
    add_circle(wall.start(), reach);
    add_circle(wall.end(), reach);
    for (const double side : {reach, -reach}) {
      if (wall.is_arc()) {
        add_circle(wall.centre(), wall.radius() + side);
      } else {
        add_line(wall.start() + side * left_normal(wall.tangent_at(0)), wall.tangent_at(0));
      }
    }
  }

  /// In ascending order, from 0 to 1.
  const std::vector<double>& sorted() {
    std::ranges::sort(parameters_);
    return parameters_;
  }

 private:
  void add_line(Point through, Vec2 direction) {
    if (probe_.is_arc()) return add_chord_ends(through, direction, probe_.centre(), probe_.radius());
    const double slant = cross(probe_.end() - probe_.start(), direction);
    if (slant != 0) add(cross(through - probe_.start(), direction) / slant);
  }

  void add_circle(Point centre, double radius) {
    if (!probe_.is_arc()) return add_chord_ends(probe_.start(), probe_.tangent_at(0), centre, radius);
    const double apart = distance(centre, probe_.centre());
    if (apart == 0) return;
    const Vec2 towards = (centre - probe_.centre()) / apart;
    const double to_common_chord = (squared(apart) + squared(probe_.radius()) - squared(radius)) / (2 * apart);
    add_line(probe_.centre() + to_common_chord * towards, left_normal(towards));
  }

  void add_chord_ends(Point through, Vec2 direction, Point centre, double radius) {
    const Point foot = through + dot(centre - through, direction) * direction;
    const double half_chord_squared = squared(radius) - squared_distance(foot, centre);
    if (half_chord_squared < 0) return;
    for (const double sign : {1.0, -1.0})
      add(probe_.parameter_of(foot + sign * std::sqrt(half_chord_squared) * direction));
  }

  void add(double parameter) {
    if (parameter > 0 && parameter < 1) parameters_.push_back(parameter);
  }

  LoopElement probe_;
  std::vector<double> parameters_{0, 1};
};

/// The curves at distance `to_left` from a loop; a negative one lies to its right.
Loop probes_along(Loop loop, double to_left) {
  std::erase_if(loop, [](const LoopElement& element) { return element.length() == 0; });
  Loop probes;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const LoopElement& wall = loop[i];
    if (!wall.is_arc()) {
      const Vec2 shift = to_left * left_normal(wall.tangent_at(0));
      probes.push_back(LoopElement::segment(wall.start() + shift, wall.end() + shift));
    } else if (const double radius = wall.radius() - to_left * std::copysign(1.0, wall.sweep()); radius > 0) {
      probes.push_back(LoopElement::arc(wall.centre(), radius, wall.start_angle(), wall.start_angle() + wall.sweep()));
    }

    // A turn of nearly pi may be a spike whichever sign it has.
    constexpr double straight = 1e-9;
    constexpr double spike = 3;
    const double turn = angle_between(wall.tangent_at(1), loop[(i + 1) % loop.size()].tangent_at(0));
    if (turn * std::copysign(1.0, to_left) < -straight || std::abs(turn) > spike)
      probes.push_back(LoopElement::arc(wall.end(), std::abs(to_left), 0, two_pi));
  }
  return probes;
}

class ClearPointSearch {
 public:
  ClearPointSearch(const Zone& zone, double clearance) : zone_{zone}, clearance_{clearance} {
    add_walls(zone.boundary);
    for (const Loop& island : zone.islands) add_walls(island);
  }

  bool succeeds_along(const Loop& probes) const {
    return std::ranges::any_of(probes, [&](const LoopElement& probe) { return has_clear_point(probe); });
  }

 private:
  void add_walls(const Loop& loop) {
    for (const LoopElement& element : loop) walls_.emplace_back(element);
  }

  bool has_clear_point(const LoopElement& probe) const {
    Loop near = walls_within_reach(Wall{probe});
    Crossings crossings{probe};
    for (const LoopElement& wall : near) crossings.add_reach_of(wall, clearance_);

    const std::vector<double>& cuts = crossings.sorted();
    for (std::size_t k = 1; k < cuts.size(); ++k) {
      const Point sample = probe.at((cuts[k - 1] + cuts[k]) / 2);
      const auto too_close =
          std::ranges::find_if(near, [&](const LoopElement& wall) { return wall.distance_to(sample) <= clearance_; });
      if (too_close != near.end()) {
        std::iter_swap(near.begin(), too_close);  // It is likely to rule out the next sample too.
      } else if (lies_in_zone(sample)) {
        return true;
      }
    }
    return false;
  }

  Loop walls_within_reach(const Wall& probe) const {
    Loop near;
    for (const Wall& wall : walls_)
      if (squared_distance(wall.middle, probe.middle) <= squared(wall.half_length + probe.half_length + clearance_))
        near.push_back(wall.element);
    return near;
  }

  bool lies_in_zone(Point point) const {
    return encloses(zone_.boundary, point) &&
           std::ranges::none_of(zone_.islands, [&](const Loop& island) { return encloses(island, point); });
  }

  const Zone& zone_;
  double clearance_;
  std::vector<Wall> walls_;
};

}  // namespace

bool survives_inward_offset(const Zone& zone, double depth) {
  const double clearance = std::max(depth, 0.0) + margin;
  const ClearPointSearch search{zone, clearance};
  const auto into = [&](const Loop& loop) { return std::copysign(clearance + margin, signed_area(loop)); };
  return search.succeeds_along(probes_along(zone.boundary, into(zone.boundary))) ||
         std::ranges::any_of(zone.islands, [&](const Loop& island) {
           return search.succeeds_along(probes_along(island, -into(island)));
         });
}

}  // namespace qor::inline platform
