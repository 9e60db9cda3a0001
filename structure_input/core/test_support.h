// Shared by the tests of the structure input core: message boxes captured through the script
// desktop, temporary folders, whole files as bytes, and qorvi run as a program.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/forms/app.h"
#include "runtime/forms/desktop.h"
#include "runtime/process/testing/program_folder.h"
#include "runtime/script/script_desktop.h"
#include "runtime/text/codepage.h"
#include "runtime/text/textfile.h"

namespace qorvi::test {

// While it lives, message boxes go to a script desktop and are collected here; each answers
// with its default button. It starts a new run of the forms, so a case does not inherit the
// end of the run of the case before it.
class MessageCapture {
public:
    MessageCapture() : desktop_("", ".", out_) {
        forms::set_desktop(&desktop_);
        forms::begin_run();
    }
    ~MessageCapture() { forms::set_desktop(nullptr); }
    // The texts of the message boxes shown so far ("title | text"), line breaks as \n.
    std::vector<std::string> take() {
        std::vector<std::string> texts;
        std::istringstream lines(out_.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("MSGBOX ", 0) != 0) continue;
            line = line.substr(7);
            texts.push_back(line.substr(0, line.rfind(" | ")));
        }
        out_.str("");
        return texts;
    }

private:
    std::ostringstream out_;
    forms::ScriptDesktop desktop_;
};

// The whole file; a missing file fails the test through files::FileError.
inline std::string read_file(const std::string& path) { return files::read_file(path); }

inline void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Opens the file for input under the number of vb::program_files(), runs `read` and closes the
// file again, also when `read` throws.
template <class Read>
void reading(const std::string& path, int number, Read read) {
    vb::program_files().open(path, vb::OpenMode::Input, number);
    try {
        read();
    } catch (...) {
        vb::program_files().close(number);
        throw;
    }
    vb::program_files().close(number);
}

// The bytes that `write` prints to the file at the path, opened for output under the number
// of vb::program_files() while it runs.
template <class Write>
std::string written(const std::string& path, int number, Write write) {
    vb::program_files().open(path, vb::OpenMode::Output, number);
    write();
    vb::program_files().close(number);
    return read_file(path);
}

// qorvi (or another input program of the suite) as the user runs it: a copy of the program in
// a temporary program folder, with the project folder "project" inside it, run under the
// script desktop.
class QorviProgram {
public:
    explicit QorviProgram(const std::string& name = "qorvi") : executable(program.copy_program(name)) {}

    struct Run {
        std::vector<std::string> lines;  // the transcript, then anything on standard error
        int status = -1;
        std::vector<std::string> starting(const std::string& prefix) const {
            std::vector<std::string> out;
            for (const std::string& l : lines)
                if (l.rfind(prefix, 0) == 0) out.push_back(l);
            return out;
        }
        // The message boxes other than the step menu's incomplete-data message at start.
        std::vector<std::string> messages() const {
            std::vector<std::string> out;
            for (const std::string& l : starting("MSGBOX"))
                if (l.find("数据不完整") == std::string::npos) out.push_back(l);
            return out;
        }
    };

    // GuestTitle as the launcher writes it, with the one project A01 in the folder given.
    void guest_title(const std::string& folder) const {
        program.write("GuestTitle", project::project_list_bytes({project::make_entry("A01", "示例", folder)}));
    }

    Run run(const std::string& script) const {
        const process::testing::RunResult result = program.run(executable, {.script = script});
        Run r;
        r.status = result.status;
        std::istringstream lines(result.out + result.err);
        for (std::string line; std::getline(lines, line);) r.lines.push_back(line);
        return r;
    }

    process::testing::ProgramFolder program;
    std::string executable;
    std::string project = program.project();
};

// Records as a text file holds them: code page 936, each ended by CR LF.
inline std::string records(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return cp936::encode(text);
}

// An elevation file as the elevation form writes it: `spans` spans of 10 m, `elements` elements
// shared out among them (the first spans take one more), a constant depth of 2 m, the support
// diaphragms and no mid-span diaphragm.
inline std::string elevation_file(int spans, int elements) {
    auto list = [](const std::vector<std::string>& items) {
        std::vector<std::string> out;
        for (size_t i = 0; i < items.size(); i += 10) {
            std::string record;
            for (size_t j = i; j < items.size() && j < i + 10; ++j) record += items[j] + "  ";
            out.push_back(record);
        }
        return out;
    };
    auto fixed = [](double v) {
        std::ostringstream text;
        text.setf(std::ios::fixed);
        text.precision(4);
        text << v;
        return text.str();
    };
    std::vector<std::string> counts, lengths, span_lengths, supports, depths;
    for (int j = 0; j < spans; ++j) {
        const int n = elements / spans + (j < elements % spans ? 1 : 0);
        counts.push_back(" " + std::to_string(n));
        for (int e = 0; e < n; ++e) lengths.push_back(fixed(10.0 / n));
        span_lengths.push_back(fixed(10));
    }
    for (int k = 0; k <= spans; ++k) supports.push_back(fixed(1));
    for (int i = 0; i <= elements; ++i) depths.push_back(fixed(2));
    std::vector<std::string> r = {"nspan,M,NHG:", " " + std::to_string(spans) + "  " + std::to_string(elements) + "  " +
                                                      std::to_string(spans + 1) + " ",
                                  "(span(i),i=1,nspan):"};
    auto add = [&r](const std::vector<std::string>& records) { r.insert(r.end(), records.begin(), records.end()); };
    add(list(span_lengths));
    add({"shape of the girder botton", " 0 ", " 2 ", "width of trans_plat"});
    add(list(supports));
    r.push_back("(mk(j),j=1,nspan):");
    add(list(counts));
    r.push_back("(ll(i),i=1,m):");
    add(list(lengths));
    r.push_back("(nmhg(j),(bmhg(j,i),smhg(j,i),nodemhg(j,i),i=1,nmhg(j)),j=1,nspan)");
    for (int j = 0; j < spans; ++j) r.push_back(" 0 ");
    r.push_back("(HH(i),i=1,m+1)");
    add(list(depths));
    // The depth at every whole metre of the girder line and at its end.
    const int whole_metres = 10 * spans + 1;
    add({"IHH_M", " " + std::to_string(whole_metres) + " ", "(HH_M(i),i=1,IHH_M)"});
    add(list(std::vector<std::string>(static_cast<size_t>(whole_metres), fixed(2))));
    r.push_back("END0A1");
    return records(r);
}

// A record of a good file (from 0) replaced by a damaged text, and what the reader must then
// say of the file.
struct RecordDamage {
    size_t record;
    std::string text, said;
};
// For each damage: the good records with that one replaced are written to the path, and
// `read` (which reads the file there) must throw a vb::FileError whose message holds `what`
// followed by the damage's `said`.
template <class Read>
void expect_damage_refused(const std::vector<std::string>& good, const std::vector<RecordDamage>& damages,
                           const std::string& path, const std::string& what, Read read) {
    for (const RecordDamage& d : damages) {
        SCOPED_TRACE(d.said);
        std::vector<std::string> lines = good;
        lines[d.record] = d.text;
        write_file(path, records(lines));
        try {
            read();
            ADD_FAILURE() << "taken";
        } catch (const vb::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(what + d.said), std::string::npos) << e.what();
        }
    }
}

// Lines of a script for the script desktop.
inline std::string click(const std::string& ref) { return "click " + ref + "\n"; }
inline std::string type(const std::string& ref, const std::string& text) { return "text " + ref + " \"" + text + "\"\n"; }
inline std::string enter(const std::string& ref) { return "key " + ref + " Enter\n"; }
inline std::string expect(const std::string& ref, const std::string& value) {
    return "expect " + ref + " \"" + value + "\"\n";
}
// A message box of the transcript, answered with OK unless told; line breaks as \n.
inline std::string msgbox(std::string text, const std::string& title, const std::string& answer = "ok") {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\\n");
    return "MSGBOX " + title + " | " + text + " | " + forms::button_caption(forms::answer_of_word(answer).value());
}

// A box of a form's dialog typed and confirmed by its button, after the script that opens the
// dialog: the one message shown says `said` (any refusal when it is empty), the box keeps the
// focus and `next`, the button the confirmation would have enabled, stays off (when given).
struct BoxRefusal {
    std::string box, typed, said, button, next{};
};
inline void expect_box_refused(QorviProgram& qorvi, const std::string& open, const BoxRefusal& c) {
    SCOPED_TRACE(c.box + " " + c.typed);
    const QorviProgram::Run r =
        qorvi.run(open + "text " + c.box + " \"" + c.typed + "\"\nclick " + c.button + "\n" +
                  (c.next.empty() ? "" : expect(c.next + ".Enabled", "False")) + expect(c.box + ".HasFocus", "True"));
    EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.starting("FAIL"));
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> messages = r.messages();
    ASSERT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
    EXPECT_NE(messages[0].find(c.said), std::string::npos) << messages[0];
}

// A section form as the user meets it: qorvi in a temporary program folder with the project
// A01 holding a 100 m girder in 20 elements, a plan and the section laws given.
class SectionFormTest : public ::testing::Test {
public:
    using Run = QorviProgram::Run;

    explicit SectionFormTest(const std::string& section_laws) {
        qorvi.guest_title(project);
        write_file(project + "/A01.0A1",
                   read_file(std::string(SUITE_SOURCE_DIR) + "/structure_input/girder_line/elevation/testdata/constant.0A1"));
        write_file(project + "/A01.0A2", "plan\r\n");
        write_file(project + "/A01.0A3", section_laws);
    }
    Run run(const std::string& script) { return qorvi.run(script); }
    std::string file(const std::string& ext) const { return read_file(project + "/A01" + ext); }
    bool exists(const std::string& ext) const { return std::filesystem::exists(project + "/A01" + ext); }
    static void no_failures(const Run& r) {
        EXPECT_TRUE(r.starting("FAIL").empty()) << testing::PrintToString(r.starting("FAIL"));
        EXPECT_EQ(r.status, 0);
    }
    // The records of a project file, decoded.
    std::vector<std::string> lines(const std::string& ext) const {
        std::vector<std::string> out;
        std::string text = cp936::decode(file(ext));
        for (size_t at; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2)) out.push_back(text.substr(0, at));
        return out;
    }

    QorviProgram qorvi;
    std::string project = qorvi.project;
};

// A step file damaged as files get damaged, each way by its name: cut in half, a record
// dropped (the record `dropped`, 0-based), a byte that is no code page 936, saved as UTF-8 or
// with a byte-order mark, a NUL byte, a line longer than any record. Each mode alters the bytes
// (UTF-8 only where the file holds Chinese).
inline std::vector<std::pair<std::string, std::string>> damaged_versions(const std::string& bytes, size_t dropped) {
    std::vector<std::string> rs;
    for (size_t at = 0; at < bytes.size();) {
        const size_t end = bytes.find('\n', at);
        rs.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at));
        at = end == std::string::npos ? bytes.size() : end + 1;
    }
    auto joined = [](const std::vector<std::string>& v) {
        std::string out;
        for (const std::string& r : v) out += r;
        return out;
    };
    const size_t middle = rs.size() / 2;
    std::vector<std::pair<std::string, std::string>> out;
    out.emplace_back("half", bytes.substr(0, bytes.size() / 2));
    std::vector<std::string> without = rs;
    if (dropped < without.size()) without.erase(without.begin() + static_cast<long>(dropped));
    out.emplace_back("dropped record", joined(without));
    std::vector<std::string> bad = rs;
    bad[middle].insert(0, "\xFF");
    out.emplace_back("bad GBK", joined(bad));
    if (const std::string utf8 = cp936::decode(bytes); utf8 != bytes) out.emplace_back("UTF-8", utf8);
    out.emplace_back("UTF-8 with BOM", "\xEF\xBB\xBF" + cp936::decode(bytes));
    out.emplace_back("BOM", "\xEF\xBB\xBF" + bytes);
    std::vector<std::string> nul = rs;
    nul[middle].insert(0, std::string(1, '\0'));
    out.emplace_back("NUL", joined(nul));
    std::vector<std::string> long_line = rs;
    long_line[middle].insert(0, std::string(20000, '1'));
    out.emplace_back("long line", joined(long_line));
    return out;
}

}  // namespace qorvi::test
