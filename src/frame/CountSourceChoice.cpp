#include "frame/CountSourceChoice.h"

#include "frame/Language.h"

#include <QSettings>

#include <algorithm>

namespace {

const QString kSettingsKey = QStringLiteral("countSource");

CounterSpec& chosen() {
    static CounterSpec spec;
    return spec;
}

bool persistent = false;

ClickDetector::Settings& clicks() {
    static ClickDetector::Settings settings;
    return settings;
}

QSettings programSettings() {
    return QSettings(QStringLiteral("Tavrel"), QStringLiteral("Tavrel"));
}

CountSourceChoice::Opener& opener() {
    static CountSourceChoice::Opener o;
    return o;
}

}  // namespace

namespace CountSourceChoice {

CounterSpec current() { return chosen(); }

void set(const CounterSpec& spec, bool keep) {
    chosen() = spec;
    if (keep)
        QSettings(QStringLiteral("Tavrel"), QStringLiteral("Tavrel"))
            .setValue(kSettingsKey, spec.toString());
}

void setPersistent(bool on) { persistent = on; }

ClickDetector::Settings clickSettings() { return clicks(); }

void setClickSettings(const ClickDetector::Settings& settings, bool keep) {
    clicks() = settings;
    if (!keep || !persistent) return;
    QSettings s = programSettings();
    s.setValue(QStringLiteral("clickThreshold"), settings.threshold);
    s.setValue(QStringLiteral("clickNegative"),
               settings.polarity == ClickDetector::Polarity::Negative);
    s.setValue(QStringLiteral("clickHoldOffUs"), static_cast<qlonglong>(settings.holdOffUs));
}

void loadKept() {
    if (!persistent) return;
    const auto kept =
        CounterSpec::parse(QSettings(QStringLiteral("Tavrel"), QStringLiteral("Tavrel"))
                               .value(kSettingsKey)
                               .toString());
    chosen() = kept ? *kept : CounterSpec{};
}

QString pinnedText(const QString& description) {
    return Language::text(QStringLiteral("Compteur réel : %1")).arg(description);
}

QString describe(const CounterSpec& spec) {
    switch (spec.kind) {
        case CounterSpec::Kind::Simulation:
            return Language::text(QStringLiteral("Simulation (césium 137)"));
        case CounterSpec::Kind::Gmc:
            return QStringLiteral("GMC — ") + spec.port;
        case CounterSpec::Kind::RadPro:
            return QStringLiteral("Rad Pro — ") + spec.port;
        case CounterSpec::Kind::Pulses:
            return Language::text(QStringLiteral("Impulsions sur adaptateur série")) +
                   QStringLiteral(" — ") + spec.port;
        case CounterSpec::Kind::Audio:
            return Language::text(QStringLiteral("Carte son")) + QStringLiteral(" — ") +
                   (spec.port.isEmpty() ? Language::text(QStringLiteral("entrée par défaut"))
                                        : spec.port);
    }
    return {};
}

std::unique_ptr<tavrel::CountSource> open() {
    const CounterSpec spec = chosen();
    if (const Opener& o = opener()) return o(spec);
    return spec.open(clicks());
}

QString message(const tavrel::CountSourceError& error) {
    return Language::text(QString::fromStdString(error.text()))
        .arg(QString::fromStdString(error.argument()));
}

void setOpener(Opener o) { opener() = std::move(o); }

}  // namespace CountSourceChoice
