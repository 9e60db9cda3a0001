#include "launcher/start/session.h"

#include "runtime/files/files.h"
#include "runtime/text/codepage.h"

namespace launcher {

Session& session() {
    static Session s;
    return s;
}

RunLog::RunLog() = default;
RunLog::~RunLog() = default;

bool RunLog::open(const std::string& path) {
    out_.reset();
    try {
        out_ = std::make_unique<files::NewFile>(path);
    } catch (const files::FileError&) {
        return false;
    }
    return true;
}

bool RunLog::is_open() const { return out_ && out_->is_open(); }

void RunLog::line(std::string_view text) {
    if (!is_open()) return;
    std::string bytes;
    try {
        bytes = cp936::encode(text);
    } catch (const cp936::CodepageError&) {
        bytes = text;   // a trace line: keep what can be kept rather than lose it
    }
    try {
        out_->write(bytes + "\r\n");
    } catch (const files::FileError&) {
        // The run log is a trace nothing reads: a full disk must not stop a calculation.
    }
}

RunLog& run_log() {
    static RunLog log;
    return log;
}

}  // namespace launcher
