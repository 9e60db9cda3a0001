#include "runtime/qt/control_widgets.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "runtime/forms/picture.h"
#include "runtime/forms/user.h"
#include "runtime/qt/caption_text.h"
#include "runtime/qt/convert.h"
#include "runtime/qt/display_list.h"

namespace forms::qt {

namespace {

// ---- Widget classes --------------------------------------------------------------------

// A picture box paints its display list.
class PictureWidget : public QWidget {
public:
    PictureWidget(const PictureBox& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_picture(painter, picture_, size());
    }

private:
    const PictureBox& picture_;
};

// A label's caption is drawn in its contents, less its indent on each edge it is aligned to
// (top and left for a caption at the top left): a label with a border and no indent of its own
// keeps half an x there.
QRect label_caption_rect(const QLabel& label) {
    QRect r = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    int indent = label.indent() >= 0 ? label.indent()
                 : label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance('x') / 2
                                          : 0;
    const Qt::Alignment a = label.alignment();
    return r.adjusted(a & Qt::AlignLeft ? indent : 0, a & Qt::AlignTop ? indent : 0, a & Qt::AlignRight ? -indent : 0,
                      a & Qt::AlignBottom ? -indent : 0);
}

// A label draws its caption, wrapped to its width, on the line of its face.
class CaptionLabel : public QLabel {
public:
    using QLabel::QLabel;
    static constexpr int kCaptionFlags = Qt::TextWordWrap;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        drawFrame(&p);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        draw_caption(p, label_caption_rect(*this), static_cast<int>(alignment()) | kCaptionFlags, text());
    }
};

// A command button whose caption wraps to the button's width, as command buttons do.
class WrapButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

    QRect caption_rect() const {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        draw_caption(p, caption_rect(), kCaptionFlags, text());
    }
};

// A frame as the system draws one: on its own BackColor, an etched line round it whose top
// runs through the middle of the caption, the caption near its left end. (The style's group
// box shades its inside, which shows every control in it as a lighter patch.) The caption's
// band at the top is a line of its font and its spare room high, so that a desktop that draws
// the caption a little larger keeps it whole below the frame's top.
class FrameWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    static constexpr int kCaptionLeft = 6;

    // The band at the frame's top that holds its caption: one line of its face and the room to spare.
    int caption_band() const {
        return static_cast<int>(std::ceil(face_line(font()).height())) + text_spare_px(font().pixelSize());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        int top = title().isEmpty() ? 0 : caption_band() / 2;
        QRect line = rect().adjusted(0, top, -1, -1);
        p.setPen(QColor(255, 255, 255));
        p.drawRect(line.adjusted(1, 1, 0, 0));
        p.setPen(QColor(128, 128, 128));
        p.drawRect(line.adjusted(0, 0, -1, -1));
        if (title().isEmpty()) return;
        QRect caption(kCaptionLeft, 0, fontMetrics().horizontalAdvance(title()) + 2, caption_band());
        p.fillRect(caption, palette().color(QPalette::Window));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        draw_caption(p, caption, Qt::AlignCenter, title());
    }
};

// Check boxes and option buttons change their mark only when the runtime says so: a click
// is reported, and the runtime's new Value comes back through the mirroring. A click
// anywhere on the control counts, not only on its mark and caption. Their captions wrap to
// the control's width beside the mark, as the system's do.
template <class Button>
class ModelButton : public Button {
public:
    using Button::Button;
    static constexpr bool kCheck = std::is_base_of_v<QCheckBox, Button>;
    static constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

    // Where the style puts the caption beside the mark.
    QRect caption_rect() const {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        return this->style()->subElementRect(kCheck ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                             &option, this);
    }

protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        option.text.clear();
        p.drawControl(kCheck ? QStyle::CE_CheckBox : QStyle::CE_RadioButton, option);
        const QPalette& palette = this->palette();
        p.setPen(palette.color(this->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        draw_caption(p, caption_rect(), kCaptionFlags, this->text());
    }
};
using ModelCheckBox = ModelButton<QCheckBox>;
using ModelRadioButton = ModelButton<QRadioButton>;

bool is_text_kind(const Control& c) {
    return c.kind() == Kind::TextBox || (c.kind() == Kind::ComboBox && c.state().style != 2);
}

// Kinds whose Click comes from a mouse click on them (the others have their own signal).
bool clicks_on_release(Kind k) {
    return k == Kind::Label || k == Kind::Frame || k == Kind::PictureBox || k == Kind::Image;
}

bool double_clicks(Kind k) {
    return clicks_on_release(k) || k == Kind::ListBox || k == Kind::FileListBox || k == Kind::TextBox;
}

// Keys the runtime acts on itself, which the widget must not also act on.
bool runtime_key(Kind k, int16_t code) {
    switch (code) {
        case vbKeyTab:
        case vbKeyReturn:
        case vbKeyEscape: return true;
        case vbKeySpace: return k == Kind::CommandButton || k == Kind::OptionButton || k == Kind::CheckBox;
        case vbKeyUp:
        case vbKeyDown: return k == Kind::ListBox || k == Kind::ComboBox || k == Kind::FileListBox;
        default: return false;
    }
}

// The line edit or plain text edit that holds the text of a text box or combo box.
QWidget* text_editor(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
    return w;
}

// The runtime learns where the caret and the selection of a text widget are.
void report_caret(QWidget* w, Reporter& r) {
    QWidget* editor = text_editor(w);
    QString text;
    int start = 0, end = 0;
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        text = line->text();
        start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        end = line->hasSelectedText() ? line->selectionEnd() : start;
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(editor)) {
        text = plain->toPlainText();
        start = plain->textCursor().selectionStart();
        end = plain->textCursor().selectionEnd();
    } else {
        return;
    }
    int32_t from = runtime_position(text, start);
    r.report_selection(w, from, runtime_position(text, end) - from);
}

// The user changed the text in place (not by a key the runtime edits with).
void report_edit(QWidget* w, Reporter& r, const std::string& text) {
    r.report_typing(w, text);
    report_caret(w, r);
}

// The keyboard, mouse and focus of a control's widget (and of its inner widgets: the line
// edit of a combo box, the viewport of a list) go to the runtime through user.h.
class ControlEvents : public QObject {
public:
    ControlEvents(Control& c, QWidget* widget, Reporter& r)
        : QObject(widget), kind_(c.kind()), text_kind_(is_text_kind(c)), widget_(widget), reporter_(r) {}

    void watch(QWidget* w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* ev) override {
        switch (ev->type()) {
            case QEvent::KeyPress: return key(static_cast<QKeyEvent&>(*ev));
            case QEvent::InputMethod: return text_kind_ && input_method(target, static_cast<QInputMethodEvent&>(*ev));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove: mouse(static_cast<QMouseEvent&>(*ev)); return false;
            case QEvent::FocusIn:
                reporter_.report(widget_, [](Control& c) {
                    if (c.form().active_control() != &c) user::focus(c);
                });
                return false;
            default: return false;
        }
    }

private:
    // Every key goes to the runtime. In a text box or combo box the runtime also does the
    // editing of the keys with a character (KeyPress may change or cancel it), Backspace and
    // Delete, at the caret the widget reported; the widget then shows the runtime's text and
    // caret. The widget keeps the keys that move the caret or select, and the shortcuts
    // (copy, paste, undo), whose edits come back as typing.
    bool key(QKeyEvent& ev) {
        int16_t code = key_code(ev.key(), ev.modifiers());
        int16_t shift = shift_state(ev.modifiers());
        char32_t ch = 0;
        QList<uint> chars = ev.text().toUcs4();
        bool control = ev.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (code == vbKeyReturn || code == vbKeyEscape || code == vbKeyBack) ch = static_cast<char32_t>(code);
        else if (!control && chars.size() == 1 && chars[0] >= 32 && chars[0] != 127) ch = chars[0];
        if (code == 0 && ch == 0) return false;
        bool plain_delete = code == vbKeyDelete && !(ev.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
        bool edits = text_kind_ && (ch != 0 || plain_delete);
        if (edits) report_caret(widget_, reporter_);
        reporter_.report(widget_, [&](Control& c) { user::key(c, code, ch, shift); });
        return edits || runtime_key(kind_, code);
    }

    // The text an input method commits (a Chinese word) is typed through the runtime, one
    // character after another without key codes; the composition before it stays the
    // widget's own.
    bool input_method(QObject* target, QInputMethodEvent& ev) {
        if (ev.commitString().isEmpty()) return false;
        report_caret(widget_, reporter_);
        for (uint ch : ev.commitString().toUcs4())
            reporter_.report(widget_, [ch](Control& c) { user::key(c, 0, static_cast<char32_t>(ch)); });
        // What the event holds besides the committed text (a new composition) goes on.
        QInputMethodEvent rest(ev.preeditString(), ev.attributes());
        QCoreApplication::sendEvent(target, &rest);
        return true;
    }

    void mouse(QMouseEvent& ev) {
        QPointF pos = widget_->mapFromGlobal(ev.globalPosition());
        int16_t shift = shift_state(ev.modifiers());
        QEvent::Type type = ev.type();
        bool inside = widget_->rect().contains(pos.toPoint());
        bool after_double = after_double_;
        if (type == QEvent::MouseButtonDblClick) after_double_ = true;
        if (type == QEvent::MouseButtonRelease) after_double_ = false;
        reporter_.report(widget_, [&](Control& c) {
            float x = twips(pos.x()), y = twips(pos.y());
            if (c.kind() == Kind::PictureBox) {
                auto& picture = static_cast<PictureBox&>(c);
                int border = picture_border(picture);
                x = picture.from_twips_x(twips(pos.x() - border));
                y = picture.from_twips_y(twips(pos.y() - border));
            }
            switch (type) {
                case QEvent::MouseButtonPress:
                    user::mouse_down(c, mouse_button(ev.button()), shift, x, y);
                    break;
                case QEvent::MouseButtonDblClick:
                    // The first press of the double click has already delivered its click.
                    if (double_clicks(kind_)) user::dblclick_after_click(c);
                    break;
                case QEvent::MouseMove:
                    user::mouse_move(c, mouse_button(ev.buttons()), shift, x, y);
                    break;
                case QEvent::MouseButtonRelease:
                    user::mouse_up(c, mouse_button(ev.button()), shift, x, y);
                    // The release that ends a double click is not another click.
                    if (clicks_on_release(kind_) && inside && ev.button() == Qt::LeftButton && !after_double)
                        user::click(c);
                    break;
                default: break;
            }
        });
    }

    Kind kind_;
    bool text_kind_;
    QWidget* widget_;
    Reporter& reporter_;
    bool after_double_ = false;
};

// ---- Making the widgets ------------------------------------------------------------------

// A line edit (of a text box or combo box, reported as widget) tells its edits and caret.
void connect_line_edit(QLineEdit* edit, QWidget* widget, Reporter& r) {
    QObject::connect(edit, &QLineEdit::textEdited,
                     [widget, &r](const QString& t) { report_edit(widget, r, from_qtext(t)); });
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, [widget, &r] { report_caret(widget, r); });
    QObject::connect(edit, &QLineEdit::selectionChanged, [widget, &r] { report_caret(widget, r); });
}

QWidget* make_text_box(Control& c, QWidget* parent, Reporter& r) {
    if (c.state().multi_line) {
        auto* w = new QPlainTextEdit(parent);
        w->setTabChangesFocus(true);
        QObject::connect(w, &QPlainTextEdit::textChanged,
                         [w, &r] { report_edit(w, r, from_qtext(w->toPlainText(), true)); });
        QObject::connect(w, &QPlainTextEdit::cursorPositionChanged, [w, &r] { report_caret(w, r); });
        QObject::connect(w, &QPlainTextEdit::selectionChanged, [w, &r] { report_caret(w, r); });
        return w;
    }
    auto* w = new QLineEdit(parent);
    connect_line_edit(w, w, r);
    return w;
}

// The rows of a combo box's list, a line of its face apart as the box shows its line: in a face
// whose own line is taller than that, each row less the difference, its text centred in it.
class FaceLineRows : public QAbstractItemDelegate {
public:
    FaceLineRows(QAbstractItemDelegate* rows, QObject* parent) : QAbstractItemDelegate(parent), rows_(rows) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        rows_->paint(p, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = rows_->sizeHint(option, index);
        const qreal beyond = QFontMetricsF(option.font).height() - face_line(option.font).height();
        size.setHeight(size.height() - static_cast<int>(std::max<qreal>(0, beyond)));
        return size;
    }

private:
    QAbstractItemDelegate* rows_;
};

QWidget* make_combo_box(Control& c, QWidget* parent, Reporter& r) {
    auto* w = new QComboBox(parent);
    w->view()->setItemDelegate(new FaceLineRows(w->view()->itemDelegate(), w));
    w->setEditable(c.kind() == Kind::ComboBox && c.state().style != 2);
    w->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(w, &QComboBox::activated,
                     [w, &r](int i) { r.report(w, [i](Control& c) { user::choose(c, i); }); });
    if (QLineEdit* edit = w->lineEdit()) {
        w->setCompleter(nullptr);
        connect_line_edit(edit, w, r);
    }
    return w;
}

QWidget* make_list(Control& c, QWidget* parent, Reporter& r) {
    auto* w = new QListWidget(parent);
    if (c.kind() == Kind::DirListBox) {
        // The rows are the folders from the root down to Path, then its subfolders: row r is
        // ListIndex r less the number of those folders. Opening one (double click) makes it
        // the Path, up or down.
        QObject::connect(w, &QListWidget::itemDoubleClicked, [w, &r](QListWidgetItem* item) {
            int row = w->row(item);
            r.report(w, [row](Control& c) {
                user::choose(c, row + static_cast<DirListBox&>(c).first_index());
            });
        });
    } else {
        QObject::connect(w, &QListWidget::currentRowChanged, [w, &r](int row) {
            if (row >= 0) r.report(w, [row](Control& c) { user::choose(c, row); });
        });
    }
    return w;
}

QWidget* make_scroll_bar(Control& c, QWidget* parent, Reporter& r) {
    auto* w = new QScrollBar(c.kind() == Kind::HScrollBar ? Qt::Horizontal : Qt::Vertical, parent);
    QObject::connect(w, &QScrollBar::valueChanged,
                     [w, &r](int v) { r.report(w, [v](Control& c) { user::scroll(c, v); }); });
    return w;
}

template <class Button>
QWidget* make_button(QWidget* parent, Reporter& r) {
    auto* w = new Button(parent);
    QObject::connect(w, &QAbstractButton::clicked, [w, &r] { r.report(w, [](Control& c) { user::click(c); }); });
    return w;
}

QWidget* make_kind(Control& c, QWidget* parent, Reporter& r) {
    switch (c.kind()) {
        case Kind::Label: {
            auto* w = new CaptionLabel(parent);
            w->setTextFormat(Qt::PlainText);
            w->setWordWrap(true);
            return w;
        }
        case Kind::TextBox: return make_text_box(c, parent, r);
        case Kind::CommandButton: return make_button<WrapButton>(parent, r);
        case Kind::OptionButton: {
            // The runtime keeps one button of a container marked; the widget must also be
            // able to show none marked.
            QWidget* w = make_button<ModelRadioButton>(parent, r);
            static_cast<QAbstractButton*>(w)->setAutoExclusive(false);
            return w;
        }
        case Kind::CheckBox: return make_button<ModelCheckBox>(parent, r);
        case Kind::Frame: return new FrameWidget(parent);
        case Kind::ComboBox:
        case Kind::DriveListBox: return make_combo_box(c, parent, r);
        case Kind::ListBox:
        case Kind::FileListBox:
        case Kind::DirListBox: return make_list(c, parent, r);
        case Kind::PictureBox: return new PictureWidget(static_cast<PictureBox&>(c), parent);
        case Kind::HScrollBar:
        case Kind::VScrollBar: return make_scroll_bar(c, parent, r);
        case Kind::ProgressBar: {
            auto* w = new QProgressBar(parent);
            w->setTextVisible(false);
            w->setRange(0, 10000);
            return w;
        }
        case Kind::Image: {
            auto* w = new QLabel(parent);
            w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return w;
        }
        case Kind::Timer:
        case Kind::Menu:
        case Kind::CommonDialog: return nullptr;
    }
    return nullptr;
}

// ---- Mirroring ---------------------------------------------------------------------------

Qt::Alignment alignment(int16_t a) {
    switch (a) {
        case 1: return Qt::AlignRight;
        case 2: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

QStringList items(const ControlState& s) {
    QStringList list;
    for (const std::string& item : s.list) list << to_qtext(item);
    return list;
}

void set_list_items(QListWidget* w, const QStringList& list, int current) {
    bool same = w->count() == list.size();
    for (int i = 0; same && i < list.size(); ++i) same = w->item(i)->text() == list[i];
    if (!same) {
        w->clear();
        w->addItems(list);
    }
    if (current < 0 || current >= w->count()) {
        w->setCurrentRow(-1);
        w->clearSelection();
    } else {
        w->setCurrentRow(current);
    }
}

void set_combo_items(QComboBox* w, const QStringList& list, int current) {
    bool same = w->count() == list.size();
    for (int i = 0; same && i < list.size(); ++i) same = w->itemText(i) == list[i];
    if (!same) {
        w->clear();
        w->addItems(list);
    }
    w->setCurrentIndex(current >= 0 && current < w->count() ? current : -1);
}

// The control's colours; a disabled control keeps its BackColor and shows its text in the
// system's grey, whatever its ForeColor, so that the user sees it is not available.
void set_colors(QWidget* w, const ControlState& s) {
    QPalette p = w->palette();
    QColor back = to_qcolor(s.back_color), fore = to_qcolor(s.fore_color), grey = to_qcolor(vbGrayText);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, back);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(role, fore);
        p.setColor(QPalette::Disabled, role, grey);
    }
    w->setPalette(p);
}

// Text of a text box: replaced only when it differs, so that the caret stays put.
void sync_text_box(const TextBox& box, QWidget* widget, bool selection) {
    const ControlState& s = box.state();
    QString text = to_qtext(s.text);
    int start = qt_position(text, s.sel_start);
    int length = qt_position(text, s.sel_start + s.sel_length) - start;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() != text) {
            edit->setText(text);
            selection = true;
        }
        edit->setReadOnly(s.locked);
        edit->setAlignment(alignment(s.alignment) | Qt::AlignVCenter);
        edit->setFrame(s.border_style != 0);
        if (selection) edit->setSelection(start, length);
        return;
    }
    auto* edit = static_cast<QPlainTextEdit*>(widget);
    if (edit->toPlainText() != text) {
        edit->setPlainText(text);
        selection = true;
    }
    edit->setReadOnly(s.locked);
    edit->setFrameShape(s.border_style != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    bool horizontal = s.scroll_bars & 1, vertical = s.scroll_bars & 2;
    edit->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (selection) {
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }
}

void sync_kind(const Control& c, QWidget* widget, bool selection) {
    const ControlState& s = c.state();
    switch (c.kind()) {
        case Kind::Label: {
            auto* w = static_cast<QLabel*>(widget);
            w->setText(to_qtext(s.caption));
            w->setAlignment(alignment(s.alignment) | Qt::AlignTop);
            w->setFrameStyle(s.border_style != 0 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
            // A label with a border keeps half an x between its caption and the border on the
            // side it is aligned to, but none above: Qt's own indent would take it from the top
            // too, and a line of the font no longer fits a border a line high.
            const int inset = s.border_style != 0 ? w->fontMetrics().horizontalAdvance('x') / 2 : 0;
            const Qt::Alignment side = alignment(s.alignment);
            w->setIndent(0);
            w->setContentsMargins(side & Qt::AlignLeft ? inset : 0, 0, side & Qt::AlignRight ? inset : 0, 0);
            w->setAutoFillBackground(true);
            break;
        }
        case Kind::TextBox: sync_text_box(static_cast<const TextBox&>(c), widget, selection); break;
        case Kind::CommandButton: static_cast<QPushButton*>(widget)->setText(to_qtext(s.caption)); break;
        case Kind::Frame: {
            auto* w = static_cast<QGroupBox*>(widget);
            w->setTitle(to_qtext(s.caption));
            w->setAutoFillBackground(true);
            break;
        }
        case Kind::OptionButton:
        case Kind::CheckBox: {
            auto* w = static_cast<QAbstractButton*>(widget);
            w->setText(to_qtext(s.caption));
            w->setAutoFillBackground(true);
            if (auto* box = qobject_cast<QCheckBox*>(widget)) {
                box->setTristate(s.value == 2);
                box->setCheckState(s.value == 2 ? Qt::PartiallyChecked : s.value ? Qt::Checked : Qt::Unchecked);
            } else {
                w->setChecked(s.value != 0);
            }
            break;
        }
        case Kind::ComboBox: {
            auto* w = static_cast<QComboBox*>(widget);
            set_combo_items(w, items(s), s.list_index);
            QLineEdit* edit = w->lineEdit();
            if (!edit) break;
            QString text = to_qtext(s.text);
            if (w->currentText() != text) {
                w->setEditText(text);
                selection = true;
            }
            if (selection) {
                int start = qt_position(text, s.sel_start);
                edit->setSelection(start, qt_position(text, s.sel_start + s.sel_length) - start);
            }
            break;
        }
        case Kind::DriveListBox: set_combo_items(static_cast<QComboBox*>(widget), items(s), s.list_index); break;
        case Kind::ListBox:
        case Kind::FileListBox: set_list_items(static_cast<QListWidget*>(widget), items(s), s.list_index); break;
        case Kind::DirListBox: {
            // The folders from the root down to Path, then the subfolders, by name and
            // indented by their depth.
            auto& dir = static_cast<const DirListBox&>(c);
            std::vector<std::string> folders = dir.ancestors();
            int depth = static_cast<int>(folders.size());
            folders.insert(folders.end(), s.list.begin(), s.list.end());
            QStringList rows;
            for (size_t i = 0; i < folders.size(); ++i) {
                QString path = to_qtext(folders[i]);
                QString name = path == "/" ? path : path.mid(path.lastIndexOf('/') + 1);
                rows << QString(2 * std::min<int>(static_cast<int>(i), depth), ' ') + name;
            }
            set_list_items(static_cast<QListWidget*>(widget), rows, s.list_index + depth);
            break;
        }
        case Kind::PictureBox:
            widget->setAutoFillBackground(false);
            widget->update();
            break;
        case Kind::HScrollBar:
        case Kind::VScrollBar: {
            auto* w = static_cast<QScrollBar*>(widget);
            // A bar whose Min is above its Max runs the other way.
            w->setInvertedAppearance(s.min > s.max);
            w->setRange(std::min(s.min, s.max), std::max(s.min, s.max));
            w->setSingleStep(s.small_change);
            w->setPageStep(std::max(1, s.large_change));
            w->setValue(s.value);
            break;
        }
        case Kind::ProgressBar: {
            auto* w = static_cast<QProgressBar*>(widget);
            float span = s.fmax - s.fmin;
            double part = span != 0 ? (s.fvalue - s.fmin) / span : 0;
            w->setValue(static_cast<int>(std::clamp(part, 0.0, 1.0) * 10000));
            break;
        }
        case Kind::Image: {
            auto* w = static_cast<QLabel*>(widget);
            QString file = QString::fromStdString(s.path);
            if (w->property("picture").toString() != file) {
                w->setProperty("picture", file);
                w->setPixmap(file.isEmpty() ? QPixmap() : QPixmap(file));
            }
            w->setScaledContents(s.stretch);
            break;
        }
        case Kind::Timer:
        case Kind::Menu:
        case Kind::CommonDialog: break;
    }
}

}  // namespace

namespace {

// A line edit keeps one pixel above and below its line inside its frame.
constexpr int kLineEditVerticalMargin = 1;

int line_edit_height(const QLineEdit& edit) {
    int frame = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit) : 0;
    QMargins text = edit.textMargins();
    return edit.height() - 2 * frame - 2 * kLineEditVerticalMargin - text.top() - text.bottom();
}

int combo_line_height(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).height();
}

template <class Button>
const ModelButton<Button>* model_button(const QWidget& w) {
    return dynamic_cast<const ModelButton<Button>*>(&w);
}

// Where and how a widget draws its caption: the room it has, the flags it is laid out by
// (wrapped at the room's width) and the text. A single-line text or combo box has the height
// of its line only, and one line of its font to show there.
struct Caption {
    QRect room;
    int flags = 0;
    QString text;
    bool line_only = false;
};

template <class Button>
Caption option_caption(const ModelButton<Button>& button) {
    return {button.caption_rect(), ModelButton<Button>::kCaptionFlags, button.text()};
}

Caption caption_of(const QWidget& w) {
    if (auto* label = qobject_cast<const QLabel*>(&w))
        return {label_caption_rect(*label), static_cast<int>(label->alignment()) | CaptionLabel::kCaptionFlags,
                label->text()};
    if (auto* button = dynamic_cast<const WrapButton*>(&w))
        return {button->caption_rect(), WrapButton::kCaptionFlags, button->text()};
    if (auto* box = model_button<QCheckBox>(w)) return option_caption(*box);
    if (auto* option = model_button<QRadioButton>(w)) return option_caption(*option);
    // A frame's caption in its band at the top, a pixel of the frame's colour each side.
    if (auto* frame = dynamic_cast<const FrameWidget*>(&w))
        return {QRect(FrameWidget::kCaptionLeft + 1, 0, frame->width() - FrameWidget::kCaptionLeft - 3,
                      std::min(frame->caption_band(), frame->height())),
                Qt::AlignLeft | Qt::AlignVCenter, frame->title()};
    if (auto* edit = qobject_cast<const QLineEdit*>(&w)) return {QRect(0, 0, 0, line_edit_height(*edit)), 0, {}, true};
    if (auto* combo = qobject_cast<const QComboBox*>(&w)) return {QRect(0, 0, 0, combo_line_height(*combo)), 0, {}, true};
    return {};
}

}  // namespace

QSize text_room(const QWidget& w) { return caption_of(w).room.size(); }

QRect text_drawn(const QWidget& w) {
    Caption c = caption_of(w);
    if (c.line_only) return {};
    QRect open_below(c.room.left(), c.room.top(), c.room.width(), QWIDGETSIZE_MAX);
    return caption_bounds(w.font(), c.flags & Qt::AlignVCenter ? c.room : open_below, c.flags, c.text);
}

QSize text_needs(const QWidget& w, int larger) {
    Caption c = caption_of(w);
    QFont font = w.font();
    if (larger > 0) font.setPixelSize(font.pixelSize() + larger);
    if (c.line_only) return {0, static_cast<int>(std::ceil(face_line(font).height()))};
    if (c.text.isEmpty()) return {};
    QRect open_below(c.room.left(), c.room.top(), c.room.width(), QWIDGETSIZE_MAX);
    return caption_bounds(font, open_below, c.flags, c.text).size();
}

int container_offset(const Control& container) {
    if (container.kind() == Kind::PictureBox) return picture_border(static_cast<const PictureBox&>(container));
    return 0;
}

QWidget* make_widget(Control& c, QWidget* parent, Reporter& r) {
    QWidget* w = make_kind(c, parent, r);
    if (!w) return nullptr;
    w->setObjectName(QString::fromStdString(c.ref()));
    // A click on a control is not also a click on the form or frame beneath it.
    w->setAttribute(Qt::WA_NoMousePropagation);
    auto* events = new ControlEvents(c, w, r);
    events->watch(w);
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) events->watch(combo->lineEdit());
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) events->watch(area->viewport());
    return w;
}

int text_spare_px(int font_px) { return std::max(1, (font_px + 5) / 10); }

bool text_fits(const QWidget& w, int larger) {
    QSize needs = text_needs(w, larger), room = text_room(w);
    return needs.width() <= room.width() && needs.height() <= room.height();
}

namespace {

// The faces that stand in for the system's are here and there a little wider: a caption, or a
// line of a text box, that does not fit its control with its spare room (a text box: at all) in
// the control's font is drawn in the largest size down to four fifths of it at which it fits with its spare room,
// else in its own size if it fits there, else in the largest smaller size at which it fits at
// all (else in its own size).
void fit_font(QWidget* w) {
    QFont font = w->font();
    const int size = font.pixelSize();
    // A text or combo box shows one line of its font, the user scrolls through its text.
    if (text_fits(*w, caption_of(*w).line_only ? 0 : text_spare_px(size))) return;
    auto largest_fitting = [&](bool spare) {
        for (int smaller = size - 1; smaller * 5 >= size * 4; --smaller) {
            font.setPixelSize(smaller);
            w->setFont(font);
            if (text_fits(*w, spare ? text_spare_px(smaller) : 0)) return true;
        }
        return false;
    };
    if (largest_fitting(true)) return;
    font.setPixelSize(size);
    w->setFont(font);
    if (text_fits(*w) || largest_fitting(false)) return;
    font.setPixelSize(size);
    w->setFont(font);
}

}  // namespace

void sync_widget(const Control& c, QWidget* w, bool selection) {
    const ControlState& s = c.state();
    int offset = c.container() ? container_offset(*c.container()) : 0;
    w->setGeometry(px(s.left) + offset, px(s.top) + offset, px(s.width), px(s.height));
    w->setFont(to_qfont(s.font));
    if (qobject_cast<QPlainTextEdit*>(w) && (s.scroll_bars & 2)) w->setFont(with_line_room(w->font()));
    if (c.kind() != Kind::HScrollBar && c.kind() != Kind::VScrollBar && c.kind() != Kind::ProgressBar)
        set_colors(w, s);
    w->setEnabled(s.enabled);
    sync_kind(c, w, selection);
    fit_font(w);
    w->setVisible(s.visible);
}

}  // namespace forms::qt
