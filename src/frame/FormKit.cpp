/*
 * Builds the widgets and layouts of a form, each factory adding one setting to a simpler one: a
 * result field is a read-only field without a frame, which is itself a right-aligned field. The
 * two grid builders place controls and name each field for screen readers in the same pass. Width
 * helpers measure text in a widget's own font and set minimums, with an event filter repeating the
 * measure for line edits. Number texts take their decimal separator from the shared language
 * setting at each call, and the tab-order helpers work on widgets that are already built.
 */
#include "frame/FormKit.h"

#include "frame/Language.h"
#include "frame/SharedSettings.h"
#include "frame/WarningMemo.h"
#include "sim/NumberFormat.h"
#include "widgets/NamedColours.h"
#include "widgets/SymbolLabel.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace FormKit {

QLabel* label(const char* name, const QString& text, QWidget* parent) {
    auto* made = new QLabel(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

QLabel* redBoldLabel(const char* name, const QString& text, QWidget* parent, int pointSizeDelta) {
    QLabel* made = label(name, text, parent);
    makeRedBold(made, pointSizeDelta);
    return made;
}

void makeRedBold(QLabel* label, int pointSizeDelta) {
    QFont font = label->font();
    font.setBold(true);
    // A zero delta never touches the size, so a font sized in pixels, whose pointSize() is -1,
    // keeps its pixel size.
    if (pointSizeDelta) font.setPointSize(font.pointSize() + pointSizeDelta);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, NamedColours::red);
    label->setPalette(palette);
}

SymbolLabel* symbolLabel(const char* name, const QString& symbolText, QWidget* parent) {
    return new SymbolLabel(QString::fromLatin1(name), symbolText, parent);
}

QLineEdit* field(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

QLineEdit* readOnlyField(const char* name, QWidget* parent) {
    QLineEdit* edit = field(name, parent);
    edit->setReadOnly(true);
    return edit;
}

QLineEdit* resultField(const char* name, QWidget* parent, int minimumWidth) {
    QLineEdit* edit = readOnlyField(name, parent);
    edit->setFrame(false);
    edit->setMinimumWidth(minimumWidth);
    return edit;
}

QWidget* resultPanel(const char* name) {
    // Made without a parent: whoever places the panel takes ownership of it.
    auto* panel = new QWidget;
    panel->setObjectName(QString::fromLatin1(name));
    // A plain child widget does not paint its own background, so the white Window colour would not
    // show without this.
    panel->setAutoFillBackground(true);
    setColour(panel, Qt::white, QPalette::Window);
    return panel;
}

void setColour(QWidget* widget, const QColor& colour, QPalette::ColorRole role) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* made = new QPushButton(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

WarningMemo* warningMemo(const char* name, const QStringList& lines, QWidget* parent) {
    return new WarningMemo(QString::fromLatin1(name), lines, parent);
}

// The grid comes back without a parent, to be installed on a widget or in another layout. A pair's
// position in the list is its row number.
QGridLayout* labelledRows(std::initializer_list<std::pair<QLabel*, QWidget*>> rows) {
    auto* grid = new QGridLayout;
    int row = 0;
    for (auto [label, field] : rows) {
        Accessibility::nameByLabel(label, field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return grid;
}

QGridLayout* fieldsUnderButtons(const QList<QAbstractButton*>& buttons,
                                const QList<FieldRow>& rows) {
    auto* grid = new QGridLayout;
    for (int column = 0; column < buttons.size(); ++column)
        grid->addWidget(buttons[column], 0, column);
    for (int row = 0; row < rows.size(); ++row) {
        const FieldRow& fieldRow = rows[row];
        // Stops at the shorter of the two lists: with three buttons and two fields the third
        // column stays empty, and fields beyond the last button are not placed.
        for (int column = 0; column < fieldRow.fields.size() && column < buttons.size(); ++column) {
            QWidget* field = fieldRow.fields[column];
            if (!field) continue;
            Accessibility::nameByParts(field, {fieldRow.name, buttons[column]});
            // Row 0 holds the buttons, so the fields of rows[0] go to grid row 1. A skipped null
            // field leaves its cell empty without shifting the later columns.
            grid->addWidget(field, row + 1, column);
        }
    }
    return grid;
}

QString decimalSeparator() {
    return Language::numberLocale(sharedSettings().languageCode()).decimalPoint();
}

QString fixed(tavrel::Real value, int precision, int digits) {
    // The separator goes through UTF-8 both ways, so one outside ASCII survives.
    return QString::fromStdString(
        tavrel::formatFixed(value, precision, digits, decimalSeparator().toStdString()));
}

QString general(tavrel::Real value, int precision, int digits) {
    return QString::fromStdString(
        tavrel::formatGeneral(value, precision, digits, decimalSeparator().toStdString()));
}

void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

namespace {

/** A line edit that is never narrower than its widest text in its current font. */
class WidestTextFilter : public QObject {
public:
    // The edit is the filter's parent, so both are deleted together. The object name is what
    // fitReadOut() finds the filter by, and the two strings must stay equal.
    WidestTextFilter(QLineEdit* edit, QString widest) : QObject(edit), widest_(std::move(widest)) {
        setObjectName(QStringLiteral("tavrelWidestText"));
        edit->installEventFilter(this);
        update(edit);
    }
    void setWidest(QLineEdit* edit, const QString& widest) {
        widest_ = widest;
        update(edit);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A new font (the program's zoom, a style) changes the width the text needs.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            update(static_cast<QLineEdit*>(watched));
        // The event is only observed: the edit must still receive it to redo its own layout.
        return false;
    }

private:
    void update(QLineEdit* edit) {
        const int width = readOutWidth(edit, widest_);
        // The minimum is raised, never lowered, so a larger one set elsewhere stays: a field with
        // minimum 90 that needs 70 keeps 90, and one that needs 120 gets 120.
        if (edit->minimumWidth() < width) edit->setMinimumWidth(width);
    }
    QString widest_;
};

}  // namespace

int readOutWidth(const QLineEdit* edit, const QString& text) {
    // What QLineEdit keeps around its text: the style's frame and contents margins, its
    // own text margins and two pixels a side, and a pixel for the cursor.
    QStyleOptionFrame option;
    option.initFrom(edit);
    // Only the difference between this rectangle and the contents matters, so its size is
    // arbitrary as long as it exceeds the frame: contents 996 wide give a frame of 4.
    option.rect = QRect(0, 0, 1000, 40);
    // A frameless field, as resultField() makes, passes a line width of zero to the style.
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const int frame = option.rect.width() - contents.width();
    const QMargins text_margins = edit->textMargins();
    const QMargins own = edit->contentsMargins();
    return QFontMetrics(edit->font()).horizontalAdvance(text) + frame + text_margins.left() +
           text_margins.right() + own.left() + own.right() + 2 * 2 + 1;
}

void fitReadOut(QLineEdit* edit, const QString& widest) {
    // A field has one filter at most: a second call gives the existing one its new text instead of
    // stacking another.
    if (auto* kept = edit->findChild<WidestTextFilter*>(QStringLiteral("tavrelWidestText"),
                                                        Qt::FindDirectChildrenOnly)) {
        kept->setWidest(edit, widest);
        return;
    }
    new WidestTextFilter(edit, widest);
}

void fitSpin(QWidget* spin) {
    QSizePolicy policy = spin->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Fixed);
    spin->setSizePolicy(policy);
}

void wrapOnTwoLines(QLabel* label) {
    label->setWordWrap(true);
    // Half the text and its longest word: the first line then takes at least half of it and
    // the rest fits on the second.
    const QFontMetrics metrics(label->font());
    int longestWord = 0;
    for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
    const int whole = metrics.horizontalAdvance(label->text());
    // With a text 201 wide, a longest word of 60 and a space of 4, the width is 101 + 60 + 4 = 165
    // plus margins. A word wraps only once the first line holds over 101, leaving at most 100 for
    // the second. Measured once, from the text and font at the time of the call.
    label->setMinimumWidth(
        (whole + 1) / 2 + longestWord + metrics.horizontalAdvance(QLatin1Char(' ')) +
        label->contentsMargins().left() + label->contentsMargins().right() + 2 * label->margin());
}

void chainTabOrder(const QList<QWidget*>& order) {
    // A widget that takes no focus from Tab (the stop picture) has no place in the chain.
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        // A widget that refuses Tab itself still counts when it has a focus proxy or child
        // widgets, since the focus can land there.
        if (!(widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() &&
            widget->findChildren<QWidget*>().isEmpty())
            continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        // Moves on only past kept widgets, so when B is skipped in A, B, C, the link goes from A
        // to C.
        previous = widget;
    }
}

void keepReadOnlyOutOfTabChain(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const auto* edit = qobject_cast<const QLineEdit*>(w);
        const auto* memo = qobject_cast<const QPlainTextEdit*>(w);
        const bool readOnly = (edit && edit->isReadOnly()) || (memo && memo->isReadOnly());
        // The line edit inside a spin box is left alone, even when read-only.
        if (!readOnly || qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
        // Only fields that accept Tab are changed, so one with no focus at all does not start
        // taking clicks.
        if (w->focusPolicy() & Qt::TabFocus) w->setFocusPolicy(Qt::ClickFocus);
    }
}

}  // namespace FormKit
