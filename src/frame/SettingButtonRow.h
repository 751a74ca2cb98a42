#pragma once

#include "frame/Language.h"
#include "widgets/NamedColours.h"

#include <QColor>
#include <QGridLayout>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

/** One setting of a measuring window: its button, and the fields of its mean and deviation. */
struct SettingButton {
    const char* button;          ///< objectName of the button ("Button5")
    const char* caption;         ///< its caption ("0.5mm")
    double setting;              ///< the setting it measures (0.5 mm)
    const char* meanField;       ///< objectName of the mean field ("Edit5")
    const char* deviationField;  ///< objectName of the deviation field ("Edit18")
};

/**
 * The row of setting buttons of a measuring window, with the mean of each setting in a field
 * under its button and the deviation under that, all made from one table. The fields are
 * named for screen readers by their row and button ("Moyenne 0.5mm", "EcartType 0.5mm").
 * A double-click on a mean field asks for its slot to be cleared (meanDoubleClicked); the
 * window decides what clearing means. The fields stay editable: what is typed there is shown
 * and printed, nothing more.
 */
class SettingButtonRow : public QObject {
    Q_OBJECT
public:
    struct Style {
        QString meanRowName = TAVREL_TRANSLATE("Tavrel", "Moyenne");
        QString deviationRowName = TAVREL_TRANSLATE("Tavrel", "EcartType");
        QColor meanColor = NamedColours::blue;
        QColor deviationColor = NamedColours::fuchsia;
    };

    /** Builds the buttons and fields on `parent`, in the table's order (slot = position). */
    SettingButtonRow(QWidget* parent, const QList<SettingButton>& table, const Style& style);
    SettingButtonRow(QWidget* parent, const QList<SettingButton>& table);
    /** Deletes the grid if no layout took it. */
    ~SettingButtonRow() override;

    int size() const { return static_cast<int>(buttons_.size()); }
    QPushButton* button(int slot) const { return buttons_.value(slot); }
    QLineEdit* meanField(int slot) const { return means_.value(slot); }
    QLineEdit* deviationField(int slot) const { return deviations_.value(slot); }
    double setting(int slot) const { return settings_.value(slot); }
    /** The slot of a button or field of the row; -1 for anything else. */
    int slotOf(const QObject* control) const;

    /** The grid: the buttons in the first row, the means under them, then the deviations. */
    QGridLayout* layout() const { return layout_; }

    /** Writes a slot's result. */
    void showResult(int slot, const QString& mean, const QString& deviation);
    /** Empties a slot's fields; the mean field shows `meanText` (empty by default). */
    void clearFields(int slot, const QString& meanText = QString());

signals:
    void meanDoubleClicked(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPushButton*> buttons_;
    QList<QLineEdit*> means_;
    QList<QLineEdit*> deviations_;
    QList<double> settings_;
    QPointer<QGridLayout> layout_;
};
