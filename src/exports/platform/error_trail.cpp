/*
 * Records, counts, reads back and clears the entries of the one trail that error_trail() gives.
 */
#include "platform/error_trail.hpp"

#include "exports/door.hpp"
#include "qor/platform.h"

using namespace qor;
using namespace qor::door;

static_assert(QOR_TRAIL_NAME_SIZE == ErrorTrail::name_length + 1);

void bftier(const int32_t* ier, const char* name, int32_t name_length) {
  error_trail().record(Error{*ier}, text(name, name_length));
}

int32_t qor_trail_size() { return error_trail().size(); }

int32_t qor_trail_record(int32_t number, char name[QOR_TRAIL_NAME_SIZE]) {
  // Numbers run from 1 to size(). With 3 records, 0 or 4 gives a default record instead of reading
  // outside the trail.
  const auto record = number >= 1 && number <= error_trail().size() ? error_trail()[number] : ErrorTrail::Record{};
  std::copy(record.name.begin(), record.name.end(), name);
  return word(record.error);
}

void qor_trail_clear() { error_trail().clear(); }
