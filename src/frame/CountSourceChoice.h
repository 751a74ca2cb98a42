#pragma once

#include "devices/CounterAddress.h"
#include "sim/CountSource.h"

#include <QString>

#include <functional>
#include <memory>

/**
 * The program's choice of where the counting windows take their counts: the simulation (the
 * default) or a connected counter. Kept in the user's settings from one start to the next;
 * the command line's `--compteur` overrides it for one run of the program.
 */
namespace CountSourceChoice {

/**
 * How long a run from a counter waits for it at a time before the interface has control
 * again: short beside a frame, so that "Menu" and the stop picture answer at once.
 */
inline constexpr int kReadMs = 5;

/** The source chosen now. */
CounterAddress current();
/** Chooses a source for this run of the program; `keep`: also for the next starts. */
void set(const CounterAddress& address, bool keep);
/** The choice kept in the settings, made current (the simulation when none was kept). */
void loadKept();
/**
 * Whether a kept choice goes to the user's settings: the program turns it on at start; off
 * (the default) a choice lasts as long as the process, so that tests leave no settings.
 */
void setPersistent(bool persistent);

/** How the sound card's clicks are told: threshold, polarity, hold-off. */
ClickDetector::Settings clickSettings();
/** Sets them for this run of the program; `keep`: also for the next starts. */
void setClickSettings(const ClickDetector::Settings& settings, bool keep);

/** The pinned row's text for a source: "Compteur réel : GMC-300Re 4.20 — /dev/ttyUSB0". */
QString pinnedText(const QString& description);
/** The description of a chosen source before it is opened: its kind and port. */
QString describe(const CounterAddress& address);

/**
 * Opens the chosen counter for a run: a source ready to start. Throws CountSourceError, whose
 * message the caller shows translated (see message()).
 */
std::unique_ptr<tavrel::CountSource> open();
/** A fault's message in the interface's language, the port put in. */
QString message(const tavrel::CountSourceError& error);
/**
 * What a run says, in the interface's language, when the pulses came faster than the counter
 * can tell them apart: some were lost, which the counts shown do not hide.
 */
QString beyondResolutionMessage();

/** Replaces the way a source is opened (tests set up a counter of their own); empty: the usual. */
using Opener = std::function<std::unique_ptr<tavrel::CountSource>(const CounterAddress&)>;
void setOpener(Opener opener);

}  // namespace CountSourceChoice
