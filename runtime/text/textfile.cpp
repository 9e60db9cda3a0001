#include "runtime/text/textfile.h"

#include "runtime/files/files.h"
#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

namespace vb {
namespace {

constexpr std::size_t kZoneWidth = 14;
constexpr int kHighestFileNumber = 511;

std::string number_name(int number) { return "#" + std::to_string(number); }

// A whole item text as a number: an optional sign, digits with at most one point, an
// optional exponent. False for anything else ("abc", "1-2", "inf").
bool parse_number(std::string_view text, double& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string_view rest = text.substr(i);
    if (rest.empty() || rest.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return false;
    if (rest[0] == '+' || rest[0] == '-') return false;
    double magnitude = 0;
    const auto res = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, std::chars_format::general);
    if (res.ptr != rest.data() + rest.size()) return false;
    if (res.ec == std::errc::result_out_of_range) magnitude = Val(rest);  // 0, or throws OverflowError
    else if (res.ec != std::errc()) return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

PrintItem::PrintItem(double value) : kind_(Kind::number), printed_(print_number(value)), written_(CStr(value)) {}
PrintItem::PrintItem(float value) : kind_(Kind::number), printed_(print_number(value)), written_(CStr(value)) {}
PrintItem::PrintItem(int32_t value) : kind_(Kind::number), printed_(print_number(value)), written_(CStr(value)) {}
PrintItem::PrintItem(const char* text) : PrintItem(std::string_view(text)) {}
PrintItem::PrintItem(const std::string& text) : PrintItem(std::string_view(text)) {}
PrintItem::PrintItem(std::string_view text)
    : kind_(Kind::text), printed_(text), written_("\"" + std::string(text) + "\"") {}
PrintItem::PrintItem(Separator separator) : kind_(separator == Separator::zone ? Kind::zone : Kind::join) {}

// One open file. An output file keeps its stream and the column of its current record; an
// input file holds the file's bytes, the next unread record and the record being read
// (decoded to UTF-8) with the position in it.
class TextFiles::File {
public:
    File(std::filesystem::path path, OpenMode mode) : path_(std::move(path)), mode_(mode) {}

    std::filesystem::path path_;
    OpenMode mode_;

    // Output: a new file (files::NewFile). Append: the file's stream.
    std::unique_ptr<files::NewFile> new_;
    std::ofstream out_;
    std::string pending_;   // Replace: the records written so far
    std::size_t column_ = 0;  // bytes written since the last record end
    bool after_item_ = false; // the last thing written in the record was an item, not a zone step

    // Input.
    std::string bytes_;
    std::size_t next_ = 0;       // byte offset of the next record not yet loaded
    bool have_record_ = false;   // record_ holds the record being read
    std::string record_;
    std::size_t col_ = 0;        // byte offset in record_
    long record_number_ = 0;

    std::string where() const { return "文件 " + path_.string() + " 第 " + std::to_string(record_number_) + " 行"; }

    // Appends the code-page-936 form of a text to `buffer`.
    void encode_into(std::string& buffer, std::string_view text) const {
        try {
            buffer += cp936::encode(text);
        } catch (const cp936::CodepageError&) {
            throw FileError("文件 " + path_.string() + " 不能写入代码页 936 以外的字符：“" + std::string(text) + "”");
        }
    }

    void emit(const std::string& bytes) {
        if (mode_ == OpenMode::Replace) {
            pending_ += bytes;
            return;
        }
        if (new_) {
            try {
                new_->write(bytes);
            } catch (const files::FileError&) {
                throw FileError("写文件出错：" + path_.string());
            }
            return;
        }
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out_.flush();
        if (!out_) throw FileError("写文件出错：" + path_.string());
    }

    bool at_end() const { return !have_record_ && next_ >= bytes_.size(); }

    void load_record() {
        if (have_record_) return;
        if (at_end()) throw FileError("输入超出文件尾：" + path_.string());
        std::size_t end = bytes_.find('\n', next_);
        if (end == std::string::npos) end = bytes_.size();
        std::string_view raw(bytes_.data() + next_, end - next_);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        next_ = end + 1;
        ++record_number_;
        try {
            record_ = cp936::decode(raw);
        } catch (const cp936::CodepageError&) {
            throw FileError(where() + "含有代码页 936 以外的字节，不能读取");
        }
        have_record_ = true;
        col_ = 0;
    }

    void skip_blanks() {
        while (col_ < record_.size() && is_blank(record_[col_])) ++col_;
    }

    // One Input # item; a number also ends at a blank.
    std::string read_item(bool number) {
        load_record();
        skip_blanks();
        std::string item;
        if (col_ < record_.size() && record_[col_] == '"') {
            std::size_t close = record_.find('"', col_ + 1);
            if (close == std::string::npos) close = record_.size();
            item = record_.substr(col_ + 1, close - col_ - 1);
            col_ = std::min(close + 1, record_.size());
            col_ = std::min(record_.find(',', col_), record_.size());  // whatever follows the quote
        } else {
            std::size_t end = record_.find_first_of(number ? ", \t" : ",", col_);
            if (end == std::string::npos) end = record_.size();
            item = record_.substr(col_, end - col_);
            col_ = end;
        }
        skip_blanks();
        if (col_ < record_.size() && record_[col_] == ',') ++col_;
        else if (col_ >= record_.size()) have_record_ = false;
        return item;
    }
};

std::string text_fault(std::string_view bytes, std::size_t longest) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return "文件以 UTF-8 字节顺序标记开头，不是 GB 编码的文本文件";
    long number = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view record = bytes.substr(at, end - at);
        if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
        at = end + 1;
        const std::string line = "第 " + std::to_string(++number) + " 行";
        if (record.find('\0') != std::string_view::npos) return line + "含有空字符（NUL），不是文本文件";
        if (longest > 0 && record.size() > longest)
            return line + "长达 " + std::to_string(record.size()) + " 个字节，文件已损坏";
        try {
            cp936::decode(record);
        } catch (const cp936::CodepageError&) {
            return line + "含有代码页 936 以外的字节，不是 GB 编码的文本";
        }
    }
    return {};
}

TextFiles::TextFiles() = default;

TextFiles::~TextFiles() = default;  // each stream closes its file

void TextFiles::open(const std::filesystem::path& path, OpenMode mode, int number) {
    if (number < 1 || number > kHighestFileNumber) throw FileError("错误的文件名或号：" + number_name(number));
    if (files_.count(number)) throw FileError("文件已打开：" + number_name(number));
    auto file = std::make_unique<File>(path, mode);
    std::error_code ec;
    if (mode == OpenMode::Input) {
        if (!std::filesystem::exists(path, ec)) throw FileError("文件未找到：" + path.string());
        if (std::filesystem::is_directory(path, ec)) throw FileError("路径/文件访问错误：" + path.string());
        try {
            file->bytes_ = files::read_file(path.string());
        } catch (const files::FileError&) {
            throw FileError("路径/文件访问错误：" + path.string());
        }
        if (const std::string fault = text_fault(file->bytes_); !fault.empty())
            throw FileError("文件 " + path.string() + " 无法使用：" + fault);
    } else if (mode == OpenMode::Replace) {
        if (std::filesystem::is_directory(path, ec)) throw FileError("路径/文件访问错误：" + path.string());
    } else if (mode == OpenMode::Output) {
        // A new file takes the name: what had it (an older file, or a link to a file
        // elsewhere) is replaced, never written through.
        if (std::filesystem::is_directory(path, ec)) throw FileError("路径/文件访问错误：" + path.string());
        try {
            file->new_ = std::make_unique<files::NewFile>(path.string());
        } catch (const files::FileError&) {
            throw FileError("路径/文件访问错误：" + path.string());
        }
    } else {
        if (std::filesystem::is_directory(path, ec)) throw FileError("路径/文件访问错误：" + path.string());
        file->out_.open(path, std::ios::binary | std::ios::app);
        if (!file->out_) throw FileError("路径/文件访问错误：" + path.string());
    }
    files_.emplace(number, std::move(file));
}

void TextFiles::close(int number) {
    auto it = files_.find(number);
    if (it == files_.end()) return;
    std::unique_ptr<File> file = std::move(it->second);
    files_.erase(it);
    if (file->mode_ == OpenMode::Replace) {
        try {
            files::replace_file(file->path_.string(), file->pending_);
        } catch (const files::FileError& e) {
            throw FileError("写文件出错：" + std::string(e.what()));
        }
    }
    if (file->new_) {
        try {
            file->new_->close();
        } catch (const files::FileError&) {
            throw FileError("写文件出错：" + file->path_.string());
        }
    }
    if (file->out_.is_open()) {
        file->out_.close();
        if (!file->out_) throw FileError("写文件出错：" + file->path_.string());
    }
}

void TextFiles::drop(int number) noexcept {
    auto it = files_.find(number);
    if (it == files_.end()) return;
    std::unique_ptr<File> file = std::move(it->second);
    files_.erase(it);
    if (file->out_.is_open()) file->out_.close();
}

void TextFiles::close_together(std::initializer_list<int> numbers) {
    for (int number : numbers) {
        auto it = files_.find(number);
        if (it != files_.end() && it->second->mode_ != OpenMode::Replace) throw FileError("错误的文件模式：" + number_name(number));
    }
    std::vector<std::pair<std::string, std::string>> contents;
    for (int number : numbers) {
        auto it = files_.find(number);
        if (it == files_.end()) continue;
        contents.emplace_back(it->second->path_.string(), std::move(it->second->pending_));
        files_.erase(it);
    }
    try {
        files::replace_files(contents);
    } catch (const files::ReplaceError& e) {
        const std::string what = "写文件出错：" + std::string(e.what());
        if (!e.not_restored().empty()) throw PartlyReplacedError(what, e.not_restored());
        throw FileError(what);
    }
}

void TextFiles::close_all() {
    while (!files_.empty()) close(files_.begin()->first);
}

TextFiles::File& TextFiles::output_file(int number) {
    auto it = files_.find(number);
    if (it == files_.end()) throw FileError("错误的文件名或号：" + number_name(number));
    if (it->second->mode_ == OpenMode::Input) throw FileError("错误的文件模式：" + number_name(number));
    return *it->second;
}

TextFiles::File& TextFiles::input_file(int number) {
    auto it = files_.find(number);
    if (it == files_.end()) throw FileError("错误的文件名或号：" + number_name(number));
    if (it->second->mode_ != OpenMode::Input) throw FileError("错误的文件模式：" + number_name(number));
    return *it->second;
}

void TextFiles::print(int number, std::initializer_list<PrintItem> items) {
    File& f = output_file(number);
    // The statement is encoded whole before anything is written, so a text that cannot be
    // written leaves the file as it was.
    std::string bytes;
    std::size_t column = f.column_;
    bool record_open = false;  // the list ended with a separator
    bool after_item = f.after_item_;
    for (const PrintItem& item : items) {
        record_open = item.kind_ == PrintItem::Kind::zone || item.kind_ == PrintItem::Kind::join;
        if (item.kind_ == PrintItem::Kind::zone) {
            // The next zone start after the end of the previous item; a zone step that follows
            // another one (or opens the record) moves a whole zone on.
            const std::size_t next = after_item ? (column + kZoneWidth - 1) / kZoneWidth * kZoneWidth
                                                : (column / kZoneWidth + 1) * kZoneWidth;
            bytes.append(next - column, ' ');
            column = next;
            after_item = false;
        } else if (item.kind_ != PrintItem::Kind::join) {
            const std::size_t before = bytes.size();
            f.encode_into(bytes, item.printed_);
            column += bytes.size() - before;
            after_item = true;
        }
    }
    if (!record_open) {
        bytes += "\r\n";
        column = 0;
        after_item = false;
    }
    f.emit(bytes);
    f.column_ = column;
    f.after_item_ = after_item;
}

void TextFiles::write(int number, std::initializer_list<PrintItem> items) {
    File& f = output_file(number);
    std::string bytes;
    bool first = true;
    for (const PrintItem& item : items) {
        if (item.kind_ == PrintItem::Kind::zone || item.kind_ == PrintItem::Kind::join) continue;
        if (!first) bytes += ',';
        f.encode_into(bytes, item.written_);
        first = false;
    }
    bytes += "\r\n";
    f.emit(bytes);
    f.column_ = 0;
    f.after_item_ = false;
}

std::string TextFiles::line_input(int number) {
    File& f = input_file(number);
    f.load_record();
    f.have_record_ = false;
    return f.record_.substr(f.col_);
}

bool TextFiles::eof(int number) { return input_file(number).at_end(); }

long TextFiles::record_number(int number) { return input_file(number).record_number_; }

// One Input # item converted to a number kind; `convert` throws OverflowError for a value
// outside the kind.
template <class T, class Convert>
T TextFiles::read_number(int number, const char* kind, Convert convert) {
    File& f = input_file(number);
    const std::string item = f.read_item(true);
    try {
        double value = 0;
        if (!item.empty() && !parse_number(item, value)) {
            throw FileError("类型不匹配：" + f.where() + "的“" + item + "”不是数字");
        }
        return convert(value);
    } catch (const OverflowError&) {
        throw FileError("溢出：" + f.where() + "的“" + item + "”超出" + kind + "的范围");
    }
}

void TextFiles::read(int number, double& value) {
    value = read_number<double>(number, "双精度数", [](double v) { return v; });
}

void TextFiles::read(int number, float& value) {
    value = read_number<float>(number, "单精度数", [](double v) {
        if (std::fabs(v) > std::numeric_limits<float>::max()) throw OverflowError("溢出");
        return static_cast<float>(v);
    });
}

void TextFiles::read(int number, int16_t& value) { value = read_number<int16_t>(number, "整数", CInt); }

void TextFiles::read(int number, int32_t& value) { value = read_number<int32_t>(number, "长整数", CLng); }

void TextFiles::read(int number, std::string& value) { value = input_file(number).read_item(false); }

TextFiles& program_files() {
    static TextFiles files;
    return files;
}

}  // namespace vb
