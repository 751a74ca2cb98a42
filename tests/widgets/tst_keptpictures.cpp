// The pictures kept in the resources are the drawn ones, and every other size is drawn.

#include "widgets/Pictures.h"

#include <QImage>
#include <QTest>

class KeptPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a name and size with the accessor call that should yield that picture. Calls
    // without arguments also pin the default sizes: stopSign() must come out at 40 by 40, or the
    // image comparison fails.
    void keptPicturesAreTheDrawnOnes_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPixmap>("shown");  // as the program asks for it
        QTest::addRow("menu banner")
            << QByteArray("banner") << QSize(640, 90) << Pictures::banner();
        QTest::addRow("menu logo") << QByteArray("logo") << QSize(100, 100) << Pictures::logo();
        QTest::addRow("window icon") << QByteArray("logo") << QSize(64, 64) << Pictures::logo(64);
        QTest::addRow("stop sign") << QByteArray("stop") << QSize(40, 40) << Pictures::stopSign();
    }
    void keptPicturesAreTheDrawnOnes() {
        QFETCH(QByteArray, name);
        QFETCH(QSize, size);
        QFETCH(QPixmap, shown);
        const QPixmap kept = Pictures::kept(name.constData(), size);
        QVERIFY2(!kept.isNull(), "not kept in the resources");
        const QImage drawn = Pictures::draw(name.constData(), size).toImage();
        // Image equality also depends on the pixel format, so both pixmaps are converted to the
        // drawn image's format first and only the pixels can differ.
        QCOMPARE(kept.toImage().convertToFormat(drawn.format()), drawn);
        QCOMPARE(shown.toImage().convertToFormat(drawn.format()), drawn);
    }

    void otherSizesAreDrawn() {
        // Half of 640 by 90 has the same proportions, yet the lookup gives a null pixmap: only an
        // exact size counts as kept.
        QVERIFY(Pictures::kept("banner", QSize(320, 45)).isNull());
        QCOMPARE(Pictures::banner(320, 45).size(), QSize(320, 45));
        QCOMPARE(Pictures::banner(320, 45).toImage(),
                 Pictures::draw("banner", QSize(320, 45)).toImage());
        QCOMPARE(Pictures::stopSign(200).size(), QSize(200, 200));
        // An unknown name yields a null pixmap.
        QVERIFY(Pictures::draw("nothing", QSize(10, 10)).isNull());
    }
};

QTEST_MAIN(KeptPicturesTest)
#include "tst_keptpictures.moc"
