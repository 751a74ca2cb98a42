/*
 * Holds the process-wide choice of counter and the settings for telling clicks, and turns both
 * into an open source or into texts for the interface. open() reads the address chosen last and
 * passes it to the replacement opener if there is one, otherwise to the address itself together
 * with the click settings. loadKept() does nothing until setPersistent(true) has been called, so
 * that call comes first at start.
 */
#include "frame/CountSourceChoice.h"

#include "frame/Language.h"

#include <QSettings>

#include <algorithm>

namespace {

const QString kSettingsKey = QStringLiteral("countSource");

// Built at the first call, so it is ready even for code that runs during static initialisation.
CounterAddress& chosen() {
    static CounterAddress address;
    return address;
}

bool persistent = false;

ClickDetector::Settings& clicks() {
    static ClickDetector::Settings settings;
    return settings;
}

// QSettings can be neither copied nor moved; returning the temporary directly works because C++17
// builds it in the caller's variable.
QSettings programSettings() {
    return QSettings(QStringLiteral("Tavrel"), QStringLiteral("Tavrel"));
}

CountSourceChoice::Opener& opener() {
    static CountSourceChoice::Opener o;
    return o;
}

}  // namespace

namespace CountSourceChoice {

CounterAddress current() { return chosen(); }

void set(const CounterAddress& address, bool keep) {
    chosen() = address;
    if (keep)
        QSettings(QStringLiteral("Tavrel"), QStringLiteral("Tavrel"))
            .setValue(kSettingsKey, address.toString());
}

void setPersistent(bool on) { persistent = on; }

ClickDetector::Settings clickSettings() { return clicks(); }

// The values in memory change before the test, so they hold for this run even when nothing is
// stored. The polarity is stored as a flag: true is Negative.
void setClickSettings(const ClickDetector::Settings& settings, bool keep) {
    clicks() = settings;
    if (!keep || !persistent) return;
    QSettings s = programSettings();
    s.setValue(QStringLiteral("clickThreshold"), settings.threshold);
    s.setValue(QStringLiteral("clickNegative"),
               settings.polarity == ClickDetector::Polarity::Negative);
    s.setValue(QStringLiteral("clickHoldOffUs"), static_cast<qlonglong>(settings.holdOffUs));
}

// Replaces whatever was chosen before, so a choice meant for one run has to be set after this
// call. A stored text that parse() does not accept gives the default address.
void loadKept() {
    if (!persistent) return;
    const auto kept =
        CounterAddress::parse(QSettings(QStringLiteral("Tavrel"), QStringLiteral("Tavrel"))
                                  .value(kSettingsKey)
                                  .toString());
    chosen() = kept ? *kept : CounterAddress{};
}

// A description "A — B" is cut into "A" and "B", both are looked up, and the joined result fills
// %1. The split and the join must use the same separator.
QString pinnedText(const QString& description) {
    // A device without a name of its own (a pulse line, the sound card) is described in French
    // by the device layer: each part of the description in the interface's language (a model's
    // name or a port has no translation and stays as it is).
    QStringList parts = description.split(QStringLiteral(" — "));
    for (QString& part : parts) part = Language::text(part);
    return Language::text(QT_TRANSLATE_NOOP("Tavrel", "Compteur réel : %1"))
        .arg(parts.join(QStringLiteral(" — ")));
}

// A kind without a case here would get an empty text. For the sound card an empty port stands for
// the default input.
QString describe(const CounterAddress& address) {
    switch (address.kind) {
        case CounterAddress::Kind::Simulation:
            return Language::text(QT_TRANSLATE_NOOP("Tavrel", "Simulation (césium 137)"));
        case CounterAddress::Kind::Gmc:
            return QStringLiteral("GMC — ") + address.port;
        case CounterAddress::Kind::RadPro:
            return QStringLiteral("Rad Pro — ") + address.port;
        case CounterAddress::Kind::Pulses:
            return Language::text(QT_TRANSLATE_NOOP("Tavrel", "Impulsions sur adaptateur série")) +
                   QStringLiteral(" — ") + address.port;
        case CounterAddress::Kind::Audio:
            return Language::text(QT_TRANSLATE_NOOP("Tavrel", "Carte son")) +
                   QStringLiteral(" — ") +
                   (address.port.isEmpty()
                        ? Language::text(QT_TRANSLATE_NOOP("Tavrel", "entrée par défaut"))
                        : address.port);
    }
    return {};
}

// A replacement opener receives the address alone, without the click settings.
std::unique_ptr<tavrel::CountSource> open() {
    const CounterAddress address = chosen();
    if (const Opener& o = opener()) return o(address);
    return address.open(clicks());
}

// The text is translated while it still holds its placeholder, since that form is the translation
// key; the argument goes in afterwards.
QString message(const tavrel::CountSourceError& error) {
    return Language::text(QString::fromStdString(error.text()))
        .arg(QString::fromStdString(error.argument()));
}

QString beyondResolutionMessage() {
    return Language::text(QT_TRANSLATE_NOOP(
        "Tavrel",
        "Le taux d'impulsions dépasse ce que le compteur résout : des impulsions sont "
        "perdues."));
}

void setOpener(Opener o) { opener() = std::move(o); }

}  // namespace CountSourceChoice
