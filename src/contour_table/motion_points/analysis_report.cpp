/*
 * Prints a report in French on a contour: a banner, its infinite branches, whether it closes, then
 * each element in turn. For each element the findings are computed first and printed afterwards,
 * so remarks made while computing stand above the heading of the element they concern. Geometric
 * services that may fail are called through one wrapper that turns a failure into a remark and an
 * empty answer. The topic switches belong to the caller and are changed as the report proceeds.
 */
#include "contour_table/motion_points/analysis_report.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "kernel/contours/closure.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "platform/error.hpp"
#include "platform/text.hpp"

namespace qor::contour_table {
namespace {

// Topic::everything is left out, as it only serves to switch these on.
constexpr std::array single_topics{Topic::element_data, Topic::continuity, Topic::tangency, Topic::local_shape,
                                   Topic::origin_numbers};
// Gaps and sharp angles each have a budget of this size, so using up one leaves the other kind of
// alert running.
constexpr int message_budget = 1000;
constexpr double degrees_per_radian = 57.295779513082316;
// The cosine falls below this when the turn is within about 8 degrees of a half turn.
constexpr double cusp_cosine = -0.99;

constexpr int title_width = 36;
constexpr int number_width = 4;
constexpr int direction_width = 49;
constexpr int shape_width = 63;
constexpr int alert_width = 71;

/// A line of the report proper, as against the remarks made while computing it, begins with a blank.
template <class... Items>
void report_line(const Items&... items) {
  print_line(" ", items...);
}

std::string number_field(int number) { return integer_field(number, number_width); }
std::string degrees_field(double angle) { return general_field(angle * degrees_per_radian); }

/// What a service answers. If it fails, that is remarked on and the report goes on without the answer.
template <class Answer, class Service>
std::optional<Answer> ask(std::string_view name, Service service) {
  std::optional<Answer> answer;
  const Error error = attempt([&] { answer = service(); });
  if (!answer) print_line("NRTANS :APRES ", name, " IER=", word(error));
  return answer;
}

// ---- The contour as a whole ----

std::string title_field(std::string_view title) {
  const std::string given = text_field(title, title_width);
  // The title stops at the first semicolon, and in any case one column short of the full width.
  // When there is no semicolon, find gives npos and the width decides.
  const std::string up_to_end = given.substr(0, std::min<std::size_t>(given.find(';'), title_width - 1));
  // A title of blanks only makes find_first_not_of give npos; limiting it to the size yields an
  // empty string where substr would otherwise throw.
  const std::string words = up_to_end.substr(std::min(up_to_end.find_first_not_of(' '), up_to_end.size()));
  const int length = static_cast<int>(words.size());

  // "PIECE 12;" leaves 8 characters, which get (36 - 8) / 2 = 14 blanks in front. A title of one
  // character or none is replaced by the standard heading.
  std::string field = length > 1 ? blanks((title_width - length) / 2) + words : "      ANALYSE DE DISCRETISATION";
  field = text_field(field, title_width);
  field.front() = field.back() = '*';
  return field;
}

void print_banner(std::string_view title) {
  const std::string stars(title_width, '*');
  for (const std::string& field : {blanks(title_width), stars, title_field(title), stars}) report_line("   ", field);
}

std::string_view description_of(LongEnds branches) {
  switch (branches) {
    case LongEnds::start: return "DISCRETISATION INFINIE AU PREMIER BOUT";
    case LongEnds::end: return "DISCRETISATION INFINIE AU DERNIER BOUT";
    case LongEnds::both: return "DISCRETISATION INFINIE AU DEUX BOUTS";
    case LongEnds::single_element: return "SEGMENT INFINI";
    default: return "DISCRETISATION SANS BRANCHE INFINIE";
  }
}

void print_closure(SideView contour) {
  // The contour must have an element here, which print_analysis sees to by returning early for an
  // empty one. Squares are compared, and the root is taken only to print the gap. A gap equal to
  // the tolerance counts as open.
  const double squared_gap = squared_distance(point_at(contour.front(), 0.0), point_at(contour.back(), 1.0));
  if (squared_gap < tol(TOL_POINT_SQ)) {
    report_line("NRTANS/   DISCRETISATION FERMEE; ECART = ", general_field(std::sqrt(squared_gap)));
  } else {
    report_line("NRTANS/   DISCRETISATION OUVERTE");
  }
}

// ---- One element ----

/// What there is to say of an element and of the vertex at its start.
struct Findings {
  // An empty member may mean that the topic is off, that there is nothing to report or that the
  // service failed; the printing treats these alike. The angle is in radians.
  std::optional<double> gap;
  std::optional<std::string_view> direction;
  std::optional<double> sharp_angle;
  std::optional<TurnShape> shape;
};

// Needs an element before this one, so i must be at least 2. A gap equal to the tolerance is
// reported, which agrees with the strict comparison in print_closure.
std::optional<double> gap_before(SideView contour, int i) {
  const double squared_gap =
      squared_distance(end_point(contour[i - 1].by_bit_rule()), start_point(contour[i].by_bit_rule()));
  return squared_gap >= tol(TOL_POINT_SQ) ? std::optional{std::sqrt(squared_gap)} : std::nullopt;
}

/// Nothing for a segment that follows no axis.
std::optional<std::string_view> direction_of_segment(SideView contour, int i) {
  static constexpr struct {
    double degrees;
    std::string_view description;
  } axes[] = {{0, "HORIZONTAL ORIENTE VERS LA DROITE"},
              {90, "VERTICAL MONTANT"},
              {-90, "VERTICAL DESCENDANT"},
              {180, "HORIZONTAL ORIENTE VERS LA GAUCHE"}};

  // The parameter i + 0.5 is the middle of element i, away from the vertices it shares with its
  // neighbours.
  const auto tangent = ask<Vec2>("NCSTAN", [&] { return tangent_at(contour, i + 0.5); });
  if (!tangent) return std::nullopt;
  for (const auto& axis : axes)
    if (std::abs(angle_of(*tangent) * degrees_per_radian - axis.degrees) <= tol(TOL_ANGLE)) return axis.description;
  return std::nullopt;
}

/// The difference is not reduced: directions on either side of the angle pi differ by nearly a full turn.
std::optional<double> sharp_angle_before(SideView contour, int i) {
  // The backward tangent at the vertex points back along the previous element; the minus sign
  // turns it into the direction of arrival. Both tangents are asked for before either is tested,
  // so two failures give two remarks.
  const auto arriving = ask<Vec2>("NWTAN 1", [&] { return -tangent_at(contour, i, Sense::backwards); });
  const auto leaving = ask<Vec2>("NWTAN 2", [&] { return tangent_at(contour, i); });
  if (!arriving || !leaving) return std::nullopt;
  const double turn = angle_of(*leaving) - angle_of(*arriving);
  return std::abs(turn) > tol(TOL_ANGLE) ? std::optional{turn} : std::nullopt;
}

void print_point(std::string_view label, Point point) {
  report_line(label, general_field(point.x), " Y=", general_field(point.y));
}

void print_data(const Element& element) {
  if (element.is_segment()) {
    print_point("        POINT DE DEPART X=", element.segment().start);
    print_point("        POINT DE FIN    X=", element.segment().end);
    return;
  }
  const Arc arc = element.arc();
  report_line("        RAYON DU CERCLE R=", general_field(arc.radius));
  report_line("        CENTRE CERCLE   A=", general_field(arc.centre.x), " B=", general_field(arc.centre.y));
  report_line("        ANGLE DE DEPART  =", degrees_field(arc.start_angle));
  report_line("        ANGLE DE FIN     =", degrees_field(arc.end_angle));
  print_point("        POINT DE DEPART X=", point_at(element, 0.0));
  print_point("        POINT DE FIN    X=", point_at(element, 1.0));
}

void print_heading(int i) {
  constexpr std::string_view rule = "NRTANS/       ---------------------------";
  report_line(rule);
  report_line("NRTANS/       ANALYSE ELEMENT NUMERO ", number_field(i));
  report_line(rule);
}

void print_alert_rule() {
  print_line("");
  report_line(std::string(alert_width, '+'));
}

// An empty shape equals none of the values, so after a failed service only the heading line is
// printed.
void print_shape(int i, std::optional<TurnShape> shape) {
  const auto lies_on = [](std::string_view what) {
    report_line(text_field(line_of("       LE POINT EST POSE SUR ", what), shape_width));
  };
  report_line("NRTANS/       ALLURE LOCALE SUR TETE ELEMENT ", number_field(i), ":");
  if (shape == TurnShape::straight) lies_on("UN SEGMENT RECTILIGNE");
  if (shape == TurnShape::left) lies_on("UNE CONVEXITE");
  if (shape == TurnShape::right) lies_on("UNE CONCAVITE");
  if (shape == TurnShape::right_then_left) lies_on("UNE INFLEXION CONCAVE PUIS CONVEXE");
  if (shape == TurnShape::left_then_right) lies_on("UNE INFLEXION CONVEXE PUIS CONCAVE");
}

/// Reports on the elements in turn, and gives up a kind of alert when its budget is spent.
class ElementReporter {
 public:
  ElementReporter(ReportOptions options, SideView contour, LongEnds branches)
      : options_{options}, contour_{contour}, branches_{branches} {}

  void report(int i) {
    // The findings are complete before anything of the element is printed. Topics switched off by
    // the alerts further down therefore take effect from the next element.
    const Findings found = examine(i);
    print_heading(i);
    if (options_.wants(Topic::origin_numbers))
      report_line("NRTANS/           ORIGINE: ", number_field(contour_.attribute(i)));
    if (options_.wants(Topic::local_shape) && found.direction)
      report_line(text_field(line_of("        SEGMENT ", *found.direction), direction_width));
    if (options_.wants(Topic::element_data)) print_data(contour_[i]);
    if (is_unbounded(i)) report_line("NRTANS/        (BRANCHE INFINIE)");
    print_alerts(i, found);
    if (options_.wants(Topic::local_shape) && i > 1) print_shape(i, found.shape);
  }

 private:
  Findings examine(int i) const {
    Findings found;
    // The direction is looked up whether or not the local shape is wanted, so a failure is
    // remarked on even when the topic is off.
    if (contour_[i].is_segment()) found.direction = direction_of_segment(contour_, i);
    // The first element has no predecessor in the table. Where a closed contour joins up again is
    // not examined as a vertex; print_closure only measures that gap.
    if (i == 1) return found;

    if (options_.wants(Topic::continuity)) found.gap = gap_before(contour_, i);
    if (options_.wants(Topic::tangency)) {
      found.sharp_angle = sharp_angle_before(contour_, i);
      // A turn and the same turn less a full one have equal cosines, so the unreduced angle can be
      // tested as it is: for -358 degrees the cosine is near 1 and no cusp is announced.
      if (found.sharp_angle && std::cos(*found.sharp_angle) < cusp_cosine) print_line("REBROUSSEMENT DETECTE");
      if (const double size = length(contour_[i]); size < tol(TOL_COARSE))
        print_line("ELEMENT ", i, " DEGENERE (", size, ") UM");
    }
    if (options_.wants(Topic::local_shape))
      found.shape = ask<TurnShape>("LHJWCV", [&] { return turn_shape_at(contour_, i); });
    return found;
  }

  bool is_unbounded(int i) const {
    // A contour of kind single_element matches neither end, so it is called infinite in the
    // opening lines only and not under its element.
    const auto has = [&](LongEnds end) { return branches_ == end || branches_ == LongEnds::both; };
    return (i == 1 && has(LongEnds::start)) || (i == contour_.size() && has(LongEnds::end));
  }

  void print_alerts(int i, const Findings& found) {
    if (!found.gap && !found.sharp_angle) return;
    const std::string neighbours = number_field(i - 1) + " ET ELEMENT " + number_field(i);
    print_alert_rule();
    if (found.gap) {
      report_line("        DISCONTINUITE ENTRE ELEMENT ", neighbours, " (SAUT = ", general_field(*found.gap), " )");
      // The 1000th gap is still printed in full and the notice follows it. With the topic off,
      // examine finds no more gaps, so the counter stays at zero.
      if (--gaps_left_ == 0) give_up(Topic::continuity, "       ---> DERNIER DIAGNOSTIC EN CONTINUITE");
    }
    if (found.sharp_angle) {
      report_line("        ANGLE VIF ENTRE ELEMENT     ", neighbours, " (ANGLE= ", degrees_field(*found.sharp_angle),
                  "D)");
      if (--angles_left_ == 0) give_up(Topic::tangency, "NRTANS/       ---> DERNIER DIAGNOSTIC EN TANGENCE");
    }
    print_alert_rule();
  }

  void give_up(Topic topic, std::string_view notice) {
    report_line(notice);
    // This writes through to the caller's switches, where the topic stays off after the report. A
    // later report with the same switches leaves it out, unless Topic::everything is still on and
    // restores it.
    options_.set(topic, false);
  }

  ReportOptions options_;
  SideView contour_;
  LongEnds branches_;
  int gaps_left_ = message_budget;
  int angles_left_ = message_budget;
};

}  // namespace

void print_analysis(ReportOptions options, SideView contour, std::string_view title) {
  if (options.wants(Topic::everything))
    for (const Topic topic : single_topics) options.set(topic, true);
  // With no single topic wanted, not even the banner is printed. Origin numbers are dropped only
  // after this test, so asking for them alone on a contour without attributes still gives the
  // banner and the element headings.
  if (std::ranges::none_of(single_topics, [&](Topic topic) { return options.wants(topic); })) return;
  if (!contour.has_attributes()) options.set(Topic::origin_numbers, false);

  print_banner(title);
  // This return has to come before the closure is printed, since that reads the first and last
  // elements.
  if (contour.empty()) {
    report_line("NRTANS/   LA DISCRETISATION EST VIDE");
    return;
  }
  // If the service fails, its remark is printed and the report goes on as for a contour without
  // infinite branches.
  const LongEnds branches =
      ask<LongEnds>("NCSWMI", [&] { return extension_long_ends(contour); }).value_or(LongEnds::neither);
  report_line("NRTANS/   ", description_of(branches));
  print_closure(contour);

  ElementReporter reporter{options, contour, branches};
  for (int i = 1; i <= contour.size(); ++i) reporter.report(i);
}

}  // namespace qor::contour_table
