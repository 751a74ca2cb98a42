#pragma once

#include <QPlainTextEdit>
#include <QStringList>

/**
 * The red warning a handler shows instead of plotting when a precondition of its plot is
 * not met ("Il faut au moins deux points"). Read-only and hidden until showWarning(); its
 * lines are the design's, which caption sets replace one by one; in another language it
 * holds the warning's translation, one sentence broken into lines of the same width by the
 * language walk. Screen readers name it by its text and hear it as an alert when it appears.
 */
class WarningMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    WarningMemo(const QString& name, const QStringList& lines, QWidget* parent = nullptr);

    /** Shows the memo with the text it holds and announces it to screen readers. */
    void showWarning();
    /** Larger characters (points added to the window's size), underlined if asked. */
    void setEmphasis(int pointSizeDelta, bool underline);

    /** Room for every line without scrolling. */
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void nameByText();
};
