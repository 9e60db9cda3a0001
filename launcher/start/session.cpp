#include "launcher/start/session.h"

#include "runtime/text/codepage.h"

namespace launcher {

Session& session() {
    static Session s;
    return s;
}

bool RunLog::open(const std::string& path) {
    if (out_.is_open()) out_.close();
    out_.open(path, std::ios::binary | std::ios::trunc);
    return out_.is_open();
}

void RunLog::line(std::string_view text) {
    if (!out_.is_open()) return;
    try {
        out_ << cp936::encode(text);
    } catch (const cp936::CodepageError&) {
        out_ << text;   // a trace line: keep what can be kept rather than lose it
    }
    out_ << "\r\n";
    out_.flush();
}

RunLog& run_log() {
    static RunLog log;
    return log;
}

}  // namespace launcher
