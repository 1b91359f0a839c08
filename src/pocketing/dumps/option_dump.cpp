/*
 * Prints options by looking each one up in the run's table and passing its entry, with the wording
 * for its value type, to one shared template. The template prints the label lines, then the state,
 * then the value if there is one. A bad number or a pristine entry raises an error, which also
 * ends a dump of the whole table at that point.
 */
#include "pocketing/dumps/option_dump.hpp"

#include <span>
#include <string>

#include "platform/error_trail.hpp"
#include "platform/text.hpp"
#include "pocketing/dumps/option_labels.hpp"

namespace qor::pocketing {
namespace {

// 180 divided by pi: an angle stored as 0.5 is shown as about 28.65 degrees.
constexpr double degrees_per_radian = 57.295779513082316;
constexpr int rule_width = 49;

/// What differs between the dump of an integer option and that of a real one.
struct Wording {
  std::span<const OptionLabel> labels;
  // Options numbered from here on get the undocumented line as well as any label they have.
  int32_t first_undocumented;
  std::string_view undocumented;
  std::string_view unknown_state;
  std::string_view value;
};

constexpr Wording integer_wording{integer_option_labels, first_undocumented_integer, "NON DOCUMENTE : CORRIGER NRHDUMI",
                                  "NRHDUMI IVAL_IHSM INCONNU", "..........  --> VALEUR :"};
constexpr Wording real_wording{real_option_labels, first_undocumented_real, "NON DOCUMENTE : CORRIGER NRHDUMR",
                               "NRHDUMR IVAL_RHSM INCONNU", ".......... --> VALEUR :"};

template <class Value>
void print_entry(int32_t number, const OptionEntry<Value>* entry, const Wording& wording) {
  // Null stands for a number the table does not have; failing first means that nothing is printed
  // for it.
  if (!entry) fail(Error::bad_argument);
  // The search goes on after a match, so an option with several label lines gets them all, in
  // table order.
  for (const OptionLabel& label : wording.labels) {
    if (label.option == number) print_line(label.line);
  }
  if (number >= wording.first_undocumented) print_line(wording.undocumented);

  // The state is printed before the failure, so the output ends with the option at fault and its
  // state code.
  if (entry->state == OptionState::pristine) {
    print_line(wording.unknown_state, static_cast<int32_t>(entry->state));
    fail(option_error::wrong_state);
  }
  if (entry->state == OptionState::unset) {
    print_line(".......... (-) NON RESOLU");
  } else {
    // Any state other than pristine, unset or locked is shown as resolved.
    print_line(entry->state == OptionState::locked ? ".......... (!) VEROUILLE" : ".......... (+) RESOLU");
    print_line(wording.value, entry->value);
  }
}

// These values are held in radians; a real option missing from this list is printed without its
// line in degrees.
bool is_angle(RealOption option) {
  using enum RealOption;
  return option == corner_limit_angle || option == side_corner_limit_angle || option == lead_amplitude ||
         option == lead_angle || option == ramping_angle || option == transition_angle;
}

void print_rule(char stroke) { print_line(std::string(rule_width, stroke)); }

}  // namespace

void print_option(IntOption option) {
  const TrailEntry trail{"NRHDUMI;"};
  print_entry(static_cast<int32_t>(option), options().find(option), integer_wording);
}

void print_option(RealOption option) {
  const TrailEntry trail{"NRHDUMR;"};
  const OptionEntry<double>* entry = options().find(option);
  // Has to come before the test below, which reads through the pointer: a null entry fails in this
  // call.
  print_entry(static_cast<int32_t>(option), entry, real_wording);
  if (is_angle(option) && entry->state != OptionState::unset)
    print_line("              SOIT :", entry->value * degrees_per_radian, " DEGRES");
}

void print_options() {
  const TrailEntry trail{"NRHDUM;"};
  print_rule('=');
  print_line("NRHDUM ---- OPTIONS ENIERES DE NRHSMI ");
  print_rule('-');
  // Option numbers start at 1, so the count itself is the last valid number.
  for (int32_t number = 1; number <= HsmOptionTable::integer_count; ++number) print_option(IntOption{number});
  print_rule('-');
  print_line("NRHDUM ---- OPTIONS REELLES DE NRHSMI");
  print_rule('-');
  for (int32_t number = 1; number <= HsmOptionTable::real_count; ++number) print_option(RealOption{number});
  print_rule('=');
}

}  // namespace qor::pocketing
