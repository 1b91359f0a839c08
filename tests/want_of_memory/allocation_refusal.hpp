// Refuses one allocation of the whole test program, those of the standard containers included: this program replaces
// the global allocation functions.
#pragma once

#include <cstdint>

namespace qor::test {

/// Makes the k-th allocation from now fail, once; 0 cancels. A refused `new` throws `std::bad_alloc`, and a refused
/// `new (std::nothrow)` gives null.
void refuse_allocation(int64_t k);

/// Whether the refusal ordered is still to come.
bool refusal_pending();

/// Refuses allocation k of one call; 0 refuses none.
class Refusal {
 public:
  explicit Refusal(int64_t k) : k_{k} {}

  template <class Call>
  void during(Call&& call) {
    refuse_allocation(k_);
    call();
    met_ = k_ > 0 && !refusal_pending();
    refuse_allocation(0);
  }

  /// Whether the call reached its k-th allocation.
  bool met() const { return met_; }

 private:
  int64_t k_;
  bool met_ = false;
};

}  // namespace qor::test
