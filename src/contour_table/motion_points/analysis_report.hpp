// The printed analysis of a contour that is about to be discretised.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "kernel/sides/side_table.hpp"

namespace qor::contour_table {

enum class Topic { everything, element_data, continuity, tangency, local_shape, origin_numbers };

/// A caller's switch for each topic, on when it is 1. The report switches off what it cannot, or no longer does, print.
class ReportOptions {
 public:
  static constexpr std::size_t topic_count = 6;

  explicit ReportOptions(int32_t* switches) : switches_{switches, topic_count} {}

  bool wants(Topic topic) const { return switches_[static_cast<int>(topic)] == 1; }
  void set(Topic topic, bool wanted) { switches_[static_cast<int>(topic)] = wanted ? 1 : 0; }

 private:
  std::span<int32_t, topic_count> switches_;
};

/// The origin numbers are the attributes of the contour, where it has any. A ";" ends the title.
void print_analysis(ReportOptions options, SideView contour, std::string_view title);

}  // namespace qor::contour_table
