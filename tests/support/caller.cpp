/*
 * Gives tests the caller's end of the C routines: the error trail read back as strings, and a
 * shape copied into three work blocks that the destructor hands back. The accessors work out the
 * address afresh from origin, index and handle on each call, so they still hold after a routine
 * has changed those.
 */
#include "support/caller.hpp"

#include <stdexcept>

namespace qor::test {
namespace {

template <class T>
T* block_at(const T* origin, int64_t index, int32_t handle) {
  // A zero handle alone marks a block not taken; the index plays no part in that.
  return handle == 0 ? nullptr : static_cast<T*>(qor_work_array(origin, CallerBlock<T>::kind, index));
}

}  // namespace

void require_success(int32_t result, const char* routine) {
  if (result != 0) throw std::runtime_error(std::string(routine) + " failed");
}

std::vector<std::string> trail_records() {
  std::vector<std::string> records;
  for (int32_t k = 1; k <= qor_trail_size(); ++k) {
    char name[QOR_TRAIL_NAME_SIZE];
    const int32_t word = qor_trail_record(k, name);
    records.push_back(std::string(name) + ' ' + std::to_string(word));
  }
  return records;
}

std::vector<std::string> trail_names() {
  std::vector<std::string> names = trail_records();
  // Cuts at the last space, the one `trail_records` put before the number, so spaces inside a name
  // would survive.
  for (std::string& name : names) name.erase(name.rfind(' '));
  return names;
}

CallerSide::CallerSide(const Shape& shape, int spare) : n(shape.n), cap(shape.n + spare) {
  // Five reals per element: 4 elements with `spare` 2 take 30, of which the copy below fills 20.
  require_success(altes(tmat, in<int32_t>(QOR_KIND_REAL), in(5 * cap), &idx[0], &handles[0]), "altes");
  require_success(altes(icer, in<int32_t>(QOR_KIND_INT32), &cap, &idx[1], &handles[1]), "altes");
  require_success(altes(ityp, in<int32_t>(QOR_KIND_INT32), &cap, &idx[2], &handles[2]), "altes");
  std::copy_n(shape.tmat.begin(), 5 * n, rows());
  std::copy_n(shape.icer.begin(), n, codes());
  std::copy_n(shape.ityp.begin(), n, attributes());
}

CallerSide::~CallerSide() {
  for (int32_t& handle : handles) detes(&handle);
}

double* CallerSide::rows() const { return block_at(tmat, idx[0], handles[0]); }
int32_t* CallerSide::codes() const { return block_at(icer, idx[1], handles[1]); }
int32_t* CallerSide::attributes() const { return block_at(ityp, idx[2], handles[2]); }

}  // namespace qor::test
