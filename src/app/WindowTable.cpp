/*
 * Builds the one list that ties each experiment window's class name to its menu button, caption,
 * row and factory. The list is made on the first call of windowTable() and shared by reference
 * afterwards; no window exists until an entry's function is called.
 */
#include "app/WindowTable.h"

#include "experiments/activity/UnitActivite.h"
#include "experiments/aluminium/UnitAbsorption123.h"
#include "experiments/beta/UnitAbsorption.h"
#include "experiments/distance/UnitDistance.h"
#include "experiments/interval/UnitInterval.h"
#include "experiments/lead/UnitPLomb.h"
#include "experiments/population/UnitReseau.h"
#include "experiments/sound/UnitSon.h"

namespace {

// Gives every window class a function of the same signature, so that each fits the entry's
// std::function. The pointer is not kept here: the window belongs to the caller.
template <class Window>
ExperimentWindow* make() {
    return new Window;
}

}  // namespace

// QT_TRANSLATE_NOOP only marks the captions for translation, so the table holds the French text
// whatever the language.
const WindowTable& windowTable() {
    // The demonstration's order: sound first, distance last. The menu lists the same
    // buttons in its own order, population first.
    // The captions are the menu's buttons.
    // clang-format off
    static const WindowTable table = {
        {"Tform9", "Button8", QT_TRANSLATE_NOOP("TForm3", "Illustration sonore (HP pc)"), 1, make<Tform9>},
        {"TForm8", "Button6", QT_TRANSLATE_NOOP("TForm3", "Population de noyaux radioactifs"), 0, make<TForm8>},
        {"TForm1", "Activite", QT_TRANSLATE_NOOP("TForm3", "Activité"), 2, make<TForm1>},
        {"TForm2", "Button1intervalles", QT_TRANSLATE_NOOP("TForm3", "Intervalles de temps"), 3, make<TForm2>},
        {"TForm4", "ButtonAbs", QT_TRANSLATE_NOOP("TForm3", "Absorption des rayons béta"), 4, make<TForm4>},
        {"TForm7", "Button123", QT_TRANSLATE_NOOP("TForm3", "Absorption des rayons béta  Al=1, 2, 3mm"), 5, make<TForm7>},
        {"TForm5", "ButtonGamma", QT_TRANSLATE_NOOP("TForm3", "Absorption des rayons gamma"), 6, make<TForm5>},
        {"TForm6", "Button2Distance", QT_TRANSLATE_NOOP("TForm3", "Influence de la distance source-compteur"), 7, make<TForm6>},
    };
    // clang-format on
    return table;
}
