/*
 * Takes random pockets through stage one and the ordering steps of stage two, and checks rules
 * that must hold whatever the shape. The expected results are not known beforehand, so the checks
 * compare the stacks and attributes with each other: rays with foci, ordered groups with the
 * original ones, links with the contours they lead to. The fixed seed gives the same pockets in
 * each run, and the pocket number in the trace tells which one failed.
 */
#include <algorithm>
#include <set>

#include "records.hpp"
#include "support/toolpath.hpp"

namespace qor::test {
namespace {

constexpr int32_t NATIVE_CONTOURS = 10;
constexpr int32_t ORDERED_GROUPS = 12;
constexpr int32_t PASS_DISTANCE = 26;

/// Stage 2 up to the departure points.
std::vector<Ray> order_pocket() {
  // These stacks must have been filled by stage one. The ordered groups are published under their
  // option, where the checks later read them.
  const int32_t groups = integer_option(GROUPS), foci = integer_option(FOCI), points = integer_option(POINTS);
  const int32_t centres = integer_option(CENTRES), ordered = publish_stack(ORDERED_GROUPS, 8);
  auto rays = CallerStack<int64_t>::adopt();
  // Each step builds on what the ones before left in the shared stacks, so the order is fixed and
  // the first error ends the sequence.
  require_success(error_of(nrhsmfy, &groups, &foci), "nrhsmfy");
  require_success(error_of(nrhskpt, in(integer_option(NATIVE_CONTOURS)), &foci, &points), "nrhskpt");
  require_success(error_of(nrhsfoc, &points, &centres), "nrhsfoc");
  require_success(error_of(nrhsray, &rays.handle), "nrhsray");
  require_success(error_of(nrhstfp, in(integer_option(FINISH_CONTOURS)), &rays.handle, &centres, &groups), "nrhstfp");
  require_success(error_of(nrhsord, &groups, &ordered, &centres), "nrhsord");
  require_success(error_of(nrhsref, &ordered, &rays.handle), "nrhsref");
  // Copies the records out, so the result stays valid after the local rays stack is gone.
  return items_of<Ray>(rays.handle);
}

void expect_a_ray_for_each_focus(const std::vector<Ray>& rays, const Shape& boundary) {
  std::vector<int32_t> served;
  for (const Ray& ray : rays) {
    served.push_back(ray.focus);
    EXPECT_THAT(point_at(boundary, ray.on_boundary.w), NearPoint(ray.on_boundary.point, 0.002));
    EXPECT_THAT(point_at(trajectory_shape(ray.focus), ray.on_focus.w), NearPoint(ray.on_focus.point, 0.002));
  }
  // Compares as a multiset: a focus without a ray fails, and so does one with two.
  EXPECT_THAT(served, testing::UnorderedElementsAreArray(pocket_foci()));
}

void expect_every_contour_ordered_once() {
  std::multiset<int32_t> ordered;
  for (const auto& group : pocket_groups(ORDERED_GROUPS)) ordered.insert(group.begin(), group.end());
  for (const auto& group : pocket_groups(GROUPS)) {
    // The kind of the last contour decides for the whole group. The check for an empty group has
    // to come first, because back() needs an element.
    if (!group.empty() && trajectory_kind(group.back()) == DISCARDED) continue;
    for (const int32_t contour : group) EXPECT_EQ(ordered.count(contour), 1U) << "contour " << contour;
  }
}

/// Rays reach beyond their ends by the corner radius, which is 1.
void expect_departures_on_one_ray(const std::vector<int32_t>& group, const std::vector<Ray>& rays) {
  std::vector<Point> departures;
  for (const int32_t contour : group) {
    const Position departure = items_of<Position>(trajectory_attribute(contour, LINK_POINT)).at(0);
    EXPECT_THAT(point_at(trajectory_shape(contour), departure.w), NearPoint(departure.point, 0.002));
    departures.push_back(departure.point);
  }
  // One and the same ray has to serve the whole group; departures spread over several rays fail.
  // The limit is the reach of 1 plus the tolerance of 0.002.
  EXPECT_TRUE(std::ranges::any_of(rays, [&](const Ray& ray) {
    const Curve line = segment(ray.on_boundary.point, ray.on_focus.point);
    return std::ranges::all_of(departures, [&](Point p) { return distance(p, line) < 1.002; });
  }));
}

void expect_entry_on(int32_t finish_contour) {
  const LinkRecord entry = items_of<LinkRecord>(trajectory_attribute(finish_contour, ENTRY_LINK)).at(0);
  const Shape way_in = trajectory_shape(entry.piece);
  EXPECT_THAT(way_in, IsConnected(0.002));
  EXPECT_THAT(end_of(way_in), NearPoint(point_at(trajectory_shape(finish_contour), entry.to_w), 0.002));
}

TEST(RaySweep, EveryContourOfARandomPocketIsOrderedAndEnteredOnARay) {
  Random random(1);
  for (int k = 0; k < 400; ++k) {
    SCOPED_TRACE(testing::Message() << "pocket " << k);
    // The run has to exist before the options are set, and a new one for each pocket keeps the
    // stacks of the last pocket out of this one.
    const PocketRun run;
    for (const int32_t option : {METHOD, PROGRESSION, SIDE_FINISH_PASS}) set_integer(option, random.integer(1, 2));
    for (const int32_t option : {BORDER_CONSTRAINT, INNER_CONSTRAINT}) set_integer(option, random.integer(0, 2));
    set_point(BORDER_POINT, random.point(-70, 70));
    set_point(INNER_POINT, random.point(-15, 15));
    set_real(PASS_DISTANCE, random.real(3, 9));
    const Pocket pocket = random_pocket(random);
    const Shape boundary = trajectory_shape(give_pocket(pocket.boundary, pocket.islands)[0]);
    ASSERT_EQ(run_stage_one(), 0);

    const std::vector<Ray> rays = order_pocket();
    expect_a_ray_for_each_focus(rays, boundary);
    expect_every_contour_ordered_once();
    const std::vector<int32_t> finish_contours = records_in_option(FINISH_CONTOURS);
    for (const int32_t contour : finish_contours) expect_entry_on(contour);
    const auto groups = pocket_groups(ORDERED_GROUPS);
    // The finish contours come first in the ordered stack, one group each, and have entries
    // instead of departure points. With three of them, the check starts at index 3.
    for (std::size_t g = finish_contours.size(); g < groups.size(); ++g) expect_departures_on_one_ray(groups[g], rays);
  }
}

}  // namespace
}  // namespace qor::test
