// List boxes, combo boxes and the file, folder and drive lists.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "runtime/files/files.h"
#include "runtime/forms/control.h"
#include "runtime/forms/form.h"
#include "runtime/text/chars.h"

namespace forms {

namespace fs = std::filesystem;

namespace {

bool less_no_case(const std::string& a, const std::string& b) {
    auto la = text::ascii_lower(a), lb = text::ascii_lower(b);
    return la != lb ? la < lb : a < b;
}

// A folder as Path shows it: absolute, without "." and "..", no final separator but for the root.
std::string normal_folder(const std::string& folder) {
    fs::path p = fs::absolute(fs::path(files::native_path(folder))).lexically_normal();
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

// ---- ListControl ------------------------------------------------------------------------

ListControl::ListControl(Form& form, Kind kind, std::string name, int16_t index)
    : Control(form, kind, std::move(name), index) {
    s_.back_color = vbWindowBackground;
    s_.fore_color = vbWindowText;
}

std::string ListControl::list(int32_t i) const { return i >= 0 && i < list_count() ? s_.list[i] : ""; }

void ListControl::set_list_index(int32_t i) {
    if (i < first_index() || i >= list_count()) throw std::out_of_range("Invalid property value: ListIndex of " + ref());
    if (i == s_.list_index) return;
    s_.list_index = i;
    on_chosen();
    changed(Property::ListIndex);
    raise(Click);
}

void ListControl::on_chosen() {}

void ListControl::add_item(const std::string& item) {
    if (s_.sorted) {
        auto at = std::upper_bound(s_.list.begin(), s_.list.end(), item, less_no_case) - s_.list.begin();
        add_item(item, static_cast<int32_t>(at));
    } else {
        add_item(item, list_count());
    }
}

void ListControl::add_item(const std::string& item, int32_t at) {
    if (at < 0 || at > list_count()) throw std::out_of_range("Invalid procedure call: AddItem of " + ref());
    s_.list.insert(s_.list.begin() + at, item);
    s_.item_data.resize(s_.list.size() - 1);
    s_.item_data.insert(s_.item_data.begin() + at, 0);
    if (s_.list_index >= at) ++s_.list_index;
    changed(Property::List);
}

void ListControl::remove_item(int32_t at) {
    if (at < 0 || at >= list_count()) throw std::out_of_range("Invalid procedure call: RemoveItem of " + ref());
    s_.list.erase(s_.list.begin() + at);
    if (static_cast<size_t>(at) < s_.item_data.size()) s_.item_data.erase(s_.item_data.begin() + at);
    if (s_.list_index == at) s_.list_index = -1;
    else if (s_.list_index > at) --s_.list_index;
    changed(Property::List);
}

void ListControl::clear() {
    s_.list.clear();
    s_.item_data.clear();
    s_.list_index = -1;
    changed(Property::List);
}

int32_t ListControl::item_data(int32_t i) const {
    if (i < 0 || i >= list_count()) throw std::out_of_range("Invalid property array index: " + ref());
    return static_cast<size_t>(i) < s_.item_data.size() ? s_.item_data[i] : 0;
}

void ListControl::set_item_data(int32_t i, int32_t v) {
    if (i < 0 || i >= list_count()) throw std::out_of_range("Invalid property array index: " + ref());
    s_.item_data.resize(s_.list.size());
    s_.item_data[i] = v;
}

ListBox::ListBox(Form& f, std::string name, int16_t index) : ListControl(f, Kind::ListBox, std::move(name), index) {}

ComboBox::ComboBox(Form& f, std::string name, int16_t index)
    : ListControl(f, Kind::ComboBox, std::move(name), index) {}

void ComboBox::set_text(const std::string& t) { set_text_value(t); }

void ComboBox::on_chosen() {
    s_.text = list(s_.list_index);
    changed(Property::Text);
    set_sel_start(INT32_MAX);   // the caret after the chosen text
}

// ---- File, folder and drive lists -------------------------------------------------------

FileListBox::FileListBox(Form& f, std::string name, int16_t index)
    : ListControl(f, Kind::FileListBox, std::move(name), index) {
    s_.path = normal_folder(".");
    refresh();
}

void FileListBox::refresh() {
    std::vector<std::string> names;
    std::vector<std::string> patterns;
    for (size_t from = 0;;) {
        size_t semi = s_.pattern.find(';', from);
        patterns.push_back(s_.pattern.substr(from, semi == std::string::npos ? semi : semi - from));
        if (semi == std::string::npos) break;
        from = semi + 1;
    }
    std::error_code ec;
    for (fs::directory_iterator it(s_.path, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        // "*.*" matches every name, with or without a point, as it did.
        if (std::any_of(patterns.begin(), patterns.end(), [&name](const std::string& p) {
                return p == "*.*" || files::name_matches(p, name);
            }))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), less_no_case);
    s_.list = std::move(names);
    s_.item_data.clear();
    s_.list_index = -1;
    changed(Property::List);
}

void FileListBox::set_path(const std::string& folder) {
    s_.path = normal_folder(folder);
    refresh();
    changed(Property::Path);
    raise(PathChange);
}

void FileListBox::set_pattern(const std::string& p) {
    s_.pattern = p;
    refresh();
    changed(Property::Path);
    raise(PatternChange);
}

DirListBox::DirListBox(Form& f, std::string name, int16_t index)
    : ListControl(f, Kind::DirListBox, std::move(name), index) {
    s_.path = normal_folder(".");
    refresh();
}

void DirListBox::refresh() {
    std::vector<std::string> folders;
    std::error_code ec;
    for (fs::directory_iterator it(s_.path, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) folders.push_back(it->path().string());
    std::sort(folders.begin(), folders.end(), less_no_case);
    s_.list = std::move(folders);
    s_.item_data.clear();
    s_.list_index = -1;
    changed(Property::List);
}

void DirListBox::set_path(const std::string& folder) {
    std::string p = normal_folder(folder);
    if (!files::folder_exists(p)) throw std::runtime_error("Path not found: " + folder);
    if (p == s_.path) return;
    s_.path = p;
    refresh();
    changed(Property::Path);
    raise(Change);
}

std::vector<std::string> DirListBox::ancestors() const {
    std::vector<std::string> folders;
    for (fs::path p = s_.path;; p = p.parent_path()) {
        folders.push_back(p.string());
        if (p == p.parent_path()) break;
    }
    std::reverse(folders.begin(), folders.end());
    return folders;
}

int32_t DirListBox::first_index() const { return -static_cast<int32_t>(ancestors().size()); }

std::string DirListBox::list(int32_t i) const {
    if (i >= 0) return ListControl::list(i);
    auto folders = ancestors();
    int32_t at = static_cast<int32_t>(folders.size()) + i;
    return at >= 0 ? folders[at] : "";
}

DriveListBox::DriveListBox(Form& f, std::string name, int16_t index)
    : ListControl(f, Kind::DriveListBox, std::move(name), index) {
    s_.list = {"/"};
    s_.list_index = 0;
    s_.path = "/";
}

void DriveListBox::set_drive(const std::string&) {
    // Every drive stands for the file-system root, so the drive never changes.
}

}  // namespace forms
