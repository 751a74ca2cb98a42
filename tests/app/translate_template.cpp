// What a translator does with the catalogue's template, as a build step of the tests: copies
// it, sets the language, and translates a few texts; every other text stays untranslated.
//
//   translate_template TEMPLATE.ts OUT.ts LANGUAGE [CONTEXT FRENCH TRANSLATION]...
//
// "\n" in FRENCH stands for the line break of a text of several lines.

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 4 || (args.size() - 4) % 3 != 0) {
        std::fprintf(stderr, "usage: %s TEMPLATE OUT LANGUAGE [CONTEXT FRENCH TRANSLATION]...\n",
                     argv[0]);
        return 2;
    }
    QMap<QPair<QString, QString>, QString> wanted;
    for (qsizetype i = 4; i < args.size(); i += 3)
        wanted.insert({args[i], QString(args[i + 1]).replace(QStringLiteral("\\n"), "\n")},
                      args[i + 2]);

    QFile in(args[1]);
    QFile out(args[2]);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot read %s or write %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    QString context;
    QString source;
    qsizetype translated = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            if (name == QLatin1String("translation")) {
                // The template's, empty; a count's has empty plural forms, kept as they are.
                qsizetype pluralForms = 0;
                while (reader.readNextStartElement()) {
                    ++pluralForms;
                    reader.skipCurrentElement();
                }
                const auto found = wanted.constFind({context, source});
                writer.writeStartElement(QStringLiteral("translation"));
                if (found == wanted.constEnd()) {
                    writer.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
                    for (qsizetype k = 0; k < pluralForms; ++k)
                        writer.writeTextElement(QStringLiteral("numerusform"), QString());
                } else {
                    writer.writeCharacters(*found);
                    ++translated;
                }
                writer.writeEndElement();
                continue;
            }
            writer.writeStartElement(name.toString());
            writer.writeAttributes(reader.attributes());
            if (name == QLatin1String("TS"))
                writer.writeAttribute(QStringLiteral("language"), args[3]);
            if (name == QLatin1String("name") || name == QLatin1String("source")) {
                const QString text = reader.readElementText();
                (name == QLatin1String("name") ? context : source) = text;
                writer.writeCharacters(text);
                writer.writeEndElement();
            }
        } else if (reader.isEndElement()) {
            writer.writeEndElement();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            writer.writeCharacters(reader.text().toString());
        }
    }
    writer.writeEndDocument();
    if (reader.hasError()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    // A text asked for that the template does not have is a mistake of the caller.
    if (translated != wanted.size()) {
        std::fprintf(stderr, "%s: %lld of %lld texts found\n", argv[1],
                     static_cast<long long>(translated), static_cast<long long>(wanted.size()));
        return 1;
    }
    return 0;
}
