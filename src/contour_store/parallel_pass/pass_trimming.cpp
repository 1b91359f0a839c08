#include "contour_store/parallel_pass/pass_trimming.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "contour_store/parallel_pass/steps.hpp"
#include "kernel/contours/closure.hpp"
#include "kernel/contours/containment.hpp"
#include "kernel/sides/side_editing.hpp"
#include "kernel/sides/w_parameter.hpp"

namespace qor::contour_store {
namespace {

using Records = std::vector<IntersectionRecord>;

// Once a record is classified, its flag says whether a piece starts or ends there.
constexpr int32_t unmarked = 0;
constexpr int32_t marked = 1;

void trace_flags(const Records& records) {
  if (!is_tracing()) return;
  std::vector<int32_t> flags;
  for (const IntersectionRecord& record : records) flags.push_back(record.flag);
  trace_integers("ITPINT =", flags);
}

void trace_records(std::string_view title, const Records& records) {
  if (!is_tracing()) return;
  std::vector<double> reals;
  for (const auto& [point, w1, w2, flag] : records) reals.insert(reals.end(), {point.x, point.y, w1, w2});
  trace_message(title);
  trace_integer("NBINT(1) =", static_cast<int32_t>(records.size()));
  trace_reals("XINT =", reals);
  trace_flags(records);
}

/// The vertex at which the domain's contour closes is found twice.
void drop_repeated_contact(Records& records) {
  if (records.size() < 2) return;
  const auto repeats_first = [&](const IntersectionRecord& record) {
    return distance(record.point, records.front().point) < tol(TOL_POINT);
  };
  if (!repeats_first(records[1]) && !repeats_first(records.back())) return;
  if (records.front().flag != 0) {
    records.erase(records.begin());
  } else {
    records.erase(repeats_first(records[1]) ? records.begin() + 1 : records.end() - 1);
  }
}

/// Where the pass runs after the first of `records`, up to the next; nothing when that cannot be told.
std::optional<PointPosition> position_after(SideView domain, SideView pass, std::span<IntersectionRecord> records) {
  const double next = records.size() > 1 ? records[1].w2 : pass.end_w();
  const Point middle = point_at(pass, (records[0].w2 + next) / 2);
  if (const std::optional<PointPosition> found = try_locate(middle, domain)) return found;
  // A ray along a horizontal pass may graze a vertex of the domain that lies within the tolerance of the pass. Points
  // just above and below the pass cast their rays clear of it, and where they agree, so does the pass between them.
  const Vec2 aside{0, 3 * tol(TOL_POINT)};
  const std::optional<PointPosition> above = try_locate(middle + aside, domain);
  const std::optional<PointPosition> below = try_locate(middle - aside, domain);
  if (above && above == below && above != PointPosition::on_contour) return above;
  return std::nullopt;
}

/// How many records, from the first, the overlap that the first one bounds takes; 1 for a point, or an overlap that is
/// never closed.
std::size_t overlap_extent(std::span<const IntersectionRecord> records) {
  if (records[0].flag == 0) return 1;
  const auto closing = std::ranges::find(records.subspan(1), -records[0].flag, &IntersectionRecord::flag);
  return closing == records.end() ? 1 : static_cast<std::size_t>(closing - records.begin()) + 1;
}

/// The records of the meeting that begins `records`, flagged as one point or one overlap. Overlaps that follow each
/// other along the pass are one meeting, as where the pass runs along several elements, or through the vertex at which
/// the domain's contour closes. A point beside an overlap stays a meeting of its own, even when the pass runs within
/// the tolerance of the contour up to it: a pass just below a flat top crosses the arcs at its corners.
std::span<IntersectionRecord> first_meeting(SideView domain, SideView pass, std::span<IntersectionRecord> records) {
  std::size_t size = overlap_extent(records);
  while (records[0].flag != 0 && size < records.size() && records[size].flag != 0 &&
         position_after(domain, pass, records.subspan(size - 1)) == PointPosition::on_contour)
    size += overlap_extent(records.subspan(size));
  const std::span meeting = records.first(size);
  for (IntersectionRecord& record : meeting) record.flag = 1;
  meeting.back().flag = size > 1 ? -1 : 0;
  return meeting;
}

/// Marks where the pass goes in or out, and gives the count. A crossing along an overlap counts at its far end. Where
/// the pass runs along the contour from outside and leaves it again on the outside, the stretch along it is a piece of
/// its own: it lies on the domain, and the tool there is all that cuts the edge.
int mark_crossings(SideView domain, SideView pass, Records& records) {
  int marks = 0;
  for (std::span<IntersectionRecord> rest = records; !rest.empty();) {
    const std::span meeting = first_meeting(domain, pass, rest);
    const Meeting kind = classify_meeting(domain, pass, meeting).kind;
    if (kind == Meeting::apart) fail(step_error::bad_contour);

    // Two crossings beside a vertex can be merged into one, so the stretch that follows has the last word.
    const std::optional<PointPosition> after = position_after(domain, pass, rest.subspan(meeting.size() - 1));
    const PointPosition before = marks % 2 == 0 ? PointPosition::outside : PointPosition::inside;
    const bool crosses = after && after != PointPosition::on_contour ? after != before : kind == Meeting::crossing;
    for (IntersectionRecord& record : meeting) record.flag = unmarked;
    if (crosses) {
      meeting.back().flag = marked;
      ++marks;
    } else if (before == PointPosition::outside && meeting.size() > 1 &&
               distance(meeting.front().point, meeting.back().point) >= tol(TOL_POINT)) {
      meeting.front().flag = marked;
      meeting.back().flag = marked;
      marks += 2;
    }
    rest = rest.subspan(meeting.size());
  }
  return marks;
}

/// Marks where an outermost pass joins and leaves the contour, and gives the count that it aims at.
int mark_contacts(SideView domain, SideView pass, Records& records) {
  if (records.size() == 1) {
    records.front().flag = marked;
    records.push_back(records.front());
    return 2;
  }
  drop_repeated_contact(records);
  for (IntersectionRecord& record : records) record.flag = bounds_a_piece(domain, pass, record) ? marked : unmarked;
  const int marks = static_cast<int>(std::ranges::count(records, marked, &IntersectionRecord::flag));
  if (marks % 2 == 0) return marks;
  if (marks == 1) {
    records.back().flag = marked;
    return 2;
  }
  records[marks - 1].flag = unmarked;
  return marks - 1;
}

/// A last mark without a partner makes no piece.
int push_pieces(const Records& records, const PieceEnds& pieces) {
  std::vector<Point> bounds;
  for (const IntersectionRecord& record : records) {
    if (record.flag == marked) bounds.push_back(record.point);
  }
  for (std::size_t k = 1; k < bounds.size(); k += 2) pieces.push({bounds[k - 1], bounds[k]});
  return static_cast<int>(bounds.size() / 2);
}

/// From a place on a side to the far ends of the elements before and after it.
struct Chords {
  Vec2 back;
  Vec2 on;
};

std::optional<Chords> chords_at(SideView side, double w) {
  std::optional<SidePosition> before = walking_position(side.size(), w, Sense::backwards);
  std::optional<SidePosition> after = walking_position(side.size(), w, Sense::forwards);
  if (side.empty() || !before || !after) return std::nullopt;
  if (ends_coincide(side)) {
    if (before->element == 1 && before->t < w_epsilon) {
      before = {side.size(), 1};
    } else if (after->element == side.size() && after->t > 1 - w_epsilon) {
      after = {1, 0};
    }
  }
  const Element arriving = side[before->element];
  const Element leaving = side[after->element];
  return Chords{unit(start_point(arriving) - point_at(arriving, before->t)),
                unit(end_point(leaving) - point_at(leaving, after->t))};
}

/// A record within the tolerance of a vertex may lie on either element there. It is taken at the vertex, so that the
/// chords on each side of it are those of the elements that meet there.
double at_vertex_within_tolerance(SideView side, double w) {
  const double vertex = std::round(w);
  if (side.empty() || !(vertex >= 1 && vertex <= side.end_w())) return w;
  const int element = std::min(static_cast<int>(vertex), side.size());
  const Point corner = point_at(side[element], vertex > side.size() ? End::end : End::start);
  return distance(point_at(side, w), corner) < tol(TOL_POINT) ? vertex : w;
}

}  // namespace

int trim_pass(SideView domain, ContourNumber pass, PassPlace place, const PieceEnds& pieces) {
  const TracedRoutine traced{"NUTM119"};
  trace_integer("NUMCON = ", pass);
  if (!read_contour(pass).is_open()) fail(step_error::bad_contour);
  Contour line{read_contour(pass)};
  in_store([&] { remove_degenerate_elements(line); });

  Records records = intersect_sides(domain, line).records;
  trace_records("APRES NCSINT", records);
  if (place == PassPlace::outermost) drop_repeated_contact(records);
  sort_records(records, {SortKey::w2_increasing});
  trace_records("APRES NCSCLS", records);

  const int marks =
      place == PassPlace::outermost ? mark_contacts(domain, line, records) : mark_crossings(domain, line, records);
  trace_integer("NPT_OK =", marks);
  trace_flags(records);

  const int count = push_pieces(records, pieces);
  pieces.starts.trace("XDEBSTK =", "YDEBSTK =");
  pieces.ends.trace("XFINSTK =", "YFINSTK =");
  return count;
}

bool bounds_a_piece(SideView domain, SideView pass, const IntersectionRecord& contact) {
  const std::optional<Chords> of_domain = chords_at(domain, at_vertex_within_tolerance(domain, contact.w1));
  const std::optional<Chords> of_pass = chords_at(pass, at_vertex_within_tolerance(pass, contact.w2));
  if (!of_domain || !of_pass) return false;
  const double difference = angle_between(of_domain->back, of_pass->back) - angle_between(of_domain->on, of_pass->on);
  return std::abs(std::remainder(difference, pi)) >= tol(TOL_ANGLE);
}

}  // namespace qor::contour_store
