// Units of the reinforced-concrete check engines.
#pragma once

namespace zonx {

inline constexpr int kCrackUnit = 20;   // .772, the crack-width quantities
inline constexpr int kHulUnit = 21;     // .HUL, the reinforcement input
inline constexpr int kReportUnit = 22;  // .773, the reinforcement report
inline constexpr int kEmptyUnit = 24;   // .774, created empty by the new edition

// The mark of a steel area or stirrup area a piece or section cannot provide.
inline constexpr float kFailed = 999999.0f;

inline bool failed(float area) { return area >= kFailed; }
// An area as the result files show it: the failure value in place of any larger mark, so that
// every field keeps its number.
inline float shown(float area) { return failed(area) ? kFailed : area; }

}  // namespace zonx
