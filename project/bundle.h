// The project bundles: one text file that holds several project files, the structure bundle
// MainName.000 and the prestress bundle MainName.PRE.
//
// A bundle is a text file of records (CR LF; LF accepted). Each member is a marker record,
// a record with the member's full path as the writer packed it, and the member's records; the
// end marker closes the bundle. A marker record begins with "===000" (structure bundle) or
// "===pre" (prestress bundle); its characters 10 to 12 name the member (its extension without
// the point) or are "END" for the end marker. Records are copied as bytes, so member files
// come out of a split byte for byte as packed (with CR LF line ends).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "project/naming.h"
#include "runtime/files/files.h"

namespace project {

// The member marker: "===000===" and the extension without its point, five times, then
// "===V5.0==" (structure, 69 characters); "===pre===" and the extension, five times, then
// "===pre" (prestress). `extension` may carry its point: the last three characters count.
std::string bundle_marker(BundleKind kind, std::string_view extension);
// The end marker: "===000===END" five times, then "===000===END===000" (structure, 78
// characters); "===pre===END" five times, then "===pre" (prestress).
std::string bundle_end(BundleKind kind);

struct BundleMember {
    std::string extension;   // with its point (".0A1")
    std::string path;        // the full path written in the path record (UTF-8)
    std::string bytes;       // the member file as it is on disk
};

// The bundle's bytes: per member its marker, its path (code page 936) and its records, each
// ended by CR LF (a record may end in LF alone; a last record without an end gets one; an
// empty member adds nothing); then the end marker. In a prestress bundle an empty record goes
// before the members .02P, .P2P and .05P. Throws cp936::CodepageError for a path that code
// page 936 cannot hold.
std::string pack_bundle(BundleKind kind, const std::vector<BundleMember>& members);

// The message of project files that files::replace_files could not all put in place: the file
// that could not be written, what was therefore not done (`not_done`, as "没有分解该文件"), and
// what the project holds: its files unchanged, or the names under which files stay that could
// not be given back their own; then the system's own words.
std::string files_not_replaced(const files::ReplaceError& e, const std::string& not_done);

// Splits folder/main.000 (name matched without regard to case) into its member files in the
// folder. A file whose first record is not a marker is not a bundle: nothing happens. The whole
// bundle is read first: a record that code page 936 cannot read, a marker without an
// extension, a member that is not one of the kind's (bundle_members: never a bundle, never a
// file of the other bundle), a member that comes twice, a member without its path record, or a
// missing end marker is reported and no member is written. The member files are put in place
// all or none (files::replace_files): each is written in full beside its target first, and only
// then do they take their names; a failure (a full disk, a file that cannot be replaced) leaves
// every project file as it was, and its message says so, or, when an old file cannot be given
// its name back, names the file it stays whole under. Returns the messages to show the user,
// in order; an empty list means done.
std::vector<std::string> split_000_bundle(const std::string& folder, const std::string& main_name);

// Splits folder/main.pre (any case) the same way by its "===pre" markers. The empty record
// packed before the markers of .02P, .P2P and .05P is dropped, so that a split bundle packs
// again to the same bytes.
std::vector<std::string> split_pre_bundle(const std::string& folder, const std::string& main_name);

// The member files of a bundle saved after it: each file of a member that was changed later than
// the bundle and no longer holds the bundle's copy. A split would put the older copy over it, so
// the opening of a project asks first (newer_files_question). Nothing newer when the bundle is
// missing, not a bundle, or cannot be read whole (the split reports that).
struct NewerFile {
    std::string path;        // as found on disk
    std::string extension;   // of the member, in capitals, without its point
    std::string time;        // of its last change, local, "2026-03-05 14:07:09"
};
struct BundleAge {
    std::string path, time;   // the bundle as found, and the time of its last change
    std::vector<NewerFile> newer;
};
// `as_opened` gives a member's bytes in the layout the opening leaves its file in (the opening
// rewrites some files after the split); a file and its copy in the bundle are compared that way,
// so that a file the opening itself rewrote is not taken for newer data.
using MemberAsOpened = std::function<std::string(const std::string& extension, const std::string& bytes)>;
BundleAge newer_than_bundle(const std::string& folder, const std::string& main_name, BundleKind kind,
                            const MemberAsOpened& as_opened = {});
// The question put before a split over newer files, naming the bundle, the files and their
// times: Yes keeps them and brings the bundle up to date (split_keeping_newer), No splits the
// bundle over them.
std::string newer_files_question(const BundleAge& age);
// Splits the bundle except the members of the newer files, which stay as they stand, and then
// packs the bundle anew from the project's files (write_bundle, every member of the kind), so
// that bundle and files agree again. Nothing is packed when the split fails. The messages to
// show, in order.
std::vector<std::string> split_keeping_newer(const std::string& folder, const std::string& main_name, BundleKind kind,
                                             const BundleAge& age);

// Packs the project files folder/main + each extension that exist, in that order, into the
// bundle of the kind (main.000 or main.PRE) and puts it in place through a temporary file. A
// bundle there that cannot be read as a whole (as the split reads it) is first copied beside
// it, to its name with ".damaged" added (and a number when that is taken), and the message
// says so. A member that cannot be read or whose path code page 936 cannot hold leaves the
// bundle as it was. The messages to show, in order; `written` when the new bundle is in place.
struct BundleWrite {
    bool written = false;
    std::vector<std::string> messages;
};
BundleWrite write_bundle(const std::string& folder, const std::string& main_name, BundleKind kind,
                         const std::vector<std::string>& extensions);

}  // namespace project
