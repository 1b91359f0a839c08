/*
 * Gives the library access by whole contour to the one table behind table(). create_table sets the
 * columns and the tolerance; store then opens a row through NewRow, writes its elements and closes
 * it. Reads and edits of a contour start from its key and pass to the table, which holds the data
 * and does the checks on state.
 */
#include "contour_table/table/stored_contours.hpp"

#include "contour_table/table/contour_table.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {

void create_table(const TableLayout& layout) {
  table().create();
  for (const AttributeCode code : layout.optional_attributes) table().declare(code);
  table().declare_user_attributes(AttributeCode::IUSER, layout.user_integers);
  table().declare_user_attributes(AttributeCode::RUSER, layout.user_reals);
  table().write_scalar(AttributeCode::TOL_TABLE, {.real = layout.tolerance});
}

void delete_table() { table().destroy(); }

bool table_exists() { return table().exists(); }

int row_count() {
  const TrailEntry trail{"NRTRIG  "};
  return table().row_count();
}

int32_t set_generation(int32_t generation) {
  const int32_t former = table().exchange_generation(generation);
  // Equal values mean that the exchange has changed nothing, so the failure can come after it.
  if (former == generation) fail(Error::bad_value, "NRTMBAS;");
  return former;
}

void retype_and_compact(AttributeCode code, int32_t old_type, int32_t new_type) {
  table().retype_and_compact(code, old_type, new_type);
}

int32_t store(ContourKey key, SideView contour, bool closed) {
  const NewRow row{key, contour.size()};
  write_contour(contour, closed);
  // Without this write close_row fills a declared ITYP with 0; an undeclared one would be refused
  // by write_element_list.
  if (contour.has_attributes() && table().status(AttributeCode::ITYP) != AttributeStatus::undeclared) {
    table().write_element_list(AttributeCode::ITYP, {.count = contour.size(), .integers = contour.ityp()});
  }
  table().close_row(contour.size());
  // An automatic number is settled only while the row is written: key.number 0 in the third row
  // gives -3.
  return row.number();
}

SideView stored(ContourKey key) {
  const TrailEntry trail{"NRTRIS  "};
  return table().read_side(key);
}

int element_count(ContourKey key) { return integer_attribute(key, AttributeCode::NB_ELEM); }

void reverse_stored(ContourKey key) { table().reverse_row(key); }

int32_t integer_attribute(ContourKey key, AttributeCode code) {
  const TrailEntry trail{"NRTRIG  "};
  return table().read_scalar(key, code).integer;
}

double real_attribute(ContourKey key, AttributeCode code) {
  const TrailEntry trail{"NRTRIG  "};
  return table().read_scalar(key, code).real;
}

void set_integer_attribute(ContourKey key, AttributeCode code, int32_t value) {
  const TrailEntry trail{"NRTMIG  "};
  // rewrite receives the value in both forms, as an integer and as a real.
  const auto as_real = static_cast<double>(value);
  table().rewrite(key, code, {1, &value, &as_real});
}

void set_real_attribute(ContourKey key, AttributeCode code, double value) {
  const TrailEntry trail{"NRTMIG  "};
  const int32_t unused = 0;
  table().rewrite(key, code, {1, &unused, &value});
}

std::span<const int32_t> element_attributes(ContourKey key, AttributeCode code) {
  const TrailEntry trail{"NRTRIS  "};
  // The row is sought first, so a missing contour is reported before a bad code;
  // set_element_attributes tests the code first.
  const int row = table().find(key);
  if (!is_integer_list(code)) fail(table_error::bad_code);
  return table().read_list(row, code).integers;
}

void set_element_attributes(ContourKey key, std::span<const int32_t> values, AttributeCode code) {
  if (!is_integer_list(code)) fail(table_error::bad_code, "NRTMIS  ");
  table().rewrite(key, code, {.count = static_cast<int>(values.size()), .integers = values.data()});
}

}  // namespace qor::contour_table
