/*
 * Drives the beta absorption window at two sizes with real mouse clicks and saves a picture after
 * each stage for viewing; it asserts nothing.
 */
#include "TestSupport.h"
#include "experiments/beta/UnitAbsorption.h"
#include "frame/Pauses.h"
#include "frame/WarningMemo.h"
#include "frame/SharedSettings.h"
#include "widgets/SpinEdit.h"
#include <QPushButton>
#include <QLineEdit>
#include <QtTest>
#include <QPdfWriter>
class Shots : public QObject { Q_OBJECT
private slots:
  void shots() {
    Pauses::setStepDuration(std::chrono::nanoseconds(0));
    StandaloneSettings s; installSharedSettings(&s);
    for (QSize size : {QSize(1024,768), QSize(1280,800)}) {
      TForm4 f; f.resize(size); f.show(); f.Init();
      // Measurements come first, since the traces below need the stored 0 mm and 3 mm results.
      for (auto* b : f.Buttons) QTest::mouseClick(b, Qt::LeftButton);
      QTest::mouseClick(f.Button14Trace, Qt::LeftButton);
      QTest::qWait(50);
      f.grab().save(QString("/tmp/beta_trace_%1.png").arg(size.width()));
      QTest::mouseClick(f.Button14, Qt::LeftButton);
      QTest::qWait(50);
      f.grab().save(QString("/tmp/beta_only_%1.png").arg(size.width()));
      QTest::mouseClick(f.Button14TraceBeta, Qt::LeftButton);
      // With those results stored the traces leave both memos hidden, so they are shown by hand
      // for the picture.
      f.Memo2->show(); f.Memo1->show();
      QTest::qWait(50);
      f.grab().save(QString("/tmp/beta_memos_%1.png").arg(size.width()));
      if (size.width()==1280) {
        TestSupport::PdfPrinter p; p.setPath("/tmp/beta_page.pdf");
        QTest::mouseClick(f.Impression, Qt::LeftButton);
      }
    }
    // The settings live on this function's stack, so the shared pointer is cleared before they go.
    installSharedSettings(nullptr);
  }
};
TAVREL_TEST_MAIN(Shots)
#include "shots.moc"
