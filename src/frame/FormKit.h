#pragma once

#include "frame/Accessibility.h"
#include "sim/Real.h"

#include <QList>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class SymbolLabel;
class WarningMemo;

/**
 * The pieces every experiment window is made of, so that windows read alike: controls made
 * with their names, the window's red bold input labels, fields laid out beside their labels
 * or under their buttons and named by them for screen readers, the red warning memo, and
 * reals shown in the window's formats with the locale's decimal separator.
 */
namespace FormKit {

/** A label named `name` (its objectName, which caption sets look for). */
QLabel* label(const char* name, const QString& text, QWidget* parent);
/** A red bold label, `pointSizeDelta` points larger than the window's font. */
QLabel* redBoldLabel(const char* name, const QString& text, QWidget* parent,
                     int pointSizeDelta = 0);
/** Makes an existing label red and bold, `pointSizeDelta` points larger. */
void makeRedBold(QLabel* label, int pointSizeDelta = 0);
/** A label showing the Greek letters of Symbol-font text ("r" shows "ρ"). */
SymbolLabel* symbolLabel(const char* name, const QString& symbolText, QWidget* parent);

/** A one-line field for a number, right-aligned. */
QLineEdit* field(const char* name, QWidget* parent);
/** A field the window writes and the user only reads. */
QLineEdit* readOnlyField(const char* name, QWidget* parent);
/** A fit result shown inside a chart: read-only, without a frame. */
QLineEdit* resultField(const char* name, QWidget* parent, int minimumWidth = 90);
/** The white panel that holds a chart's fit results (placed with ChartPanel::setCornerWidget). */
QWidget* resultPanel(const char* name);
/** Gives `widget` the colour `colour` for `role` (by default the colour of a label's text). */
void setColour(QWidget* widget, const QColor& colour,
               QPalette::ColorRole role = QPalette::WindowText);
/** A push button with its caption (screen readers name it by the caption). */
QPushButton* button(const char* name, const QString& text, QWidget* parent);
/** The red warning memo with its design lines, hidden until WarningMemo::showWarning(). */
WarningMemo* warningMemo(const char* name, const QStringList& lines, QWidget* parent);

/**
 * A two-column grid: each label with its field to the right of it, one row per pair, the
 * fields taking the spare width. Each field is named by its label for screen readers, and
 * renamed when a caption set relabels it.
 */
QGridLayout* labelledRows(std::initializer_list<std::pair<QLabel*, QWidget*>> rows);

/** A row of fields under a row of buttons, and the row's name ("Moyenne", or its label). */
struct FieldRow {
    Accessibility::NamePart name;
    QList<QWidget*> fields;  ///< one per button, in the buttons' order; nullptr leaves a gap
};

/**
 * A grid with the buttons in its first row and each row of fields under them. A field is
 * named by its row and its button ("Moyenne 0.5mm", "EcartType 0.5mm"), and renamed when a
 * caption set changes either text.
 */
QGridLayout* fieldsUnderButtons(const QList<QAbstractButton*>& buttons,
                                const QList<FieldRow>& rows);

/** Keeps the widget's place in its layout while it is hidden: showing or hiding it does not
 * shift the other controls. */
void keepPlaceWhenHidden(QWidget* widget);

/**
 * Keeps `edit` wide enough to show `widest` whole, the widest text it can hold at its
 * fields' limits: layouts may widen it, never narrow it below that (a smaller window
 * scrolls instead). The width follows the field's font, so the program's zoom keeps it.
 */
void fitReadOut(QLineEdit* edit, const QString& widest);
/** The width `edit` needs to show `text` whole in its font: text, margins and frame. */
int readOutWidth(const QLineEdit* edit, const QString& text);
/**
 * A spin field as wide as its largest value needs and no wider: a layout column does not
 * stretch it.
 */
void fitSpin(QWidget* spin);
/**
 * A label that wraps on at most two lines: it never gets narrower than about half its text.
 */
void wrapOnTwoLines(QLabel* label);

/**
 * The keyboard order of a window: each widget after the one before it. Widgets that Tab
 * never stops at are left out.
 */
void chainTabOrder(const QList<QWidget*>& order);

/**
 * The read-only fields and memos of `window` leave the Tab chain: Tab goes from one thing
 * to do to the next. A click still puts the focus in one, to select and copy its text, and a
 * screen reader still reads each by its name. A spin field's own line edit is the field's.
 */
void keepReadOnlyOutOfTabChain(QWidget* window);

/** The decimal separator the windows show reals with: the interface language's convention. */
QString decimalSeparator();
/** fixed(P, D): D decimals; the scientific form when the integer part needs more than P digits. */
QString fixed(tavrel::Real value, int precision, int digits);
/** general(P, D): at most P significant digits; the general conversion is general(15, 0). */
QString general(tavrel::Real value, int precision = 15, int digits = 0);

}  // namespace FormKit
