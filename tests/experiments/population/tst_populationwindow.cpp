#include "TestSupport.h"
#include "experiments/population/UnitReseau.h"
#include "widgets/SpinEdit.h"
#include "widgets/RadioGroup.h"
#include <QPushButton>
class TestUnitReseau : public QObject {
    Q_OBJECT
private slots:
    void grab() {
        for (QSize s : {QSize(1024, 768), QSize(1280, 800)}) {
            for (int n : {40, 100}) {
            TForm8 w; w.resize(s); w.show(); w.Init();
            w.SpinEdit3->setValue(n);
            if (n == 100) w.RadioGroup1->setItemIndex(1);
            QTest::mouseClick(w.Button1, Qt::LeftButton);
            QCoreApplication::processEvents();
            w.grab().save(QStringLiteral("/tmp/pop_%1_%2.png").arg(s.width()).arg(n));
            }
        }
    }
};
TAVREL_TEST_MAIN(TestUnitReseau)
#include "tst_populationwindow.moc"
