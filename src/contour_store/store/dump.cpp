/*
 * Prints the shared store as text without changing it. dump_store writes a heading, checks the
 * request and lets the mode choose among the section printers, which take their counts and records
 * from the store. A number has to be checked before its record is printed, since the store's
 * record lookup does no check of its own.
 */
#include "contour_store/store/dump.hpp"

#include "platform/table_dump.hpp"
#include "platform/text.hpp"

namespace qor::contour_store {
namespace {

using enum DumpMode;

template <class... Items>
void print_title(const Items&... items) {
  print_line(" ");
  print_line(items...);
  print_line(" ");
}

// Labels count from 1 while the pointer counts from 0; a count of 0 prints nothing.
template <class Value>
void print_array(std::string_view name, const Value* values, int count) {
  for (int j = 1; j <= count; ++j) print_line(" ", name, "(", j, "/", count, ")=", values[j - 1]);
}

void print_elements(SideView side) {
  // TMAT holds row_size reals for each element, the other two arrays one value.
  print_array("TMAT", side.tmat(), Element::row_size * side.size());
  print_array("ICER", side.icer(), side.size());
  print_array("ITYP", side.ityp(), side.size());
}

void print_general_data(const ContourStore& store) {
  const std::array<double, 9> plane = store.plane().reals();
  print_title(" **** INFOS GENERALES DE GNCONT **** ");
  print_line(" PLA   : ", plane[0], plane[1], plane[2]);
  print_line("       : ", plane[3], plane[4], plane[5]);
  print_line("       : ", plane[6], plane[7], plane[8]);
  print_line(" ");
  print_line(" TOLD  : ", store.tolerance());
  print_line(" IDRAW : ", ContourStore::draw_mode);
  // INUMD counts the numbers issued and NBCONT the contours left: three stored and one of them
  // deleted give 3 and 2.
  print_line(" INUMD : ", store.last_number());
  print_line(" NBCONT: ", store.contours().size());
}

void print_contour_elements(const ContourStore& store, ContourNumber number) {
  // Reading a deleted contour would fail, so it is shown as an empty one with NENT 0.
  const SideView contour = store.holds(number) ? SideView{store[number]} : SideView{};
  print_title(" **** TABLEAUX SIDE DU CONTOUR : ", number, " ****");
  print_line(" NENT  : ", contour.size());
  print_elements(contour);
}

void print_all_elements(ContourSetView contours) {
  print_title(" **** TABLEAUX SIDE DU COMMUN ****");
  for (int j = 1; j <= contours.size(); ++j) print_line(" NCON(", j, "/", contours.size(), ")=", contours.bound(j - 1));
  print_elements(contours.elements());
}

void print_record(const TzRecord& record) {
  print_title(" **** TABLEAU TZ DU CONTOUR : ", record.number, " ****");
  print_line(" NUMCO : ", record.number);
  // Printed as a number, so a flag that is neither open nor closed shows as it was given.
  print_line(" IFER  : ", static_cast<int>(record.closure));
  print_line(" NUM   : ", record.position);
}

void print_all_records(const ContourStore& store) {
  print_title(" **** TABLEAU TZ DU COMMUN ****");
  print_line(" IALZ  : ", store.record_capacity());
  print_line(" IULZ  : ", store.last_number());
  dump_table(store.records(), "TZ;");
}

}  // namespace

void dump_store(ContourNumber number, DumpMode mode, int32_t level) {
  const ContourStore& store = stored_contours();
  print_line(" -------- DUMP DU COMMUN GNCONT -------- ");
  if (number == whole_store) {
    print_line(" ----> TOUT LE COMMUN ");
    if (level != 0) return;
    // Mode 13 prints elements and records, and mode 10 puts the general data before them. A mode
    // meant for one contour matches nothing here.
    const bool both = mode == everything || mode == all_elements_and_records;
    if (mode == everything || mode == general_data) print_general_data(store);
    if (both || mode == all_elements) print_all_elements(store.contours());
    if (both || mode == all_records) print_all_records(store);
  } else {
    print_line(" ----> CONTOUR NUMERO : ", number);
    if (!store.has_issued(number) || (level != 0 && level != 1)) return;
    const bool both = mode == contour_elements_and_record;
    if (both || mode == contour_elements) print_contour_elements(store, number);
    if (both || mode == contour_record) print_record(store.record(number));
  }
}

}  // namespace qor::contour_store
