#include "runtime/text/textfile.h"

#include "runtime/files/files.h"
#include "runtime/files/temp_folder.h"
#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

class TextFile : public testing::Test {
protected:
    std::string bytes_of(const fs::path& p) {
        try {
            return files::read_file(p.string());
        } catch (const files::FileError&) {
            return "(missing)";
        }
    }
    void put_bytes(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // The message of the FileError that `action` throws.
    template <class F>
    std::string error_of(F action) {
        try {
            action();
        } catch (const vb::FileError& e) {
            return e.what();
        }
        return "(no error)";
    }

    const files::TempFolder folder_{"rt_text"};
    const fs::path dir_ = folder_.path();
    vb::TextFiles files_;
};

TEST_F(TextFile, PrintJoinsItemsAndFillsZones) {
    const fs::path p = dir_ / "A01.0A1";
    files_.open(p, vb::OpenMode::Output, 1);
    files_.print(1, {9});
    files_.print(1, {int16_t{3}, vb::zone, 30, vb::zone, 5});            // three integers in zones
    files_.print(1, {"12345678901234567", vb::zone, 1});                 // past the zone start
    files_.print(1, {"12345678901234", vb::zone, "x"});                  // ends just before a zone start
    files_.print(1, {"a", vb::zone, vb::zone, "x"});                     // a zone step after a zone step
    files_.print(1, {vb::zone, "x"});                                    // an empty first zone
    files_.print(1, {vb::Format(0.75, "###.0###  "), vb::zone});         // record left open ...
    files_.print(1, {vb::Format(2.0, "###.0###  "), vb::zone});
    files_.print(1);                                                     // ... and ended
    files_.print(1, {"a", vb::join});
    files_.print(1, {"b"});
    files_.print(1, {"墩台", vb::zone, 1});                              // two columns a character
    files_.print(1, {0.1f, 2.5, -3, 0.00001, "---- 截面类型号"});
    files_.print(1, {vb::Str(12), "       ---- 截面外轮廓节点数"});
    files_.close(1);

    auto blanks = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
    const std::string expected = cp936::encode(
        std::string(" 9 \r\n") +
        " 3 " + blanks(11) + " 30 " + blanks(10) + " 5 \r\n" +
        "12345678901234567" + blanks(11) + " 1 \r\n" +
        "12345678901234" + "x\r\n" +
        "a" + blanks(27) + "x\r\n" +
        blanks(14) + "x\r\n" +
        ".75  " + blanks(9) + "2.0  " + blanks(9) + "\r\n" +
        "ab\r\n" +
        "墩台" + blanks(10) + " 1 \r\n" +
        " .1  2.5 -3  1E-05 ---- 截面类型号\r\n" +
        " 12       ---- 截面外轮廓节点数\r\n");
    EXPECT_EQ(bytes_of(p), expected);
}

TEST_F(TextFile, WriteQuotesTextsAndOutputReplacesAppendAdds) {
    const fs::path p = dir_ / "w.dat";
    files_.open(p, vb::OpenMode::Append, 2);  // Append creates a missing file
    files_.write(2, {"A01", 1.5, -0.25, vb::zone, int16_t{3}, "墩台"});
    files_.close(2);
    EXPECT_EQ(bytes_of(p), cp936::encode("\"A01\",1.5,-.25,3,\"墩台\"\r\n"));

    files_.open(p, vb::OpenMode::Append, 2);
    files_.print(2, {"more"});
    files_.close(2);
    EXPECT_EQ(bytes_of(p), cp936::encode("\"A01\",1.5,-.25,3,\"墩台\"\r\nmore\r\n"));

    files_.open(p, vb::OpenMode::Output, 2);
    files_.print(2, {"new"});
    files_.close_all();
    EXPECT_EQ(bytes_of(p), "new\r\n");

    // Output starts a new file: a link of that name (a trace file's name in the project
    // folder) is replaced itself, and the file it points at keeps its content.
    const files::TempFolder elsewhere{"rt_text_outside"};
    const fs::path kept = elsewhere / "kept.txt";
    put_bytes(kept, "the user's file");
    const fs::path link = dir_ / "a.dat";
    fs::create_symlink(kept, link);
    files_.open(link, vb::OpenMode::Output, 3);
    files_.print(3, {"FileName=PLAT"});
    files_.close(3);
    EXPECT_EQ(bytes_of(kept), "the user's file");
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(bytes_of(link), "FileName=PLAT\r\n");
}

// A Replace file is written whole at Close and only then: until Close, and when the writer
// drops it, the old file stays as it was; no temporary file is left behind.
TEST_F(TextFile, ReplaceWritesTheWholeFileAtClose) {
    const fs::path p = dir_ / "A01.0A1";
    put_bytes(p, "old\r\n");
    for (const bool dropped : {true, false}) {
        files_.open(p, vb::OpenMode::Replace, 3);
        files_.print(3, {"桥", 2});
        EXPECT_EQ(bytes_of(p), "old\r\n");
        if (dropped) files_.drop(3);
        else files_.close(3);
        EXPECT_EQ(bytes_of(p), dropped ? "old\r\n" : cp936::encode("桥 2 \r\n")) << dropped;
        EXPECT_EQ(folder_.names(), std::set<std::string>{"A01.0A1"});
    }
    files_.open(dir_ / "missing" / "A01.0A1", vb::OpenMode::Replace, 4);
    files_.print(4, {1});
    EXPECT_NE(error_of([&] { files_.close(4); }).find("写文件出错："), std::string::npos);
    EXPECT_EQ(error_of([&] { files_.print(4, {1}); }), "错误的文件名或号：#4");   // closed all the same
}

TEST_F(TextFile, InputReadsItemsLinesAndEof) {
    const fs::path p = dir_ / "GuestTitle";
    put_bytes(p, cp936::encode(" 9 \r\n"
                               "A01\r\n"
                               "A01   示例：40+60+40m 三跨\r\n"
                               "/home/桥梁/EXAMPLE,extra\n"                // LF only
                               " 3       ---- 截面类型号 \r\n"
                               "12.5000  -.2500  .0000  \r\n"
                               "1E-05,\"quoted, text\" , 7\r\n"
                               "\r\n"                                      // one value 0
                               " 2.5 3.5\r\n"
                               "1,,2\r\n"
                               "last"));
    files_.open(p, vb::OpenMode::Input, 3);
    int16_t count = 0;
    std::string name, folder, rest, quoted;
    files_.input(3, count, name);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(name, "A01");
    EXPECT_EQ(files_.line_input(3), "A01   示例：40+60+40m 三跨");
    files_.input(3, folder);
    EXPECT_EQ(folder, "/home/桥梁/EXAMPLE");
    EXPECT_EQ(files_.line_input(3), "extra");

    int32_t k = 0;
    files_.input(3, k, rest);
    EXPECT_EQ(k, 3);
    EXPECT_EQ(rest, "---- 截面类型号 ");

    double a = 1, b = 1, c = 1, e = 1, empty = 1;
    int32_t seven = 0;
    files_.input(3, a, b, c, e, quoted, seven, empty);
    EXPECT_EQ(a, 12.5);
    EXPECT_EQ(b, -0.25);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(e, 1e-5);
    EXPECT_EQ(quoted, "quoted, text");
    EXPECT_EQ(seven, 7);
    EXPECT_EQ(empty, 0);

    int16_t even1 = 0, even2 = 0;
    float f1 = 0, f2 = 1, f3 = 0;
    files_.input(3, even1, even2, f1, f2, f3);
    EXPECT_EQ(even1, 2);  // halves to even, as every integer read
    EXPECT_EQ(even2, 4);
    EXPECT_EQ(f1, 1.0f);
    EXPECT_EQ(f2, 0.0f);  // nothing between the commas
    EXPECT_EQ(f3, 2.0f);

    EXPECT_FALSE(files_.eof(3));
    EXPECT_EQ(files_.line_input(3), "last");
    EXPECT_TRUE(files_.eof(3));
    EXPECT_EQ(error_of([&] { files_.input(3, a); }), "输入超出文件尾：" + p.string());
    EXPECT_EQ(error_of([&] { files_.line_input(3); }), "输入超出文件尾：" + p.string());
}

TEST_F(TextFile, EmptyFileIsAtEnd) {
    put_bytes(dir_ / "empty", "");
    files_.open(dir_ / "empty", vb::OpenMode::Input, 1);
    EXPECT_TRUE(files_.eof(1));
}

TEST_F(TextFile, FailuresAreFileErrorsWithAMessage) {
    const fs::path missing = dir_ / "nofile.0A1";
    EXPECT_EQ(error_of([&] { files_.open(missing, vb::OpenMode::Input, 1); }), "文件未找到：" + missing.string());
    EXPECT_EQ(error_of([&] { files_.open(dir_, vb::OpenMode::Input, 1); }), "路径/文件访问错误：" + dir_.string());
    const fs::path no_folder = dir_ / "no" / "x.dat";
    EXPECT_EQ(error_of([&] { files_.open(no_folder, vb::OpenMode::Output, 1); }),
              "路径/文件访问错误：" + no_folder.string());

    // A file that is no text of code page 936 is refused at its opening, naming the record;
    // nothing of it is read, so no reader takes it for another text.
    const fs::path bad = dir_ / "bad.dat";
    const struct {
        std::string bytes, reason;
    } not_text[] = {
        {"ok\r\nA\xFF\xFE\r\n", "第 2 行含有代码页 936 以外的字节，不是 GB 编码的文本"},
        {"\xEF\xBB\xBFok\r\n", "文件以 UTF-8 字节顺序标记开头，不是 GB 编码的文本文件"},
        {std::string("ok\r\n1\0 2\r\n", 9), "第 2 行含有空字符（NUL），不是文本文件"},
    };
    for (const auto& c : not_text) {
        put_bytes(bad, c.bytes);
        EXPECT_EQ(error_of([&] { files_.open(bad, vb::OpenMode::Input, 1); }), "文件 " + bad.string() + " 无法使用：" + c.reason);
    }
    EXPECT_EQ(vb::text_fault("ok\r\n" + std::string(10, '1'), 8), "第 2 行长达 10 个字节，文件已损坏");
    EXPECT_EQ(vb::text_fault(cp936::encode("ok\r\n中文\r\n")), "");

    // Items that are not numbers or do not fit the variable.
    const fs::path items = dir_ / "items.dat";
    put_bytes(items, "abc 1-2 40000 1e400 1e39\r\n");
    files_.open(items, vb::OpenMode::Input, 1);
    double d = 0;
    int16_t i = 0;
    float f = 0;
    const std::string where = "文件 " + items.string() + " 第 1 行";
    EXPECT_EQ(error_of([&] { files_.input(1, d); }), "类型不匹配：" + where + "的“abc”不是数字");
    EXPECT_EQ(error_of([&] { files_.input(1, d); }), "类型不匹配：" + where + "的“1-2”不是数字");
    EXPECT_EQ(error_of([&] { files_.input(1, i); }), "溢出：" + where + "的“40000”超出整数的范围");
    EXPECT_EQ(error_of([&] { files_.input(1, d); }), "溢出：" + where + "的“1e400”超出双精度数的范围");
    EXPECT_EQ(error_of([&] { files_.input(1, f); }), "溢出：" + where + "的“1e39”超出单精度数的范围");

    // File numbers and modes.
    EXPECT_EQ(error_of([&] { files_.open(items, vb::OpenMode::Input, 1); }), "文件已打开：#1");
    EXPECT_EQ(error_of([&] { files_.print(1, {"x"}); }), "错误的文件模式：#1");
    EXPECT_EQ(error_of([&] { files_.print(7, {"x"}); }), "错误的文件名或号：#7");
    EXPECT_EQ(error_of([&] { files_.open(items, vb::OpenMode::Input, 0); }), "错误的文件名或号：#0");

    // A text that code page 936 cannot hold writes nothing of its statement.
    const fs::path out = dir_ / "out.dat";
    files_.open(out, vb::OpenMode::Output, 2);
    files_.print(2, {"keep"});
    EXPECT_EQ(error_of([&] { files_.print(2, {"a", "한"}); }),
              "文件 " + out.string() + " 不能写入代码页 936 以外的字符：“한”");
    files_.close(2);
    EXPECT_EQ(bytes_of(out), "keep\r\n");
}

}  // namespace
