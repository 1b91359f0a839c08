/*
 * Lends and releases growable blocks that callers reach by an index from an origin of their own.
 * The handle and index of a block stay with the caller and go through a BlockLoan, which grows the
 * block to the count asked for. Work arrays and temporaries use index conventions that lie one
 * apart.
 */
#include "exports/door.hpp"
#include "qor/platform.h"

using namespace qor;
using namespace qor::door;

namespace {

/// 0 for an unknown kind.
std::size_t element_size(int64_t kind) {
  switch (kind) {
    case QOR_KIND_BYTE: return 1;
    case QOR_KIND_INT32: return sizeof(int32_t);
    case QOR_KIND_REAL: return sizeof(double);
    case QOR_KIND_TEXT80: return 80;
    default: return 0;
  }
}

template <class Int>
int32_t take_work_array(const void* origin, Int kind, Int count, int64_t* index, Int* handle) {
  // An unknown kind is turned away with 1 before the index or handle is touched.
  if (element_size(kind) == 0) return 1;
  return guarded([&] { BlockLoan{{origin, element_size(kind)}, index, handle, Indexing::work_array}.grow(count); });
}

template <class T>
int32_t take_temporary(const T* origin, int32_t count, int32_t* handle, int64_t* index, int32_t* ier) {
  return report(ier, [&] { BlockLoan{{origin, sizeof(T)}, index, handle, Indexing::temporary}.grow(count); });
}

}  // namespace

int32_t altes(const void* origin, const int32_t* kind, const int32_t* count, int64_t* index, int32_t* handle) {
  return take_work_array(origin, *kind, *count, index, handle);
}

int32_t altes8(const void* origin, const int64_t* kind, const int64_t* count, int64_t* index, int64_t* handle) {
  return take_work_array(origin, *kind, *count, index, handle);
}

// The handle is zeroed before the release, so a second call passes 0. Whether a block was really
// released is not reported.
void detes(int32_t* handle) { release_block(std::exchange(*handle, 0)); }

void detes8(int64_t* handle) { release_block(std::exchange(*handle, 0)); }

void* qor_work_array(const void* origin, int32_t kind, int64_t index) {
  return element_size(kind) == 0 ? nullptr : Origin{origin, element_size(kind)}.element(index);
}

int32_t giali4(const int32_t* origin, const int32_t* count, int32_t* handle, int64_t* index, int32_t* ier) {
  return take_temporary(origin, *count, handle, index, ier);
}

int32_t gialr8(const double* origin, const int32_t* count, int32_t* handle, int64_t* index, int32_t* ier) {
  return take_temporary(origin, *count, handle, index, ier);
}

int32_t giall1(const uint8_t* origin, const int32_t* count, int32_t* handle, int64_t* index, int32_t* ier) {
  return take_temporary(origin, *count, handle, index, ier);
}

int32_t giares(int32_t* handle, int32_t* ier) {
  return report(ier, [&] {
    // Unlike in detes, a handle that releases nothing is an error here, and it keeps its value
    // because zeroing comes last.
    if (!release_block(*handle)) fail(Error::service_failed);
    *handle = 0;
  });
}

void* qor_temporary_array(const void* origin, int32_t kind, int64_t index) {
  // A temporary's index is one lower than a work array's for the same element: temporary index 4
  // is looked up as 5.
  return qor_work_array(origin, kind, index + 1);
}
