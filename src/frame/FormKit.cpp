#include "frame/FormKit.h"

#include "frame/WarningMemo.h"
#include "sim/NumberFormat.h"
#include "widgets/SymbolLabel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

namespace FormKit {

namespace {

/** The text a field is kept wide enough for, kept on the field itself. */
constexpr char kWidestProperty[] = "tavrelWidestText";

/** Widens its fields again when their font or style changes (a zoom, a new theme). */
class WidthKeeper : public QObject {
public:
    using QObject::QObject;

    static WidthKeeper* instance() {
        static auto* keeper = new WidthKeeper;
        return keeper;
    }

    static void apply(QLineEdit* field) {
        const QString widest = field->property(kWidestProperty).toString();
        field->setMinimumWidth(widthToShow(field, widest));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::FontChange || type == QEvent::StyleChange)
            if (auto* field = qobject_cast<QLineEdit*>(watched)) apply(field);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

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
    if (pointSizeDelta) font.setPointSize(font.pointSize() + pointSizeDelta);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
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

int widthToShow(const QLineEdit* field, const QString& text) {
    // What QLineEdit itself draws around its text: two pixels each side inside the text
    // margins and the contents margins, then the style's frame.
    constexpr int kInnerMargin = 2;
    const QMargins margins = field->textMargins() + field->contentsMargins();
    const QFontMetrics metrics(field->font());
    const int width =
        metrics.horizontalAdvance(text) + 2 * kInnerMargin + margins.left() + margins.right();
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return field->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, metrics.height()), field)
        .width();
}

void keepWideEnoughFor(QLineEdit* field, const QString& widest) {
    if (!field) return;
    if (field->property(kWidestProperty).isNull())
        field->installEventFilter(WidthKeeper::instance());
    field->setProperty(kWidestProperty, widest);
    WidthKeeper::apply(field);
}

QWidget* resultPanel(const char* name) {
    auto* panel = new QWidget;
    panel->setObjectName(QString::fromLatin1(name));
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
        for (int column = 0; column < fieldRow.fields.size() && column < buttons.size(); ++column) {
            QWidget* field = fieldRow.fields[column];
            if (!field) continue;
            Accessibility::nameByParts(field, {fieldRow.name, buttons[column]});
            grid->addWidget(field, row + 1, column);
        }
    }
    return grid;
}

QString decimalSeparator() { return QLocale::system().decimalPoint(); }

QString fixed(tavrel::Real value, int precision, int digits) {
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

void chainTabOrder(const QList<QWidget*>& order) {
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace FormKit
