// The table as the library's own code uses it: one call stores a contour, a view reads it, attributes have types.
#include "contour_table/stored.hpp"
#include "contour_table/table/stored_contours.hpp"
#include "platform/allocation_faults.hpp"

namespace qor::test {
namespace {

namespace ct = contour_table;
using ct::AttributeCode;
using ct::ContourKey;
using testing::ElementsAreArray;

enum class Kind : int32_t { approach = 1, cut = 2 };
constexpr auto kind = ct::user_integer<Kind>(0);
constexpr auto weight = ct::user_real(1);

SideView view_of(const Shape& shape) { return {shape.n, shape.tmat.data(), shape.icer.data(), shape.ityp.data()}; }

Shape shape_of(SideView side) {
  return qor::test::shape_of(side.size(), side.tmat(), side.icer(), side.has_attributes() ? side.ityp() : nullptr);
}

class Face : public testing::Test {
 protected:
  void SetUp() override {
    ct::create_table({.optional_attributes = {AttributeCode::ITYP_CONT1, AttributeCode::ITYP},
                      .user_integers = 2,
                      .user_reals = 2,
                      .tolerance = 0.001});
  }
  void TearDown() override { ct::delete_table(); }
};

TEST_F(Face, AContourIsStoredInOneCallAndReadAsAView) {
  const Shape shape = with_attributes(rounded_rectangle(20, 10, 2), {9, 8, 7, 6, 5, 4, 3, 2});
  const int32_t number = ct::store({plane, ct::automatic_number}, view_of(shape), true);
  EXPECT_EQ(number, -1);
  const ContourKey key{plane, number};
  const SideView view = ct::stored(key);
  ASSERT_TRUE(view.has_attributes());
  EXPECT_EQ(shape_of(view), shape);
  EXPECT_THAT(ct::element_attributes(key), ElementsAreArray(shape.ityp));
  EXPECT_EQ(ct::element_count(key), 8);
  EXPECT_EQ(ct::get(key, ct::closed_flag), 1);
  EXPECT_EQ(ct::get(key, ct::first_type), 0);

  // The view outlives the growth of the table, and shows later edits of its row.
  for (int k = 1; k <= 300; ++k) ct::store({plane, k}, view_of(square(k)), true);
  EXPECT_EQ(shape_of(view), shape);
  ct::reverse_stored(key);
  EXPECT_EQ(shape_of(view), reversed(shape));
  EXPECT_THAT(ct::element_attributes(key), ElementsAreArray({2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(ct::row_count(), 301);
  EXPECT_EQ(shape_of(ct::stored({plane, 150})), square(150));
}

TEST_F(Face, AttributesKeepTheirTypes) {
  const ContourKey first{plane, ct::store({plane, 1}, view_of(square(1)), true)};
  const ContourKey second{plane, ct::store({plane, 2}, view_of(square(2)), false)};
  ct::set(first, kind, Kind::cut);
  ct::set(first, weight, 2.5);
  ct::set(second, ct::first_type, 7);
  EXPECT_EQ(ct::get(first, kind), Kind::cut);
  EXPECT_EQ(ct::get(first, weight), 2.5);
  EXPECT_EQ(ct::get(second, kind), Kind{0});
  EXPECT_EQ(std::pair(ct::get(first, ct::first_type), ct::get(second, ct::first_type)), std::pair(0, 7));
  EXPECT_EQ(ct::get(second, ct::closed_flag), 0);
  ct::set_element_attributes(second, std::vector<int32_t>{4, 3, 2, 1});
  EXPECT_THAT(ct::element_attributes(second), ElementsAreArray({4, 3, 2, 1}));

  EXPECT_EQ(attempt([&] { ct::set(first, ct::user_integer(2), 1); }), Error{6}) << "beyond the declared ones";
  EXPECT_EQ(attempt([&] { ct::set_element_attributes(first, std::vector<int32_t>{1}); }), Error{19});
  EXPECT_EQ(attempt([&] { ct::get(ContourKey{plane, 3}, kind); }), Error{3});
  EXPECT_EQ(attempt([&] { ct::get(ContourKey{8, 1}, kind); }), Error{2});
}

TEST_F(Face, AFailedStoreLeavesNoTrace) {
  ct::store({plane, 1}, view_of(square(1)), true);
  int failures = 0;
  for (int k = 1;; ++k) {
    fail_allocation(k);
    const Error error = outcome_of([] { ct::store({plane, 2}, view_of(square(2)), true); });
    fail_allocation(0);
    if (error == Error::none) break;
    ++failures;
    EXPECT_EQ(error, Error{36});
    EXPECT_EQ(ct::row_count(), 1);
    EXPECT_EQ(attempt([] { ct::stored({plane, 2}); }), Error{3});
  }
  EXPECT_EQ(failures, 2) << "the row and its elements";
  EXPECT_EQ(shape_of(ct::stored({plane, 2})), square(2));
  EXPECT_EQ(ct::row_count(), 2);
}

TEST_F(Face, GenerationsHideTheirRows) {
  ct::store({plane, 1}, view_of(square(1)), true);
  EXPECT_EQ(attempt([] { ct::set_generation(1); }), Error{228});
  EXPECT_EQ(ct::set_generation(2), 1);
  EXPECT_EQ(attempt([] { ct::stored({plane, 1}); }), Error{2});
  ct::store({plane, 1}, view_of(square(3)), true);
  EXPECT_EQ(shape_of(ct::stored({plane, 1})), square(3));
  ct::retype_and_compact(AttributeCode::ITYP_CONT1, 0, 5);
  EXPECT_EQ(attempt([] { ct::element_count({plane, 1}); }), Error{7});
  EXPECT_EQ(ct::set_generation(1), 2);
  EXPECT_EQ(attempt([] { ct::element_count({plane, 1}); }), Error{7}) << "compaction spares no generation";
  EXPECT_EQ(ct::get(ContourKey{plane, 1}, ct::first_type), 5);
}

}  // namespace
}  // namespace qor::test
