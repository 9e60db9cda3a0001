#include "runtime/qt/convert.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "runtime/forms/user.h"

namespace forms::qt {

int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
double pxf(double twips) { return twips / kTwipsPerPixel; }
float twips(double pixels) { return static_cast<float>(pixels * kTwipsPerPixel); }

QColor to_qcolor(Color c) {
    Color rgb = resolve_color(c);
    return QColor(red_of(rgb), green_of(rgb), blue_of(rgb));
}

Color from_qcolor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

namespace {

bool named_one_of(const QString& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const char* n) { return name.compare(QString::fromUtf8(n), Qt::CaseInsensitive) == 0; });
}

// The installed family that stands in for a font the machine lacks. The Chinese system faces
// (Song, Hei, FangSong, Kai) give every Latin character, blank and digit half the width of a
// Chinese one, and the programs line up columns of names and numbers with blanks on that
// measure; their line is one em high, and the forms give a line of text just that much room.
// They get the Ming face, which keeps both (a CJK sans face needs nearly one and a half ems a
// line, so that text in the forms' boxes is cut), else the monospaced CJK sans face, which
// keeps the widths. Times New Roman gets a serif face; every other font a sans face.
QString fallback_family(const QString& name) {
    QStringList wanted = named_one_of(name, {"宋体", "新宋体", "黑体", "仿宋", "仿宋_GB2312", "楷体", "楷体_GB2312",
                                             "SimSun", "NSimSun", "SimHei", "FangSong", "FangSong_GB2312", "KaiTi",
                                             "KaiTi_GB2312", "Courier New", "Fixedsys"})
                             ? QStringList{"AR PL UMing CN", "Noto Sans Mono CJK SC"}
                         : named_one_of(name, {"Times New Roman"}) ? QStringList{"Noto Serif CJK SC"}
                                                                  : QStringList{"Noto Sans CJK SC"};
    for (const QString& family : wanted)
        if (QFontDatabase::hasFamily(family)) return family;
    return "Noto Sans CJK SC";
}

}  // namespace

QFont to_qfont(const Font& font) {
    QString name = QString::fromStdString(font.name);
    QStringList families;
    if (!name.isEmpty() && QFontDatabase::hasFamily(name)) families << name;
    families << fallback_family(name) << "Noto Sans CJK SC";
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20 / kTwipsPerPixel))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

namespace {

qreal em_px(const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize(); }

// Whether the face sets its lines a fifth of an em or more apart beyond the em.
bool line_beyond_em(const QFont& font) { return QFontMetricsF(font).lineSpacing() * 10 >= em_px(font) * 12; }

// A signed 16-bit value of a font table, big-endian.
int table_int16(const QByteArray& table, int offset) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint8_t>(table[offset]) << 8 |
                                                      static_cast<uint8_t>(table[offset + 1])));
}

}  // namespace

QFont with_line_room(const QFont& font) {
    const QString roomy = "Noto Sans Mono CJK SC";
    if (line_beyond_em(font) || !QFontDatabase::hasFamily(roomy)) return font;
    QFont f = font;
    f.setFamilies({roomy, "Noto Sans CJK SC"});
    return f;
}

FaceLine face_line(const QFont& font) {
    const QFontMetricsF metrics(font);
    const FaceLine own{metrics.ascent(), metrics.descent(), metrics.leading(), true};
    if (!line_beyond_em(font)) return own;
    // The em of the ideographs: the typographic ascender and descender of the OS/2 table
    // (bytes 68 and 70), which a CJK face sets to the em.
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    if (os2.size() < 72 || raw.unitsPerEm() <= 0) return own;
    const qreal up = table_int16(os2, 68), down = -table_int16(os2, 70), units = raw.unitsPerEm();
    if (up <= 0 || down < 0 || (up + down) * 20 > units * 21) return own;
    // Whole pixels, as the face's hinting draws its glyphs: their tops rounded up to the next
    // pixel row (half a pixel above the ascender) stand at the line's top, and the line is one
    // em high, at least a pixel below the baseline.
    const qreal em = em_px(font);
    const qreal ascent = std::ceil(em * up / units + 0.5);
    const qreal descent = std::max<qreal>(1, std::round(em * (up + down) / units) - ascent);
    return {ascent, descent, 0, false};
}

QString to_qtext(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace("\r\n", "\n");
    return s;
}

std::string from_qtext(const QString& text, bool crlf) {
    if (!crlf) return text.toStdString();
    QString s = text;
    s.replace("\n", "\r\n");
    return s.toStdString();
}

namespace {

// The width of the character at i in the runtime's count: a line break is CR LF.
int32_t runtime_width(const QString& text, int i) { return text[i] == '\n' ? 2 : 1; }

}  // namespace

int32_t runtime_position(const QString& text, int qt_position) {
    int32_t n = 0;
    for (int i = 0; i < qt_position && i < text.size(); ++i)
        if (!text[i].isLowSurrogate()) n += runtime_width(text, i);   // a pair is one character
    return n;
}

int qt_position(const QString& text, int32_t runtime_position) {
    int i = 0;
    for (int32_t n = 0; i < text.size() && n + runtime_width(text, i) <= runtime_position;) {
        n += runtime_width(text, i);
        i += text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    }
    return i;
}

int16_t key_code(int qt_key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::KeypadModifier) {
        if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return static_cast<int16_t>(96 + qt_key - Qt::Key_0);
        switch (qt_key) {
            case Qt::Key_Asterisk: return 106;
            case Qt::Key_Plus: return 107;
            case Qt::Key_Minus: return 109;
            case Qt::Key_Period: return 110;
            case Qt::Key_Slash: return 111;
            default: break;
        }
    }
    if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9))
        return static_cast<int16_t>(qt_key);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F16) return static_cast<int16_t>(112 + qt_key - Qt::Key_F1);
    switch (qt_key) {
        case Qt::Key_Backspace: return vbKeyBack;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return vbKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return vbKeyReturn;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_Escape: return vbKeyEscape;
        case Qt::Key_Space: return vbKeySpace;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return vbKeyLeft;
        case Qt::Key_Up: return vbKeyUp;
        case Qt::Key_Right: return vbKeyRight;
        case Qt::Key_Down: return vbKeyDown;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return vbKeyDelete;
        // The keys that type a character: the code of that key, shifted or not.
        default: return qt_key >= Qt::Key_Space && qt_key <= Qt::Key_AsciiTilde ? user::key_code_of(static_cast<char32_t>(qt_key)) : 0;
    }
}

namespace {

// The runtime's bits for the Qt flags that are set.
template <class Flags, class Flag>
int16_t bits_of(Flags flags, std::initializer_list<std::pair<Flag, int16_t>> table) {
    int16_t bits = 0;
    for (auto [flag, bit] : table)
        if (flags & flag) bits |= bit;
    return bits;
}

}  // namespace

int16_t shift_state(Qt::KeyboardModifiers modifiers) {
    return bits_of(modifiers, {std::pair{Qt::ShiftModifier, vbShiftMask}, {Qt::ControlModifier, vbCtrlMask},
                               {Qt::AltModifier, vbAltMask}});
}

int16_t mouse_button(Qt::MouseButtons buttons) {
    return bits_of(buttons, {std::pair{Qt::LeftButton, vbLeftButton}, {Qt::RightButton, vbRightButton},
                             {Qt::MiddleButton, vbMiddleButton}});
}

}  // namespace forms::qt
