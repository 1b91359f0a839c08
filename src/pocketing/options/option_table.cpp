/*
 * Holds the one table through which the stages of a run pass integers, reals and stack handles,
 * with a state kept beside each value. Reads and writes find their entry by number and then go
 * through `read` or `write`, which refuse by state. Integer options can also be locked, so that a
 * stack handle stays in place until `unlock` gives it up.
 */
#include "pocketing/options/option_table.hpp"

#include "platform/error_trail.hpp"
#include "pocketing/dumps/option_dump.hpp"

namespace qor::pocketing {
namespace {

/// Null for a bad number.
template <class Entries, class Option>
auto* entry_in(Entries& entries, Option option) {
  const auto number = static_cast<int32_t>(option);
  // Options count from 1 and the arrays from 0: integer option 56 is `integers_[55]`, while 0 and
  // 57 give null.
  return number >= 1 && number <= std::ssize(entries) ? &entries[number - 1] : nullptr;
}

template <class Value>
Value read(const OptionEntry<Value>* entry, const char* routine) {
  if (!entry) fail(Error::bad_argument, routine);
  // Pristine entries pass as well, so before the first reset an option that nobody has written
  // reads as 0.
  if (entry->state == OptionState::unset) fail(option_error::unset, routine);
  return entry->value;
}

template <class Value>
void write(OptionEntry<Value>* entry, Value value, const char* routine) {
  if (!entry) fail(Error::bad_argument, routine);
  if (entry->state == OptionState::locked) fail(option_error::wrong_state, routine);
  *entry = {value, OptionState::set};
}

RealOption after(RealOption option, int count) { return RealOption{static_cast<int32_t>(option) + count}; }

}  // namespace

HsmOptionTable& options() {
  static constinit HsmOptionTable table;
  return table;
}

const OptionEntry<int32_t>* HsmOptionTable::find(IntOption option) const { return entry_in(integers_, option); }
const OptionEntry<double>* HsmOptionTable::find(RealOption option) const { return entry_in(reals_, option); }

int32_t HsmOptionTable::operator[](IntOption option) const { return read(find(option), "NRHRIHS;"); }
double HsmOptionTable::operator[](RealOption option) const { return read(find(option), "NRHRRHS;"); }

void HsmOptionTable::set(IntOption option, int32_t value) { write(entry_in(integers_, option), value, "NRHWIHS;"); }
void HsmOptionTable::set(RealOption option, double value) { write(entry_in(reals_, option), value, "NRHWRHS;"); }

Point HsmOptionTable::point(RealOption x) const { return {(*this)[x], (*this)[after(x, 1)]}; }

void HsmOptionTable::set(RealOption x, Point point) {
  set(x, point.x);
  set(after(x, 1), point.y);
}

Plane HsmOptionTable::plane() const {
  auto reals = Plane{}.reals();
  for (int k = 0; k < std::ssize(reals); ++k) reals[k] = (*this)[after(RealOption::plane, k)];
  return Plane::from_reals(reals.data());
}

void HsmOptionTable::lock(IntOption option) {
  change_state(option, OptionState::set, OptionState::locked, option_error::wrong_state, "NRHPIHS;");
}

// The way back leads to unset, not to set: reads of the option fail until a new value is written.
void HsmOptionTable::unlock(IntOption option) {
  change_state(option, OptionState::locked, OptionState::unset, option_error::not_locked, "NRHUIHS;");
}

void HsmOptionTable::change_state(IntOption option, OptionState from, OptionState to, Error refusal,
                                  const char* routine) {
  OptionEntry<int32_t>* entry = entry_in(integers_, option);
  if (!entry || entry->state != from) {
    attempt([&] { print_option(option); });
    fail(entry ? refusal : Error::bad_argument, routine);
  }
  entry->state = to;
}

// Locks are dropped too and no stack is deleted here, which is why `start_new_run` lets
// `clean_up_run` use the handles first.
void HsmOptionTable::reset() {
  for (auto& entry : integers_) entry.state = OptionState::unset;
  for (auto& entry : reals_) entry.state = OptionState::unset;
}

}  // namespace qor::pocketing
