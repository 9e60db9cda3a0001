// The figures the README and docs/examples.md give about the examples, and the same figures
// from an example's runs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "examples/new_edition_checks.h"
#include "runtime/process/testing/program_folder.h"

namespace examples {

// The headline results of an example as the README's table of the examples states them, by
// column: "span" and "support" (girder 1's largest and least moment of the service-load
// envelopes, kN·m, as .RY5 prints them), "pier" (the largest vehicle force on a pier top of .555,
// kN to one decimal) and "check" (the summary of the example's checks). Empty when the table has
// no row for the example.
std::map<std::string, std::string> readme_headlines(const std::string& name);
// The closest stirrups of an example as the table of the smallest margins of docs/examples.md
// states them (column "stirrups", in mm, "—" for none), with the other columns of the row
// ("flexure", "zone", "web", "stresses") as they stand. Empty when the table has no row for the
// example.
std::map<std::string, std::string> documented_margins(const std::string& name);
// The room the stress check closest to its limit leaves, as the column "stresses" of those
// margins states it: the figure of its first "+x MPa left", "" when it states none.
std::string stated_stress_room(const std::map<std::string, std::string>& margins);
// The least room any stress check of `checks` leaves (MPa), with as many decimals as `stated`.
std::string stress_room(const StressChecks& checks, const std::string& stated);
// The crack width without the crack bars that a reinforced-concrete example's column "stresses"
// states in its brackets ("cracks 0.198 mm, g1 s6 (0.261 mm, g2 s2)": "0.261"), "" when it states
// none.
std::string stated_crack_width(const std::map<std::string, std::string>& margins);
// The largest crack width the lines of a .772 print ("裂缝df=" of the old edition, "裂缝Wfk=" of the
// new, mm), with as many decimals as `stated`; "" when they print none.
std::string largest_crack_width(const std::vector<std::string>& crack_report, const std::string& stated);
// The first three of those columns, from the results of the service-load chain of a project.
std::map<std::string, std::string> service_headlines(const process::testing::ProgramFolder& prog,
                                                     const std::string& project);
// The check summary of the table: "passes", or the number of failures ("3 failures").
std::string check_summary(long failures);

}  // namespace examples
