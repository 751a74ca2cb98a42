// Build tool: draws the pictures the program keeps in its resources, as PNG files.
//
//   tavrel_render_pictures FOLDER NAME:WIDTHxHEIGHT...
//
// writes FOLDER/NAME-WIDTHxHEIGHT.argb32 for each picture asked: its premultiplied pixels,
// 32-bit words in the byte order of the machine, row after row, nothing else. Runs on the offscreen
// platform, so that no display is needed to build.

#include "widgets/Pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: tavrel_render_pictures FOLDER NAME:WIDTHxHEIGHT...\n");
        return 2;
    }
    const QDir folder(arguments[1]);
    if (!folder.mkpath(QStringLiteral("."))) return 1;
    const QRegularExpression picture(QStringLiteral("^([a-z]+):([0-9]+)x([0-9]+)$"));
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QRegularExpressionMatch match = picture.match(arguments[i]);
        if (!match.hasMatch()) {
            std::fprintf(stderr, "not a picture: %s\n", qPrintable(arguments[i]));
            return 2;
        }
        const QByteArray name = match.captured(1).toLatin1();
        const QSize size(match.captured(2).toInt(), match.captured(3).toInt());
        const QPixmap pixmap = Pictures::draw(name.constData(), size);
        const QString file =
            Pictures::keptName(name.constData(), size).section(QLatin1Char('/'), -1);
        const QImage pixels = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QFile out(folder.filePath(file));
        if (pixels.isNull() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()) !=
                pixels.sizeInBytes()) {
            std::fprintf(stderr, "cannot draw or write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
