// Splitting the project bundles back into the single project files, and the pile-data upgrade
// of older structure bundles.
//
// A bundle is a text file of records (CR LF; LF accepted). A marker record begins with
// "===000" (structure bundle .000) or "===pre" (prestress bundle .PRE); its characters 10 to 12
// name the member (its extension without the point) or are "END" for the end marker. The
// record after a member marker is the member's path as the writer packed it and is dropped;
// every other record belongs to the member of the last marker before it. Records are copied
// as bytes, so member files come out byte for byte as packed (with CR LF line ends).
//
// Every routine returns the messages to show the user, in order; an empty list means done
// without remark. Files are replaced through temporary files and renames, so a failure never
// leaves half a file.
#pragma once

#include <string>
#include <vector>

namespace launcher {

// Fills the pier-centre eccentricity into every old pier record of the .001 member (the
// section number followed directly by "----") from the 11th pile value of that support in the
// .0A9 member. `stem` is the project folder joined with the main name. A bundle without pier
// data is left alone; a bundle whose pier data do not add up (more than 50 supports, fewer
// pile records or .001 support headers than the span count promises) is reported and left as
// it was.
std::vector<std::string> upgrade_pile_section(const std::string& stem);

// Splits folder/main.000 (name matched without regard to case) into its member files in the
// folder. A file whose first record is not a marker is not a bundle: nothing happens.
std::vector<std::string> split_000_bundle(const std::string& folder, const std::string& main_name);

// Splits folder/main.pre (any case) the same way by its "===pre" markers.
std::vector<std::string> split_pre_bundle(const std::string& folder, const std::string& main_name);

}  // namespace launcher
