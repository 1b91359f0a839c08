#include "kernel/sides/side_intersection.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "kernel/elements/intersection.hpp"
#include "kernel/sides/box_index.hpp"
#include "kernel/sides/w_parameter.hpp"

namespace qor::inline kernel {
namespace {

constexpr double t_margin = 1e-11;

bool coincide(const IntersectionRecord& a, const IntersectionRecord& b) {
  return squared_distance(a.point, b.point) < tol(TOL_POINT_SQ);
}

bool is_on_element(double t) { return -t_margin < t && t < 1 + t_margin; }

/// A hit just beyond an end of the element is taken for that end.
double drawn_in(double t, Point p, const Element& element) {
  if (t <= -t_margin && squared_distance(p, start_point(element)) < tol(TOL_POINT_SQ)) return 0;
  if (t >= 1 + t_margin && squared_distance(p, end_point(element)) < tol(TOL_POINT_SQ)) return 1;
  return t;
}

/// Turns the hits of pairs of elements into records.
class Recorder {
 public:
  Recorder(SideIntersections& found, Filtering filtering) : found_{found}, filters_{filtering == Filtering::on} {
    if (found.records.empty()) found.points = found.overlaps = 0;
    for (const IntersectionRecord& record : found.records) note_reach(record);
  }

  /// Two arcs of one circle may share two stretches, which one intersection cannot hold: one of them is parted.
  void add_pair(int i, const Element& first, int j, const Element& second) {
    const auto meet = [](const Element& a, const Element& b) { return intersect(a, b); };
    if (!first.is_arc() || !second.is_arc() || !parting_of_shared_stretches(first.arc(), second.arc()))
      return add_meeting(i, first, j, second, meet(first, second));
    std::array<ElementIntersection, 2> meetings{};
    int count = 0;
    for_each_meeting(first, second, meet, [&](const ElementIntersection& hits) { meetings[count++] = hits; });
    // Where the arcs only touch at both meetings, the whole arcs say as much, at the points that they have always
    // given.
    if (count == 2 && !meetings[0].is_overlap() && !meetings[1].is_overlap()) {
      meetings[0] = meet(first, second);
      count = 1;
    }
    for (const ElementIntersection& hits : std::span{meetings}.first(count)) add_meeting(i, first, j, second, hits);
  }

 private:
  void add_meeting(int i, const Element& first, int j, const Element& second, const ElementIntersection& hits) {
    std::array<std::size_t, 2> places{};
    int accepted = 0;
    for (const IntersectionPoint& hit : hits) {
      const double t1 = filters_ ? drawn_in(hit.t1, hit.point, first) : hit.t1;
      const double t2 = filters_ ? drawn_in(hit.t2, hit.point, second) : hit.t2;
      if (!filters_ || hits.is_overlap() || (is_on_element(t1) && is_on_element(t2)))
        places[accepted++] = place_of({hit.point, i + t1, j + t2});
    }
    if (hits.is_overlap()) {
      // Where overlaps form a chain, the start of one overwrites the end of the one before.
      const int number = ++found_.overlaps;
      found_.records[places[1]].flag = -number;
      found_.records[places[0]].flag = number;
    } else {
      found_.points += accepted;
    }
  }

  /// Appends the record, unless an earlier one stands for it.
  std::size_t place_of(const IntersectionRecord& record) {
    std::vector<IntersectionRecord>& records = found_.records;
    if (filters_) {
      const double margin = tol(TOL_POINT);
      const auto out_of_reach = std::ranges::lower_bound(reach_, record.w1 - 2 * margin) - reach_.begin();
      const auto twin = std::find_if(records.begin() + out_of_reach, records.end(), [&](const IntersectionRecord& r) {
        return coincide(r, record) && std::abs(r.w1 - record.w1) < margin && std::abs(r.w2 - record.w2) < margin;
      });
      if (twin != records.end()) return twin - records.begin();
    }
    records.push_back(record);
    note_reach(record);
    return records.size() - 1;
  }

  void note_reach(const IntersectionRecord& record) {
    reach_.push_back(std::max(reach_.empty() ? 0 : reach_.back(), record.w1));
  }

  SideIntersections& found_;
  bool filters_;
  std::vector<double> reach_;  // the largest W1 up to each record, which tells where a search for a twin may begin
};

/// One of the sides that stand for an extended portion, and the W that its hits get.
struct Stretch {
  SideView side;
  double w = 0;
};

/// The whole elements that a portion touches, with the tangent extensions that it asks for.
class PortionParts {
 public:
  PortionParts(const ExtendedPortion& portion, SidePosition from, SidePosition to)
      : portion_{portion}, first_{from.element}, whole_{to.element, portion.tmat, portion.icer} {
    // A portion that is only a vertex starts on the element after it, which the side lacks after its last vertex. It
    // has no body, and both of its extensions leave from the end of the element before it, which the side has.
    const bool only_a_vertex = to.element < from.element;
    if (!only_a_vertex) body_ = whole_.window(from.element, to.element);
    const SidePosition start = only_a_vertex ? to : from;
    if (portion.extend_start) before_ = tangent_extension(whole_[start.element], start.t, Sense::backwards);
    if (portion.extend_end) beyond_ = tangent_extension(whole_[to.element], to.t, Sense::forwards);
  }

  static std::optional<PortionParts> of(const ExtendedPortion& portion) {
    const auto from = walking_position(unknown_size, portion.from, Sense::forwards);
    const auto to = walking_position(unknown_size, portion.to, Sense::backwards);
    if (!from || !to) return std::nullopt;
    return PortionParts{portion, *from, *to};
  }

  Stretch body() const { return {body_}; }
  Stretch before() const { return {before_ ? SideView{*before_} : SideView{}, w_before_start}; }
  Stretch beyond() const { return {beyond_ ? SideView{*beyond_} : SideView{}, w_beyond_end}; }

  /// Brings a W of the body back to the numbering of the whole side; false when it lies outside the portion.
  bool renumber(double& w) const {
    if (w > 0) w += first_ - 1;
    return w < 0 || (portion_.from - w_epsilon < w && w < portion_.to + w_epsilon);
  }

 private:
  ExtendedPortion portion_;
  int first_;
  SideView whole_;
  SideView body_;
  std::optional<Element> before_;
  std::optional<Element> beyond_;
};

void add_intersections(const Stretch& first, const Stretch& second, SideIntersections& found) {
  const std::size_t known = found.records.size();
  add_intersections(first.side, second.side, found);
  for (IntersectionRecord& record : std::span{found.records}.subspan(known)) {
    if (first.w != 0) record.w1 = first.w;
    if (second.w != 0) record.w2 = second.w;
  }
}

double sort_value(const IntersectionRecord& record, const RecordOrder& order) {
  const int key = static_cast<int>(order.key);
  if (order.key == SortKey::distance) return squared_distance(record.point, order.reference);
  const double w = key == 1 || key == -1 ? record.w1 : record.w2;
  return key > 0 ? w : -w;
}

/// The strip along a segment's line within which every hit that the filter keeps lies. A kept hit lies on the line
/// and in the padded box of the other element, so boxes wholly beyond the strip hold nothing that would be kept. The
/// strip is far wider than TOL_POINT, by which a hit may miss the line, and than the rounding of the distances.
class LineBand {
 public:
  static std::optional<LineBand> along(const Segment& segment) {
    const double length = segment.length();
    if (!(length > 0) || !std::isfinite(length) || !std::isfinite(segment.start.x) || !std::isfinite(segment.start.y))
      return std::nullopt;
    return LineBand{segment.start, right_normal(segment.vector() / length),
                    4 * std::abs(tol(TOL_POINT)) + snapped_box_margin};
  }

  bool meets(const Box& box) const {
    if (!(std::isfinite(box.low.x) && std::isfinite(box.low.y) && std::isfinite(box.high.x) &&
          std::isfinite(box.high.y)))
      return true;
    const double a = offset(box.low), b = offset({box.high.x, box.low.y}), c = offset(box.high),
                 d = offset({box.low.x, box.high.y});
    return !(std::min({a, b, c, d}) > half_width_ || std::max({a, b, c, d}) < -half_width_);
  }

 private:
  LineBand(Point origin, Vec2 normal, double half_width) : origin_{origin}, normal_{normal}, half_width_{half_width} {}
  double offset(Point p) const { return dot(normal_, p - origin_); }

  Point origin_;
  Vec2 normal_;
  double half_width_;
};

}  // namespace

void add_intersections(SideView first, SideView second, SideIntersections& found, Filtering filtering) {
  Recorder recorder{found, filtering};
  if (first.empty() || second.empty()) return;
  const BoxIndex index{second};
  for (int i = 1; i <= first.size(); ++i) {
    const Element element = first[i];
    index.for_each(padded_box(element), [&](int j) { recorder.add_pair(i, element, j, second[j]); });
  }
}

SideIntersections intersect_sides(SideView first, SideView second, Filtering filtering) {
  SideIntersections found;
  add_intersections(first, second, found, filtering);
  return found;
}

void add_intersections(SideView first, SideView second, const BoxIndex& index_of_second, SideIntersections& found,
                       Filtering filtering) {
  Recorder recorder{found, filtering};
  if (first.empty() || second.empty()) return;
  for (int i = 1; i <= first.size(); ++i) {
    const Element element = first[i];
    const Box probe = padded_box(element);
    const std::optional<LineBand> band =
        filtering == Filtering::on && element.is_segment() ? LineBand::along(element.segment()) : std::nullopt;
    index_of_second.find_where(
        1, second.size(), [&](const Box& box) { return box.meets(probe) && (!band || band->meets(box)); },
        [&](int j) {
          recorder.add_pair(i, element, j, second[j]);
          return false;
        });
  }
}

SideIntersections intersect_sides(SideView first, SideView second, const BoxIndex& index_of_second,
                                  Filtering filtering) {
  SideIntersections found;
  add_intersections(first, second, index_of_second, found, filtering);
  return found;
}

SideIntersections intersect_portions(const ExtendedPortion& first, const ExtendedPortion& second) {
  const auto a = PortionParts::of(first);
  const auto b = PortionParts::of(second);
  if (!a || !b) return {};

  SideIntersections all;
  for (const Stretch& stretch : {a->body(), a->before(), a->beyond()}) add_intersections(stretch, b->body(), all);
  for (const Stretch& stretch : {b->before(), b->beyond()}) add_intersections(a->body(), stretch, all);
  for (const Stretch& of_second : {b->before(), b->beyond()})
    for (const Stretch& of_first : {a->before(), a->beyond()}) add_intersections(of_first, of_second, all);

  SideIntersections kept;
  for (IntersectionRecord record : all.records) {
    if (!a->renumber(record.w1) || !b->renumber(record.w2)) continue;
    kept.records.push_back(record);
    if (record.flag == 0) ++kept.points;
    if (record.flag > 0) ++kept.overlaps;
  }
  return kept;
}

void sort_records(std::vector<IntersectionRecord>& records, const RecordOrder& order) {
  if (order.limit < 1) return;
  std::vector<IntersectionRecord> sorted;
  sorted.reserve(records.size());
  for (const IntersectionRecord& record : records) {
    const auto place = std::upper_bound(sorted.begin(), sorted.end(), record, [&](const auto& a, const auto& b) {
      return sort_value(a, order) < sort_value(b, order);
    });
    const auto from_next = std::make_reverse_iterator(place == sorted.end() ? place : place + 1);
    const auto is_twin = [&](const IntersectionRecord& kept) { return coincide(kept, record); };
    if (order.merge && record.flag == 0 && std::any_of(from_next, sorted.rend(), is_twin)) continue;
    sorted.insert(place, record);
    if (std::ssize(sorted) > order.limit) sorted.pop_back();
  }
  records = std::move(sorted);
}

}  // namespace qor::inline kernel
