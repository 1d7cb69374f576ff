/*
 * Gathers one entry per frame and boils them down to a single line of text. Add appends to work_
 * and at_ together, so index i means the same frame in both; filled_ skips some frames and can't
 * be matched to them. Summary sorts copies and leaves the members as they were.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace app {

namespace {
constexpr double kBudget = 1.0 / 60.0;
}

void FrameStats::Add(double workSeconds, double now, uint64_t uploads, uint64_t pixels) {
  work_.push_back(static_cast<float>(workSeconds));
  at_.push_back(static_cast<float>(now));
  // A still frame drawn nowhere fills nothing and is left out.
  if (pixels != pixels_ && screen_ > 0) filled_.push_back(float(double(pixels - pixels_) / double(screen_)));
  // The caller passes running totals, so the last one is kept to take differences: on a screen of
  // 1000 pixels, totals of 1500 and then 2500 give 1.5 and 1.0 screens.
  pixels_ = pixels;
  if (uploads != uploads_) lastUploadAt_ = now;
  uploads_ = uploads;
}

std::string FrameStats::Summary() const {
  if (work_.empty()) return "frame work: no frames";
  std::vector<float> sorted = work_;
  std::sort(sorted.begin(), sorted.end());
  // The rank is rounded down: of 200 frames p99 takes index 197 (0.99 * 199 = 197.01), the third
  // longest.
  auto at = [&](double q) { return 1000.0 * sorted[static_cast<size_t>(q * double(sorted.size() - 1))]; };
  std::vector<float> filled = filled_;
  std::sort(filled.begin(), filled.end());
  auto screens = [&](double q) {
    return filled.empty() ? 0.0 : double(filled[static_cast<size_t>(q * double(filled.size() - 1))]);
  };
  // A frame of exactly the budget is not over; the budget is narrowed to float like the stored
  // times, so equal ones compare equal.
  const auto over = sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), static_cast<float>(kBudget));
  // The five longest, in the order they came: a stall on entering a scene shows where it falls.
  std::vector<size_t> longest(work_.size());
  for (size_t i = 0; i < longest.size(); ++i) longest[i] = i;
  const size_t shown = std::min<size_t>(5, longest.size());
  std::partial_sort(longest.begin(), longest.begin() + std::ptrdiff_t(shown), longest.end(),
                    [&](size_t a, size_t b) { return work_[a] > work_[b]; });
  longest.resize(shown);
  // Indices grow in order of arrival, so sorting them undoes the ranking by length.
  std::sort(longest.begin(), longest.end());
  std::string tail = "; longest:";
  for (size_t i : longest) {
    char one[48];
    std::snprintf(one, sizeof one, "%s %.1f ms at %.2f s", i == longest.front() ? "" : ",", 1000.0 * work_[i],
                  double(at_[i]));
    tail += one;
  }
  char line[320];
  std::snprintf(line, sizeof line,
                "frame work: %zu frames, p50 %.2f p90 %.2f p99 %.2f p99.9 %.2f max %.2f ms, %td over 16.7 ms; "
                "screens filled a frame: p50 %.2f p99 %.2f max %.2f; texture uploads: %llu, the last at %.1f s",
                sorted.size(), at(0.5), at(0.9), at(0.99), at(0.999), at(1.0), over, screens(0.5), screens(0.99),
                screens(1.0),
                static_cast<unsigned long long>(uploads_), lastUploadAt_);
  return line + tail;
}

}  // namespace app
