/*
 * Converts a count source between its written form and its kind and port, and opens the counter it
 * names. fromArguments() finds the option and hands its value to parse(), which shares one prefix
 * table with toString() so that the two agree; open() then picks the class to create.
 */
#include "devices/CounterAddress.h"

#include "devices/AudioCounter.h"
#include "devices/GmcCounter.h"
#include "devices/PulseCounter.h"
#include "devices/RadProCounter.h"

namespace {

struct Prefix {
    CounterAddress::Kind kind;
    const char* text;
};
// The simulation has no row: it takes no port, and both directions handle it before they search
// the table.
constexpr Prefix kPrefixes[] = {
    {CounterAddress::Kind::Gmc, "gmc"},
    {CounterAddress::Kind::RadPro, "radpro"},
    {CounterAddress::Kind::Pulses, "impulsions"},
    {CounterAddress::Kind::Audio, "audio"},
};

}  // namespace

QString CounterAddress::toString() const {
    if (kind == Kind::Simulation) return QStringLiteral("simulation");
    for (const Prefix& p : kPrefixes)
        if (p.kind == kind)
            return port.isEmpty() ? QString::fromLatin1(p.text)
                                  : QString::fromLatin1(p.text) + QLatin1Char(':') + port;
    return {};
}

std::optional<CounterAddress> CounterAddress::parse(const QString& text) {
    if (text == QLatin1String("simulation")) return CounterAddress{};
    // Only the first colon splits, so the rest may contain others: "audio:a:b" gives the source
    // "a:b".
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QString head = colon < 0 ? text : text.left(colon);
    const QString tail = colon < 0 ? QString() : text.mid(colon + 1);
    for (const Prefix& p : kPrefixes) {
        if (head != QLatin1String(p.text)) continue;
        // A serial counter needs its port; the sound card takes its default input.
        if (p.kind != Kind::Audio && tail.isEmpty()) return std::nullopt;
        // "audio" alone means the default input, but "audio:" promises a source and is refused
        // without one.
        if (p.kind == Kind::Audio && colon >= 0 && tail.isEmpty()) return std::nullopt;
        return CounterAddress{p.kind, tail};
    }
    return std::nullopt;
}

CounterChoice CounterAddress::fromArguments(const QStringList& arguments) {
    CounterChoice choice;
    // Index 0 is the program's name. A repeated option replaces the earlier choice, while the
    // first wrong one ends the search.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        QString value;
        bool given = false;
        for (const QString& name : {QStringLiteral("--compteur"), QStringLiteral("--counter")}) {
            if (a == name) {
                given = true;
                if (i + 1 >= arguments.size()) {
                    // An earlier option may have set an address; it is cleared so that an error
                    // does not come with a usable choice.
                    choice.address.reset();
                    choice.error = QStringLiteral(
                        "%1 : il manque le compteur (simulation, gmc:PORT, radpro:PORT, "
                        "impulsions:PORT ou audio[:SOURCE])");
                    choice.value = name;
                    return choice;
                }
                // Stepping over the value keeps the loop from examining it as an option.
                value = arguments[++i];
            } else if (a.startsWith(name + QLatin1Char('='))) {
                given = true;
                value = a.mid(name.size() + 1);
            }
        }
        if (!given) continue;
        choice.address = parse(value);
        if (!choice.address) {
            choice.error = QStringLiteral(
                "--compteur : compteur inconnu « %1 » (simulation, gmc:PORT, radpro:PORT, "
                "impulsions:PORT ou audio[:SOURCE])");
            choice.value = value;
            return choice;
        }
    }
    return choice;
}

std::unique_ptr<tavrel::CountSource> CounterAddress::open(
    const ClickDetector::Settings& clicks) const {
    switch (kind) {
        case Kind::Simulation:
            // Null stands for the simulation here, not for a failure to open.
            return nullptr;
        case Kind::Gmc:
            return std::make_unique<GmcCounter>(port);
        case Kind::RadPro:
            return std::make_unique<RadProCounter>(port);
        case Kind::Pulses:
            return std::make_unique<PulseCounter>(port);
        case Kind::Audio:
            return std::make_unique<AudioCounter>(port, clicks);
    }
    return nullptr;
}
