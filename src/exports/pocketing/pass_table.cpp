/*
 * Gives callers access to the one shared table of passes, from opening to closing it. Passes are
 * appended with nrhspal, which returns a number, and their integer and real fields are then read
 * and written by pass number and field number. The header words belong to the table as a whole and
 * are reached without a pass number.
 */
#include "pocketing/passes/pass_table.hpp"

#include "exports/door.hpp"
#include "pocketing/dumps/pass_dump.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

void nrhsipa(int32_t* ier) {
  report(ier, [] { pass_table().open(); });
}

void nrhspin(int32_t* ier) {
  report(ier, [] { pass_table().clear(); });
}

void nrhspal(int32_t* pass, int32_t* ier) {
  // The size read after the append serves as the number of the new pass. It is read outside the
  // report, so pass is set after a failure too and then gives the size as it stands.
  report(ier, [] { pass_table().append(); });
  *pass = pass_table().size();
}

void nrhspde(int32_t* ier) {
  report(ier, [] { pass_table().drop_passes(); });
}

void nrhsdpa(int32_t* ier) {
  report(ier, [] { pass_table().close(); });
}

void nrhspri(const int32_t* pass, const int32_t* field, int32_t* value, int32_t* ier) {
  // The field number is copied into the lambda before value is written. A caller may therefore
  // pass the same variable for both, and the check after the read still sees the field number.
  report(ier, [&, number = *field] {
    *value = pass_table().integer(*pass, number);
    // The content has already been stored at this point, so the caller receives it along with
    // bad_value.
    if (PassTable::is_unwritten(number, *value)) fail(Error::bad_value, "NRHSPRI;");
  });
}

// Real fields have no such check for unwritten content as nrhspri makes for integers.
void nrhsprr(const int32_t* pass, const int32_t* field, double* value, int32_t* ier) {
  report(ier, [&] { *value = pass_table().real(*pass, *field); });
}

void nrhspru(const int32_t* word, int32_t* value, int32_t* ier) {
  report(ier, [&] { *value = pass_table().header(HeaderWord{*word}); });
}

void nrhspwi(const int32_t* pass, const int32_t* field, const int32_t* value, int32_t* ier) {
  report(ier, [&] { pass_table().set_integer(*pass, *field, *value); });
}

void nrhspwr(const int32_t* pass, const int32_t* field, const double* value, int32_t* ier) {
  report(ier, [&] { pass_table().set_real(*pass, *field, *value); });
}

void nrhspwu(const int32_t* word, const int32_t* value, int32_t* ier) {
  report(ier, [&] { pass_table().set_header(HeaderWord{*word}, *value); });
}

void nrhsrpn(const int32_t* pass, int32_t* next, int32_t* ier) {
  // What follows a pass, the last one included, is decided by the table and not by adding 1 to the
  // number.
  report(ier, [&] { *next = pass_table().after(*pass); });
}

void nrhsdbp(int32_t* ier) {
  report(ier, [] { dump_passes(pass_table()); });
}
