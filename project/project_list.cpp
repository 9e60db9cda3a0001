#include "project/project_list.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "project/naming.h"
#include "project/records.h"
#include "runtime/files/commit.h"
#include "runtime/files/files.h"
#include "runtime/files/held_file.h"
#include "runtime/text/chars.h"
#include "runtime/text/codepage.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace project {

namespace {

// The count record: a number item (ended by a blank, a comma or the record end).
std::optional<int32_t> count_item(std::string_view record) {
    const size_t first = record.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    record.remove_prefix(first);
    const std::string_view item = record.substr(0, record.find_first_of(" ,"));
    size_t i = (item[0] == '+' || item[0] == '-') ? 1 : 0;
    size_t digits = 0, points = 0;
    for (; i < item.size(); ++i) {
        if (item[i] >= '0' && item[i] <= '9') ++digits;
        else if (item[i] == '.') ++points;
        else return std::nullopt;
    }
    if (digits == 0 || points > 1) return std::nullopt;
    try {
        return vb::CLng(vb::Val(item));
    } catch (const vb::OverflowError&) {
        return std::nullopt;
    }
}

std::string without_trailing_separators(std::string_view folder) {
    std::string path = files::native_path(folder);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string ProjectEntry::title() const { return vb::Trim(vb::Mid(title_record, 5)); }

std::string make_title_record(std::string_view main_name, std::string_view title) {
    return std::string(main_name) + vb::Space(std::max(0, 6 - vb::Len(main_name))) + vb::Trim(title);
}

ProjectEntry make_entry(std::string_view main_name, std::string_view title, std::string_view folder) {
    return {std::string(main_name), make_title_record(main_name, title), std::string(folder)};
}

bool valid_main_name(std::string_view main_name) {
    if (main_name.empty() || main_name.size() > 4) return false;
    return std::all_of(main_name.begin(), main_name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

std::string main_name_message() {
    return "文件主名必须由不超过 4 个字母或数字组成！\r\n请重新输入";
}

std::vector<ProjectEntry> example_entries(std::string_view program_folder) {
    static const char* const examples[][2] = {
        {"WK", "单箱7室下圆弧箱形截面，双悬臂，预应力梁"},
        {"WK3", "单箱3室下圆弧箱形截面，无悬臂"},
        {"F03", "实桥：箱形截面预应力梁, 内侧支座负反力"},
        {"CU01", "实桥: 箱形截面预应力梁, 内侧支座负反力"},
        {"A01", "示例：40+60+40m 三跨变高度预应力连续曲梁"},
        {"T01", "示例：现浇 T 形普通混凝土截面梁"},
        {"T02", "示例：预制 T 形截面预应力梁"},
        {"PLAT", "示例：实心板截面三跨等高度普通混凝土连续梁"},
        {"Ho1", "示例：预应力预制预应力空心板"},
    };
    const std::string folder = join_path(without_trailing_separators(program_folder), "EXAMPLE");
    std::vector<ProjectEntry> entries;
    for (const auto& example : examples) entries.push_back(make_entry(example[0], example[1], folder));
    return entries;
}

std::string project_list_bytes(const std::vector<ProjectEntry>& entries) {
    std::string text = vb::print_number(static_cast<int32_t>(entries.size())) + "\r\n";
    for (const ProjectEntry& e : entries) {
        text += e.main_name + "\r\n" + e.title_record + "\r\n" + e.folder + "\r\n";
    }
    return cp936::encode(text);
}

ProjectList parse_project_list(std::string_view bytes) {
    ProjectList list;
    std::vector<std::string> raw = records_of(bytes);
    // A record that is not code page 936 costs only the entry that holds it.
    const auto decoded = [&](size_t at) -> std::optional<std::string> {
        try {
            return cp936::decode(raw[at]);
        } catch (const cp936::CodepageError&) {
            return std::nullopt;
        }
    };
    const std::optional<std::string> count_record = raw.empty() ? std::nullopt : decoded(0);
    std::optional<int32_t> count = count_record ? count_item(*count_record) : std::nullopt;
    if (count && *count < 0) count = std::nullopt;
    // The entries are read while their records last: the count only says how many there
    // should be. Without a count that reads, the first record is a damaged count, unless the
    // records make whole entries without it (the count record was lost).
    // Blank records after the entries the count promises (all of them, without a count) are
    // no entry.
    const size_t promised = count ? 1 + 3 * static_cast<size_t>(*count) : 0;
    while (raw.size() > promised && raw.back().find_first_not_of(' ') == std::string::npos) raw.pop_back();
    const size_t first = count || raw.size() % 3 != 0 ? 1 : 0;
    const size_t records = raw.size() > first ? raw.size() - first : 0;
    list.entries_in_file = static_cast<int32_t>(records / 3);
    list.partial_entry = records % 3 != 0;
    list.count_missing = !count;
    list.count_read = count.value_or(list.entries_in_file);
    const int32_t wanted = std::min(list.entries_in_file, kMaxEntriesRead);
    for (int32_t i = 0; i < wanted; ++i) {
        const size_t at = first + 3 * static_cast<size_t>(i);
        std::optional<std::string> name = decoded(at), title = decoded(at + 1), folder = decoded(at + 2);
        if (name && title && folder) {
            list.entries.push_back({std::move(*name), std::move(*title), std::move(*folder)});
        } else {
            list.unreadable.push_back({i + 1, name.value_or("")});
        }
    }
    list.damaged = list.count_missing || list.count_read != list.entries_in_file || list.partial_entry ||
                   !list.unreadable.empty();
    return list;
}

std::optional<std::string> folder_refusal(std::string_view folder) {
    if (std::optional<std::string> why = folder_form_refusal(folder)) return why;
    const std::size_t bytes = cp936::encode(folder).size();
    if (bytes > kLongestFolder)
        return "项目文件夹 " + std::string(folder) + " 长达 " + vb::CStr(static_cast<int32_t>(bytes)) +
               " 个字节，计算程序只能使用不超过 " + vb::CStr(static_cast<int32_t>(kLongestFolder)) + " 个字节的文件夹";
    return std::nullopt;
}

std::optional<std::string> folder_form_refusal(std::string_view folder) {
    const std::string shown(folder);
    if (folder.empty()) return "项目文件夹为空";
    if (has_control_character(folder)) return "项目文件夹中含有换行等控制字符";
    if (folder.front() == ' ' || folder.back() == ' ') return "项目文件夹“" + shown + "”的开头或末尾有空格";
    if (folder.find_first_of(",\"") != std::string_view::npos) return "项目文件夹 " + shown + " 中含有逗号或引号";
    // A drive ("C:\x") is no full path here: the programs would take it for different folders.
    if (folder.front() != '/' && folder.front() != '\\') return "项目文件夹 " + shown + " 不是从根文件夹开始的完整路径";
    try {
        static_cast<void>(cp936::encode(folder));
    } catch (const cp936::CodepageError&) {
        return "项目文件夹 " + shown + " 中含有代码页 936 以外的字符";
    }
    return std::nullopt;
}

bool has_control_character(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::optional<std::string> entry_refusal(const ProjectEntry& entry) {
    if (!valid_main_name(entry.main_name))
        return "文件主名“" + (has_control_character(entry.main_name) ? std::string() : entry.main_name) +
               "”不是 1 至 4 个字母或数字";
    return folder_refusal(entry.folder);
}

std::string project_list_path(std::string_view program_folder) {
    return join_path(program_folder, "GuestTitle");
}

void write_project_list(const std::string& path, const std::vector<ProjectEntry>& entries) {
    files::replace_file(path, project_list_bytes(entries));
}

OpenedList open_project_list(std::string_view program_folder) {
    OpenedList opened;
    const std::string path = project_list_path(program_folder);
    std::optional<std::string> found = files::find_file(path);
    try {
        if (!found) {
            write_project_list(path, example_entries(program_folder));
            found = path;
        }
        opened.list = parse_project_list(files::read_file(*found));
    } catch (const std::exception& e) {
        opened.messages.push_back(std::string("已建文件列表 ") + path + " 不能读写：\r\n" + e.what());
        return opened;
    }
    if (opened.list.damaged) {
        const ProjectList& list = opened.list;
        const auto kept = static_cast<int32_t>(list.entries.size());
        std::string why;
        if (list.count_missing)
            why += "\r\n第 1 行不是记录个数";
        else if (list.count_read != list.entries_in_file)
            why += "\r\n第 1 行的记录个数为 " + vb::CStr(list.count_read) + "，而列表中有 " +
                   vb::CStr(list.entries_in_file) + " 个记录";
        if (list.partial_entry) why += "\r\n列表末尾的记录不完整";
        for (const UnreadableEntry& u : list.unreadable)
            why += "\r\n第 " + vb::CStr(u.number) + " 个" + (u.main_name.empty() ? "" : "（文件主名 " + u.main_name + "）") +
                   "含有代码页 936 以外的字节，不能读出";
        std::string message =
            "已建文件列表 " + *found + " 已经损坏，只能读出 " + vb::CStr(kept) + " 个已建数据文件记录。" + why;
        opened.list.count_read = kept;
        try {
            // The list as it was stays beside the new one: what it holds may be more than
            // could be read.
            const std::string aside = keep_damaged_copy(*found);
            write_project_list(*found, opened.list.entries);
            message += "\r\n该列表已按读出的记录重写，原列表已另存为 " + aside;
            opened.messages.push_back(message);
        } catch (const std::exception& e) {
            opened.messages.push_back(message);
            opened.messages.push_back(std::string("已建文件列表 ") + *found + " 不能重写：\r\n" + e.what());
        }
    }
    return opened;
}

namespace {

// Entry 1 of the list in the program folder, or why there is none to work on.
struct FirstEntry {
    std::optional<ProjectEntry> entry;
    std::optional<std::string> missing;   // why there is no entry 1
};

FirstEntry first_entry(std::string_view program_folder) {
    const std::string path = project_list_path(program_folder);
    const std::optional<std::string> found = files::find_file(path);
    if (!found) return {std::nullopt, " 找不到项目列表文件 " + path + "，\r\n 请先在主控程序中建立或选择项目！"};
    ProjectList list;
    try {
        list = parse_project_list(files::read_file(*found));
    } catch (const files::FileError& e) {
        return {std::nullopt, " 项目列表文件 " + path + " 不能读出：" + e.what() + "，\r\n 请先在主控程序中检查项目！"};
    }
    if (!list.unreadable.empty() && list.unreadable.front().number == 1)
        return {std::nullopt, " 项目列表文件 " + path + " 的第 1 个项目含有代码页 936 以外的字节，不能读出，\r\n 请先在主控程序中检查项目！"};
    if (list.entries.empty())
        return {std::nullopt, " 项目列表文件 " + path + " 中没有项目，\r\n 请先在主控程序中建立或选择项目！"};
    return {list.entries.front(), std::nullopt};
}

}  // namespace

std::optional<ProjectEntry> current_project(std::string_view program_folder) {
    return first_entry(program_folder).entry;
}

namespace {

// The extension with its point of a file of the project by its name: the main name (in any
// case) and an extension of one to three letters or digits ("A01.0P1"); nothing for any other.
std::optional<std::string> project_extension(std::string_view name, std::string_view main_name) {
    if (name.size() < main_name.size() + 2 || !files::same_name(name.substr(0, main_name.size()), main_name))
        return std::nullopt;
    const std::string_view extension = name.substr(main_name.size());
    const auto letter_or_digit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    if (extension[0] != '.' || extension.size() > 4 || !std::all_of(extension.begin() + 1, extension.end(), letter_or_digit))
        return std::nullopt;
    return std::string(extension);
}

// Whether the process that wrote a temporary file may still be writing it: it is alive (also as
// another user's).
bool writer_alive(int process) { return ::kill(process, 0) == 0 || errno == EPERM; }

// Whether a name of the folder is what a save of the project stopped before its rename left:
// the temporary file of replace_file or NewFile (files::temporary_of) of a file of the project,
// of its staged copy or draft, or of an engine's part file, or the new mark of a hold of the
// project (files::mark_temporary_of), whose writer is no longer alive; or a staged copy or a
// draft of one of its input files while no input program holds the project.
bool stopped_save_left(std::string_view name, std::string_view main_name, bool input_held) {
    if (const std::optional<files::TemporaryOf> temporary = files::temporary_of(name)) {
        std::string_view target = temporary->target_name;
        for (const std::string_view suffix : {kStagedSuffix, kDraftSuffix, std::string_view(files::kPartSuffix)})
            if (target.ends_with(suffix)) {
                target.remove_suffix(suffix.size());
                break;
            }
        return project_extension(target, main_name) && !writer_alive(temporary->process);
    }
    if (const std::optional<files::MarkTemporaryOf> mark = files::mark_temporary_of(name)) {
        const std::optional<std::string> extension = project_extension(mark->mark_name, main_name);
        if (extension && mark_file(*extension)) return !writer_alive(mark->process);
    }
    for (const std::string_view suffix : {kStagedSuffix, kDraftSuffix}) {
        if (!name.ends_with(suffix)) continue;
        const std::optional<std::string> extension = project_extension(name.substr(0, name.size() - suffix.size()), main_name);
        return extension && input_file(*extension) && !input_held;
    }
    return false;
}

// Why an entry of the folder that a stopped save left cannot be removed: it is no ordinary
// file (a folder, a link, which is never followed); nothing when it is one.
std::optional<std::string> not_removable(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return "是文件夹";
    if (S_ISLNK(st.st_mode)) return "是链接";
    if (!S_ISREG(st.st_mode)) return "不是普通文件";
    return std::nullopt;
}

std::string error_text(int error) { return std::error_code(error, std::generic_category()).message(); }

// Removes what the saves of the project stopped before their renames left (stopped_save_left):
// ordinary files only, each by its name in the folder opened once, so that neither a link of
// such a name nor a link on the way leads the removal elsewhere. What stays is returned.
std::vector<LeftBehind> remove_stopped_saves(std::string_view folder, std::string_view main_name, bool held_here) {
    const bool input_held = !held_here && files::held_spelling(input_mark_path(project_stem(folder, main_name)));
    const int dir = ::open(files::native_path(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return {};
    std::vector<std::string> names;
    const int listed = ::dup(dir);
    if (DIR* list = listed >= 0 ? ::fdopendir(listed) : nullptr) {
        while (const dirent* entry = ::readdir(list))
            if (stopped_save_left(entry->d_name, main_name, input_held)) names.emplace_back(entry->d_name);
        ::closedir(list);
    } else if (listed >= 0) {
        ::close(listed);
    }
    std::vector<LeftBehind> left;
    for (const std::string& name : names) {
        struct stat st {};
        if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;   // gone meanwhile
        std::optional<std::string> why = not_removable(st);
        if (!why && ::unlinkat(dir, name.c_str(), 0) != 0 && errno != ENOENT) why = error_text(errno);
        if (why) left.push_back({join_path(folder, name), *why});
    }
    ::close(dir);
    std::sort(left.begin(), left.end(), [](const LeftBehind& a, const LeftBehind& b) { return a.path < b.path; });
    return left;
}

}  // namespace

InputWrites complete_input_writes(std::string_view folder, std::string_view main_name, bool held_here) noexcept {
    InputWrites done;
    try {
        files::FolderLock lock(folder);
        if (!lock.try_alone()) return done;
        const std::string stem = project_stem(folder, main_name);
        done.dropped = files::complete_commits(stem + ".*" + files::kReplaceListSuffix, input_file).dropped;
        // What a write cut short left beside the input files: their part files, and the old
        // files kept under a second name.
        for (const std::string_view suffix : {files::kPartSuffix, files::kKeptSuffix})
            for (const std::string& left : files::matching_files(stem + ".*" + std::string(suffix))) {
                const std::string file = left.substr(0, left.size() - suffix.size());
                if (!input_file(file.substr(stem.size()))) continue;
                try {
                    files::delete_file(left);
                } catch (const files::FileError& e) {
                    done.left.push_back({left, e.what()});
                }
            }
        for (LeftBehind& left : remove_stopped_saves(folder, main_name, held_here)) done.left.push_back(std::move(left));
    } catch (const std::exception& e) {
        done.refusal = e.what();
    }
    return done;
}

std::string left_behind_message(const std::vector<LeftBehind>& left) {
    std::string text = "项目文件夹中留有上次保存中途停止时留下的临时文件，不能删除：";
    for (const LeftBehind& l : left) text += "\r\n    " + l.path + "（" + l.why + "）";
    return text + "\r\n它们不是本项目的数据文件，请检查之后自行删除或改名";
}

std::vector<std::string> input_writes_notes(const InputWrites& done) {
    std::vector<std::string> notes;
    for (const std::string& list : done.dropped)
        notes.push_back("项目文件夹中的原始数据写入清单 " + list + " 不完整（写入清单时中断，或者不是本系统的程序写的），\r\n"
                        "按它的写入尚未开始：没有按它改动任何文件，已将它删除");
    if (!done.left.empty()) notes.push_back(left_behind_message(done.left));
    return notes;
}

namespace {

// The entry's main name as the project's files spell it (stored_main_name), in the title record
// too where that begins with it, so that a program writes the files under the names they have.
void take_stored_spelling(ProjectEntry& entry) {
    const std::string stored = stored_main_name(entry.folder, entry.main_name);
    if (stored == entry.main_name) return;
    if (entry.title_record.starts_with(entry.main_name)) entry.title_record.replace(0, stored.size(), stored);
    entry.main_name = stored;
}

}  // namespace

StartProject start_project(std::string_view program_folder) {
    StartProject start;
    FirstEntry first = first_entry(program_folder);
    if (!first.entry) {
        start.refusal = first.missing;
        return start;
    }
    start.entry = *first.entry;
    if (std::optional<std::string> why = entry_refusal(start.entry))
        start.refusal = " 项目列表文件 " + project_list_path(program_folder) + " 的第 1 个项目不能使用：" + *why +
                        "，\r\n 请先在主控程序中检查项目！";
    else if (!files::folder_exists(start.entry.folder))
        start.refusal = " 项目文件夹 " + start.entry.folder + " 不存在，\r\n 请先在主控程序中检查项目！";
    if (start.refusal) return start;
    take_stored_spelling(start.entry);
    const InputWrites done = complete_input_writes(start.entry.folder, start.entry.main_name);
    if (done.refusal)
        start.refusal = " 项目文件夹中上次写入原始数据时留下的清单不能完成：" + *done.refusal +
                        "，\r\n 请先在主控程序中按 [确定] 打开本项目，按它的提示处理该清单！";
    else
        start.notes = input_writes_notes(done);
    return start;
}

std::string stored_main_name(std::string_view folder, std::string_view main_name) {
    std::optional<std::string> spelled;
    for (const std::string& path : files::matching_files(project_stem(folder, main_name) + ".*")) {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        if (name.size() <= main_name.size() || !input_file(std::string_view(name).substr(main_name.size()))) continue;
        if (name.starts_with(main_name)) return std::string(main_name);
        if (!spelled) spelled = name.substr(0, main_name.size());
    }
    return spelled.value_or(std::string(main_name));
}

bool same_project(const ProjectEntry& a, const ProjectEntry& b) {
    return a.main_name == b.main_name && a.folder == b.folder && a.title() == b.title();
}

std::vector<ProjectEntry> make_current(const std::vector<ProjectEntry>& entries,
                                       const ProjectEntry& project) {
    std::vector<ProjectEntry> list = entries;
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [&](const ProjectEntry& e) { return same_project(e, project); });
    if (found != list.rend()) {
        list.erase(std::next(found).base());
    } else if (static_cast<int32_t>(list.size()) >= kMaxEntries) {
        list.pop_back();
    }
    list.insert(list.begin(), project);
    return list;
}

std::vector<ProjectEntry> drop_project(const std::vector<ProjectEntry>& entries,
                                       std::string_view main_name, std::string_view folder) {
    std::vector<ProjectEntry> list = entries;
    const std::string wanted_folder = without_trailing_separators(folder);
    const auto found = std::find_if(list.begin(), list.end(), [&](const ProjectEntry& e) {
        return text::equal_ignoring_case(e.main_name, main_name) &&
               without_trailing_separators(e.folder) == wanted_folder;
    });
    if (found != list.end()) list.erase(found);
    return list;
}

}  // namespace project
