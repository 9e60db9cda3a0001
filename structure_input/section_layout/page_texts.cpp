#include "structure_input/section_layout/page_texts.h"

#include <array>
#include <initializer_list>
#include <vector>

#include "structure_input/core/section_bounds.h"
#include "structure_input/section_layout/section_laws.h"

namespace qorvi {
namespace {

constexpr const char* kBreak = "\r\n";

std::string lines(std::initializer_list<std::string_view> parts) {
    std::string text;
    bool first = true;
    for (std::string_view part : parts) {
        if (!first) text += kBreak;
        text += part;
        first = false;
    }
    return text;
}

constexpr std::string_view kS = "注意本程序特别要求：下圆弧箱形截面必须左右对称于桥梁设计中线";
constexpr std::string_view kDesignLine = "      桥梁设计中线的选择：";
constexpr std::string_view kInLane = "          （1）桥梁设计中线应当在行车道宽度范围内";
// Note A keeps its doubled word, as the note is shown.
constexpr std::string_view kLastA =
    "          （2）如果除去除去桥面铺装层后的梁顶面层后的梁顶面有左右不同的横坡，桥梁设计中线应选择在左右横坡的变坡点处";
constexpr std::string_view kLastC =
    "          （2）如果除去桥面铺装层后的梁顶面有左右不同的横坡，桥梁设计中线应选择在左右横坡的变坡点处";
constexpr std::string_view kLeftEdge = "说明：截面左悬臂端到桥梁设计中线的宽度";
constexpr std::string_view kRightEdge = "说明：桥梁设计中线到截面右悬臂端的宽度";

const std::string A = lines({kLeftEdge, kDesignLine, kInLane, kLastA});
const std::string B = lines({kRightEdge, kDesignLine, kInLane, kLastA});
const std::string C = lines({kLeftEdge, kDesignLine, kInLane, kLastC});
const std::string D = lines({kRightEdge, kDesignLine, kInLane, kLastC});
const std::string E = lines({"说明：截面横坡是指除去桥面铺装层后的梁顶面相对于梁底的横坡  ", "      （1）为梁顶横坡减梁底横坡的相对坡度 ",
                             "      （2）左高右低，横坡为正",
                             "      （3）横坡应输入为小数，比如 -5% 横坡应输入为 -.05，5% 横坡应输入为 .05"});
const std::string F = lines({"说明：左悬臂净宽的输入值如果等于 0，程序自动取为 0.01 m", "", "", kS});
const std::string G = lines({"说明：右悬臂净宽的输入值如果等于 0，程序自动取为 0.01 m", "", "", kS});
const std::string H = "说明：顶板最薄处厚度；若在横桥向有多个顶板厚度，输入其中任意一个顶板的最薄处厚度";
const std::string I = lines({"说明：底板最薄处厚度  注：1.若在横桥向有多个底板厚度，输入其中任意一个不为 0 的厚度；",
                             "            2.一般情况下，沿跨径方向底板厚度是变化的，并且每跨有 4 个厚度变化点",
                             "              其中第1、4厚度变化点在墩顶横隔板的外缘"});
const std::string J = lines({"说明：腹板厚  注：1.若在横桥向有多个腹板厚度，输入其中任意一个不为 0 的厚度；",
                             "            2.一般情况下，沿跨径方向腹板厚度是变化的，并且每跨有 4 个厚度变化点",
                             "              其中第1、4厚度变化点在墩顶横隔板的外缘"});
const std::string K = lines({"说明：行车道左宽度定义：左人行道（如无人行道则为左护栏）内边缘", "      与桥梁设计中线之间的宽度，须≥0"});
const std::string L = lines({"说明：行车道右宽度定义：右人行道（如无人行道则为右护栏）内边缘", "      与桥梁设计中线之间的宽度，须≥0"});
const std::string M = lines({"说明：截面横坡是指除去桥面铺装层后的梁顶面的横坡  ", "      （1）左高右低，横坡为正",
                             "      （2）横坡应输入为小数，比如 -5% 横坡应输入为 -.05，5% 横坡应输入为 .05", "", "", kS,
                             "                    左、右横坡必须绝对值相等、符号相反，或者均为 0"});
const std::string N = lines({"说明：底板最小厚度沿桥长变化情况  ", "", "", "", "", kS});
const std::string P = lines({"说明：腹板厚", "  注：1.若下圆弧箱形截面有3个室，程序认为有4个腹板，其中左、右侧各有一个较矮的腹板；",
                             "      2.一般情况下，沿跨径方向腹板厚度是变化的，并且每跨有 4 个厚度变化点",
                             "        其中第1、4厚度变化点在墩顶横隔板的外缘", "", "", kS});

// A note followed by two empty lines and the symmetry line.
std::string with_s(const std::string& note) { return lines({note, "", "", kS}); }

enum Word { kWidth, kSlope, kThickness, kHeight };
constexpr std::string_view kWords[4] = {"宽度", "横坡", "厚度", "高度"};

struct Row {
    std::string_view prompt;
    Word word;
    std::string note;
};

using Table = std::vector<Row>;

const std::array<Table, kKindCount>& tables() {
    static const std::array<Table, kKindCount> t = {
        Table{{"输入截面左宽度", kWidth, A},   {"输入截面右宽度", kWidth, B},   {"输入截面左横坡", kSlope, E},
              {"输入截面右横坡", kSlope, E},   {"输入左悬臂净宽", kWidth, F},   {"输入右悬臂净宽", kWidth, G},
              {"输入顶板厚", kThickness, H},   {"输入底板厚", kThickness, I},   {"输入腹板厚", kThickness, J},
              {"输入行车道左宽度", kWidth, K}, {"输入行车道右宽度", kWidth, L}},
        Table{{"输入截面左宽度", kWidth, C},
              {"输入截面右宽度", kWidth, D},
              {"输入截面左横坡", kSlope, E},
              {"输入截面右横坡", kSlope, E},
              {"悬臂端至边腹板中心宽度", kWidth, "说明：左悬臂端至边腹板中心宽度"},
              {"悬臂端至边腹板中心宽度", kWidth, "说明：右悬臂端至边腹板中心宽度"},
              {"输入顶板厚", kThickness,
               "说明：顶板最薄处厚度  注：若在横桥向有多个顶板厚度，输入其中任意一个顶板的最薄处厚度"},
              {"输入腹板厚", kThickness, J},
              {"输入马蹄高度", kHeight, "说明： T 型梁马蹄高度"},
              {"输入马蹄宽度", kWidth, "说明： T 型梁马蹄宽度"},
              {"输入行车道左宽度", kWidth, "说明：行车道左宽度"},
              {"输入行车道右宽度", kWidth, "说明：行车道右宽度"}},
        Table{{"输入截面左宽度", kWidth, C},
              {"输入截面右宽度", kWidth, D},
              {"输入截面左横坡", kSlope, E},
              {"输入截面右横坡", kSlope, E},
              {"输入左悬臂净宽", kWidth, "说明：左悬臂净宽"},
              {"输入右悬臂净宽", kWidth, "说明：右悬臂净宽"},
              {"输入行车道左宽度", kWidth, "说明：行车道左宽度"},
              {"输入行车道右宽度", kWidth, "说明：行车道右宽度"}},
        Table{{"输入截面左宽度", kWidth, C},
              {"输入截面右宽度", kWidth, D},
              {"输入左悬臂净宽", kWidth, "说明：左悬臂净宽"},
              {"输入右悬臂净宽", kWidth, "说明：右悬臂净宽"},
              {"输入行车道左宽度", kWidth, "说明：行车道左宽度"},
              {"输入行车道右宽度", kWidth, "说明：行车道右宽度"}},
        Table{{"输入截面左宽度", kWidth, with_s(C)},
              {"输入截面右宽度", kWidth, with_s(D)},
              {"输入截面左横坡", kSlope, M},
              {"输入截面右横坡", kSlope, M},
              {"输入左悬臂净宽", kWidth, F},
              {"输入右悬臂净宽", kWidth, G},
              {"输入顶板厚", kThickness, with_s(H)},
              {"输入圆弧形底板厚度", kThickness, N},
              {"输入腹板厚", kThickness, P},
              {"输入行车道左宽度", kWidth, with_s(K)},
              {"输入行车道右宽度", kWidth, with_s(L)}},
    };
    return t;
}

// The point word of each page (0 none), per group: box and arc-bottom box, T-beam, solid
// slab, hollow slab. The hollow slab's pages 3 and 4 are cantilever widths.
constexpr std::string_view kPointWords[4][12] = {
    {"宽度", "宽度", "横坡", "横坡", "宽度", "宽度", "厚度", "厚度", "厚度", "宽度", "宽度", ""},
    {"宽度", "宽度", "横坡", "横坡", "宽度", "宽度", "厚度", "厚度", "高度", "宽度", "宽度", "宽度"},
    {"宽度", "宽度", "横坡", "横坡", "宽度", "宽度", "宽度", "宽度", "", "", "", ""},
    {"宽度", "宽度", "宽度", "宽度", "宽度", "宽度", "", "", "", "", "", ""},
};

int point_group(int16_t KindIndex) { return KindIndex == 4 ? 0 : KindIndex; }

}  // namespace

const std::string_view kPrecastAdvice =
    "    对于采用预制 T 梁或预制空心板、先简支后连续施工方法的连续梁桥\r\n"
    "（仅桥面连续的，仍应作为简支梁桥），有几个问题必须注意。\r\n"
    "\r\n"
    "    （一）单元划分。\r\n"
    "\r\n"
    "    采用先简支后连续施工方法的连续梁桥，在中间墩的墩顶会有两排支座；\r\n"
    "如果中间墩的中心位于梁单元截面 i，则两排支座必须位于 i-1 截面和 i+1 \r\n"
    "截面。因此，在确定每跨单元长度时，其首单元和尾单元的长度应当等于\r\n"
    "支座到中间墩中心的距离。\r\n"
    "    但是，1 号墩（台）必须位于截面 1，最后一个墩（台）必须位于全桥\r\n"
    "最后一个截面处。\r\n"
    "\r\n"
    "    如果单元长度的划分不符合上述要求，请退出当前窗口（点击\r\n"
    "窗口右上角的×），再点击[输入上部结构立面]，\r\n"
    "重新确定单元长度。\r\n"
    "\r\n"
    "    （二）先简支后连续施工方法只能在预应力计算阶段实现。当前建立的\r\n"
    "000 文件要求输入的是成桥后使用状态下的桥梁结构、荷载数据。\r\n"
    "\r\n";

const std::string_view kHollowSlabLimits =
    "    您现在选择的是预制空心板形截面。\r\n"
    "    对于空心板形截面的梁桥，程序目前允许的计算规模是：\r\n"
    "        三孔空心板，横向最多 12 块，纵向最多 3 跨连续，每跨 12 单元；\r\n"
    "        双孔空心板，横向最多 12 块，纵向最多 4 跨连续，每跨 12 单元；\r\n"
    "        单孔空心板，横向最多 12 块，纵向最多 5 跨连续，每跨 12 单元。\r\n"
    "    如果您计算的桥梁横向的空心板多于 12，请把前面输入的桥面宽度、行车道宽度减小，\r\n"
    "使之与 12 块空心板对应。\r\n"
    "    此外，空心板形截面的连续梁桥，一般施工方法是先简支、后连续，除边跨外，\r\n"
    "中间各跨内力差别很小，因此，计算的跨数太多没有必要。\r\n"
    "    对计算对象作上述处理，不会造成很大误差。\r\n";

std::string_view precast_restriction(int16_t page) {
    switch (page) {
        case 1:
        case 2: return "程序限制：对于预制 T 梁，桥面不能是变宽度的！请选择[等宽度]";
        case 5:
        case 6: return "程序限制：对于预制 T 梁，悬臂板不能是变宽度的，并且左右悬臂板宽度必须相同！";
        case 7: return "程序限制：对于预制 T 梁，顶板不能是变厚度的！请选择[等厚度]";
        case 10: return "程序限制：对于预制 T 梁，马蹄不能是变宽度的！请选择[等宽度]";
        default: return "";
    }
}

PageTexts page_texts(int16_t KindIndex, int16_t page, bool precast_notes) {
    const SectionKind& kind = section_kind_of(KindIndex);
    if (KindIndex < 0 || KindIndex >= kKindCount) return {};
    const Table& table = tables()[static_cast<size_t>(KindIndex)];
    if (page < 1 || page > static_cast<int16_t>(table.size())) return {};
    const Row& row = table[static_cast<size_t>(page - 1)];
    const std::string word(kWords[row.word]);
    PageTexts t{.title = std::string(kind.titles[static_cast<size_t>(page - 1)]),
                .note = row.note,
                .const_caption = "等" + word,
                .value_prompt = std::string(row.prompt),
                .vary_caption = "变" + word,
                .count_prompt = "输入" + word + "变化点数（≥2，包括梁的起点和终点）"};
    const std::string_view restriction = precast_restriction(page);
    if (precast_notes && KindIndex == 1 && !restriction.empty()) t.note += std::string(kBreak) + kBreak + std::string(restriction);
    return t;
}

vb::NumberBounds page_bounds(int16_t KindIndex, int16_t page) {
    const Table& table = tables().at(static_cast<size_t>(KindIndex));
    if (page < 1 || page > static_cast<int16_t>(table.size())) return {};
    return table[static_cast<size_t>(page - 1)].word == kSlope ? kLawSlope : kLawDimension;
}

std::string spacing_prompt(int16_t n) { return "输入 " + std::to_string(n - 1) + " 个变化点间距"; }

std::string point_prompt(int16_t KindIndex, int16_t page, int16_t n) {
    if (page < 1 || page > 12) return "";
    const std::string_view word = kPointWords[point_group(KindIndex)][page - 1];
    if (word.empty()) return "";
    return "输入 " + std::to_string(n) + " 个变化点处" + std::string(word);
}

}  // namespace qorvi
