#include "app/UnitMenu.h"

#include "app/CounterDialog.h"
#include "frame/CountSourceChoice.h"

#include "app/SessionKeeper.h"

#include "frame/Accessibility.h"
#include "frame/ErrorReporter.h"
#include "frame/ExperimentWindow.h"
#include "frame/Language.h"
#include "widgets/BandedScrollBarStyle.h"
#include "widgets/NamedColours.h"
#include "widgets/Pictures.h"
#include "widgets/ProgramZoom.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kButtonWidth = 380;
constexpr int kButtonHeight = 28;

/** What the field "Noms" is for, as its hint says it. */
//: The hint of the menu's field where the students type their names.
constexpr char kUserNamesHint[] = QT_TRANSLATE_NOOP(
    "TForm3",
    "Noms des élèves : ils suivent la date et l'heure sur les fenêtres, les impressions et "
    "les noms de fichier proposés");

/**
 * A title block of centred lines in large bold characters (the menu's titles). A label, not
 * a text editor: nothing in it is edited or scrolled, and an editor's document, its layout
 * and its scroll bars would cost the start several milliseconds each.
 */
QLabel* makeTitleMemo(const QString& name, const QStringList& lines, int pointSize,
                      const QColor& color, QWidget* parent) {
    auto* memo = new QLabel(parent);
    memo->setObjectName(name);
    memo->setTextFormat(Qt::PlainText);
    memo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    memo->setContentsMargins(0, 4, 0, 0);
    QFont font = memo->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    memo->setFont(font);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::WindowText, color);
    memo->setPalette(palette);
    memo->setText(lines.join(QLatin1Char('\n')));
    memo->setAccessibleName(lines.join(QLatin1Char(' ')).simplified());
    const int lineHeight = QFontMetrics(font).lineSpacing();
    memo->setFixedHeight(lineHeight * static_cast<int>(lines.size()) + 12);
    return memo;
}

/**
 * The colour of a control's text, through its palette: a style sheet would do the same at
 * the cost of a style of its own for the control, polished at start.
 */
void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* makePicture(const QString& name, const QPixmap& pixmap, QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setPixmap(pixmap);
    picture->setFixedSize(pixmap.size());
    return picture;
}

}  // namespace

TForm3::TForm3(const WindowTable& windows, QWidget* parent, Opening opening,
               const QString& languageCode)
    : QWidget(parent), windows_(windows) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(TAVREL_TR("Menu de la séance de TP"));
    setWindowIcon(QIcon(Pictures::logo(64)));
    buildControls();
    buildConnections();
    installSharedSettings(this);
    // The menu grows with the program's zoom as the experiment windows do.
    ProgramZoom::manage(this);
    // The title and the texts in the language before the window exists on screen: a window
    // mapped first and completed after would be seen empty and in French for as long as the
    // desktop keeps the program from its first paint (an accessibility bus that starts late,
    // a loaded machine). Mapping it last costs the start the few milliseconds the window
    // manager takes.
    if (!languageCode.isEmpty()) setLanguageCode(languageCode);
    if (opening == Opening::ShownMaximised) {
        showMaximizedOnScreen(this);
        // The page laid out in its scroll area at once: where it is wider or taller than the
        // window, the first paint shows its scroll bar.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

TForm3::~TForm3() {
    if (&sharedSettings() == this) installSharedSettings(nullptr);
}

const QStringList& TForm3::physicsText() {
    // One paragraph after another, each line of the panel as the design breaks it.
    //: The physics text of the menu, in a wide panel. Paragraphs and the items of the list
    //: ("* ") begin on a line of their own; the panel breaks the other lines itself.
    static const QStringList lines =
        TAVREL_TR(
            "Désintégration du Cesium 137 :\n"
            "D'une façon très générale un corps radioactif qui se désintègre émet\u00a0:\n"
            "* des particules alpha chargées positivement. Ce sont des noyaux d'hélium qui ont\n"
            "des vitesses de 15000 à 20000\u00a0km.s-1.\n"
            "Ils sont peu pénétrants et vite arrêtés par une mince paroi métallique.\n"
            "* des particules béta chargées négativement. Ce sont des électrons dont les vitesses\n"
            " vont de 100000 à 200000\u00a0km.s-1.\n"
            "Ils peuvent traverser quelques mm d'aluminium.\n"
            "* des rayons gamma très pénétrants, qui sont identiques à des rayons X de très "
            "petite\n"
            "longueur d'onde (doncde très forte énergie)\u00a0; leur vitesse est celle de la "
            "lumière.\n"
            "\n"
            "Le Césium 137 utilisé ici a une période de 30 ans. Il se transforme en Baryum 137.\n"
            "Cette transformation se fait suivant deux voies différentes :\n"
            "pour 7% des noyaux : émission d'une particule béta d'énergie maximum 1,18 MeV.\n"
            "pour 93% des noyaux : émission d'une particule béta d'énergie maximum 0,51MeV.\n"
            "Dix fois sur onze, cette particule béta est accompagné de l'émission d'un "
            "rayonnement\n"
            "gamma de 662 keV d'énergie.\n"
            "Une fois sur onze, l'émission du gamma est remplacé par celle d'un électron (dit\n"
            "\"\u00a0électron de conversion\u00a0\") de 625 keV, issu du cortège électronique de "
            "l'atome.\n"
            "\n"
            "En moyenne, pour 1000 atomes de Césium 137 qui se transforment en Baryum 137,\n"
            "on a émission de 1085 bétas ( 1085 = 1000 (0.07 + 0.93 + 0.93/11)) et de 845 gammas\n"
            " ( 845 = 1000 x 0.93x10/11), soit\u00a0:\u00a0\n"
            " 70 bétas de 1.176MeV, 930  de 0.514MeV , 85  de 0.625MeV.")
            .split(QLatin1Char('\n'));
    return lines;
}

void TForm3::buildControls() {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, NamedColours::silver);
    setPalette(palette);

    // The menu's page scrolls when the screen is too small for it at the program's size (a
    // projector's zoom on a laptop, an 800×600 screen); where it fits, it fills the window
    // and no scroll bar shows.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("menuScrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the page follows the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    page_ = new QWidget;
    page_->setObjectName(QStringLiteral("menuPage"));
    scroll->setWidget(page_);
    frame->addWidget(scroll);

    // From top to bottom: banner, title, picture with the button column and "Fin", the
    // physics text across the whole width, the settings. The text's lines are long (up
    // to about 90 characters): only the full width of a 1024-pixel screen shows them whole.
    auto* layout = new QVBoxLayout(page_);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(6);
    layout->addWidget(makePicture(QStringLiteral("Image2"), Pictures::banner(640, 90), this), 0,
                      Qt::AlignHCenter);
    layout->addWidget(buildTitle());

    // Centred across the maximised window: on a wide screen the column does not sit in the
    // top-left corner.
    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    body->addStretch(1);
    body->addWidget(makePicture(QStringLiteral("Image3"), Pictures::logo(100), this), 0,
                    Qt::AlignTop);
    body->addWidget(buildButtonColumn(), 0, Qt::AlignTop);

    Fin = new QPushButton(TAVREL_TR("Fin"), this);
    Fin->setObjectName(QStringLiteral("Fin"));
    QFont finFont = Fin->font();
    finFont.setBold(true);
    finFont.setUnderline(true);
    finFont.setPointSizeF(finFont.pointSizeF() * 1.5);
    Fin->setFont(finFont);
    setTextColour(Fin, QPalette::ButtonText, Qt::red);
    Fin->setMinimumWidth(110);
    // Beside the buttons, under "Fin", the students' names: the column there has room for
    // them, where the settings' row at the bottom would widen the menu beyond a 1024-pixel
    // screen once zoomed.
    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    side->addWidget(Fin, 0, Qt::AlignLeft);
    side->addSpacing(24);
    buildNamesField(side);
    side->addSpacing(24);
    buildSessionButtons(side);
    side->addSpacing(24);
    buildCountSource(side);
    side->addStretch(1);
    body->addLayout(side);
    body->addStretch(1);
    layout->addLayout(body);

    layout->addWidget(buildPhysicsPanel(), 1);
    layout->addWidget(buildSettings());

    // The settings the user never sees.
    StaticText1 = new QLabel(TAVREL_TR("non"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->hide();
    StaticText2 = new QLabel(QStringLiteral("FR"), this);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    StaticText2->hide();
    // Their texts are settings, not words: no language rewrites them.
    for (QWidget* setting : std::initializer_list<QWidget*>{StaticText1, StaticText2})
        Language::keepUntranslated(setting);
}

QWidget* TForm3::buildTitle() {
    auto* title = new QWidget(this);
    auto* layout = new QVBoxLayout(title);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeTitleMemo(QStringLiteral("Memo4"),
                                    TAVREL_TR("Etude des désintégrations Béta \n"
                                              "et  Gamma du Césium 137.")
                                        .split(QLatin1Char('\n')),
                                    20, NamedColours::teal, title));
    layout->addWidget(makeTitleMemo(QStringLiteral("Memo5"), {TAVREL_TR("Simulation numérique")},
                                    18, NamedColours::green, title));
    return title;
}

QWidget* TForm3::buildButtonColumn() {
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("buttonColumn"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    std::vector<const WindowEntry*> rows;
    for (const WindowEntry& entry : windows_) rows.push_back(&entry);
    std::stable_sort(rows.begin(), rows.end(), [](const WindowEntry* a, const WindowEntry* b) {
        return a->menuRow < b->menuRow;
    });
    for (const WindowEntry* entry : rows) {
        auto* button = new QPushButton(entry->caption, column);
        button->setObjectName(entry->menuButton);
        button->setProperty("windowClass", entry->className);
        button->setFixedWidth(kButtonWidth);
        button->setMinimumHeight(kButtonHeight);
        layout->addWidget(button);
        experimentButtons_ << button;
    }
    Button5 = new QPushButton(TAVREL_TR("Démonstration (env. 3min)"), column);
    Button5->setObjectName(QStringLiteral("Button5"));
    Button5->setFixedWidth(kButtonWidth);
    Button5->setMinimumHeight(kButtonHeight);
    QFont demoFont = Button5->font();
    demoFont.setBold(true);
    demoFont.setItalic(true);
    demoFont.setUnderline(true);
    Button5->setFont(demoFont);
    setTextColour(Button5, QPalette::ButtonText, Qt::blue);
    layout->addSpacing(8);
    layout->addWidget(Button5);
    return column;
}

QPlainTextEdit* TForm3::buildPhysicsPanel() {
    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Always shown and as long as the window: drawn without the painter's helper threads.
#if TAVREL_QT_SHARES_OUT_FILLS
    BandedScrollBarStyle::install(RichEdit1);
#endif
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    QPalette textPalette = RichEdit1->palette();
    textPalette.setColor(QPalette::Text, NamedColours::navy);
    RichEdit1->setPalette(textPalette);
    RichEdit1->setPlainText(physicsText().join(QLatin1Char('\n')));
    //: The physics panel's name for screen readers: the first line of its text.
    RichEdit1->setAccessibleName(TAVREL_TR("Désintégration du Cesium 137 :"));
    fitPhysicsPanel();
    return RichEdit1;
}

void TForm3::fitPhysicsPanel() {
    // Never narrower than its longest line, so that the lines read whole without the
    // horizontal scroll bar; at least a few lines high, the rest scrolls vertically.
    const QFontMetrics metrics(RichEdit1->font());
    int longest = 0;
    for (const QString& line : RichEdit1->toPlainText().split(QLatin1Char('\n')))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    const int margins = 2 * static_cast<int>(std::ceil(RichEdit1->document()->documentMargin())) +
                        2 * RichEdit1->frameWidth();
    const int scrollBar = RichEdit1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A few pixels more for the cursor that QPlainTextEdit reserves at the end of a line.
    RichEdit1->setMinimumWidth(longest + margins + scrollBar + 4);
    RichEdit1->setMinimumHeight(5 * metrics.lineSpacing() + margins + scrollBar);
}

QWidget* TForm3::buildSettings() {
    // One row, each label beside its field: the physics text keeps the height.
    auto* settings = new QWidget(this);
    auto* row = new QHBoxLayout(settings);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    SpinEdit3 = new SpinEdit(QStringLiteral("SpinEdit3"), 1, 10, 5, settings);
    SpinEdit2 = new SpinEdit(QStringLiteral("SpinEdit2"), 1, 10, 1, settings);
    SpinEdit2->setTypingEnabled(false);
    SpinEdit1 = new SpinEdit(QStringLiteral("SpinEdit1"), 1, 10, 1, settings);
    const std::pair<const char*, SpinEdit*> fields[] = {
        {QT_TR_NOOP("Coefficient d'imprimante"), SpinEdit3},
        {QT_TR_NOOP("Boucles de démo."), SpinEdit2},
        {QT_TR_NOOP("Tempo (+30s)"), SpinEdit1},
    };
    for (const auto& [caption, field] : fields) {
        auto* label = new QLabel(QString::fromUtf8(caption), settings);
        setTextColour(label, QPalette::WindowText, Qt::blue);
        Accessibility::nameByLabel(label, field);
        field->setFixedWidth(90);
        row->addWidget(label);
        row->addWidget(field);
        row->addSpacing(16);
    }
    row->addStretch(1);
    return settings;
}

void TForm3::buildNamesField(QBoxLayout* column) {
    auto* label = new QLabel(TAVREL_TR("Noms"), this);
    label->setObjectName(QStringLiteral("Label1"));
    setTextColour(label, QPalette::WindowText, Qt::blue);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(kUserNamesMaxLength);
    Edit1->setToolTip(QString::fromUtf8(kUserNamesHint));
    // About forty characters in sight, the menu still within a 1024-pixel screen's width
    // at 125 %; longer names scroll in the field.
    Edit1->setMinimumWidth(260);
    Accessibility::nameByLabel(label, Edit1);
    // The names are the students' own words: no language rewrites them. Its hint is
    // written in the language by setLanguageCode().
    Language::keepUntranslated(Edit1);
    column->addWidget(label);
    column->addWidget(Edit1);
}

void TForm3::buildSessionButtons(QBoxLayout* column) {
    ButtonSave = new QPushButton(TAVREL_TR("Enregistrer la séance…"), this);
    ButtonSave->setObjectName(QStringLiteral("ButtonSave"));
    ButtonSave->setToolTip(TAVREL_TR(
        "Toutes les mesures de la séance dans un fichier, pour les reprendre une autre fois"));
    ButtonOpen = new QPushButton(TAVREL_TR("Ouvrir une séance…"), this);
    ButtonOpen->setObjectName(QStringLiteral("ButtonOpen"));
    ButtonOpen->setToolTip(
        TAVREL_TR("Reprendre une séance enregistrée : ses mesures, et celles qui suivront"));
    for (QPushButton* button : {ButtonSave, ButtonOpen}) {
        button->setMinimumWidth(Edit1->minimumWidth());
        column->addWidget(button, 0, Qt::AlignLeft);
    }
}

void TForm3::buildCountSource(QBoxLayout* column) {
    SourceComptages = new QGroupBox(TAVREL_TR("Source des comptages"), this);
    SourceComptages->setObjectName(QStringLiteral("SourceComptages"));
    RadioSimulation = new QRadioButton(TAVREL_TR("Simulation (césium 137)"), SourceComptages);
    RadioSimulation->setObjectName(QStringLiteral("RadioSimulation"));
    RadioCompteur = new QRadioButton(TAVREL_TR("Compteur réel…"), SourceComptages);
    RadioCompteur->setObjectName(QStringLiteral("RadioCompteur"));
    CompteurChoisi = new QLabel(SourceComptages);
    CompteurChoisi->setObjectName(QStringLiteral("CompteurChoisi"));
    Language::keepUntranslated(CompteurChoisi);
    auto* box = new QVBoxLayout(SourceComptages);
    box->addWidget(RadioSimulation);
    box->addWidget(RadioCompteur);
    box->addWidget(CompteurChoisi);
    SourceComptages->setMinimumWidth(Edit1->minimumWidth());
    column->addWidget(SourceComptages, 0, Qt::AlignLeft);
    showCountSource();
}

void TForm3::showCountSource() {
    const CounterAddress address = CountSourceChoice::current();
    RadioSimulation->setChecked(address.isSimulation());
    RadioCompteur->setChecked(!address.isSimulation());
    CompteurChoisi->setText(address.isSimulation() ? QString()
                                                   : CountSourceChoice::describe(address));
    CompteurChoisi->setVisible(!address.isSimulation());
}

void TForm3::RadioSimulationClick() {
    CountSourceChoice::set(CounterAddress{}, true);
    showCountSource();
}

void TForm3::RadioCompteurClick() {
    CounterDialog dialog(CountSourceChoice::current(), this);
    if (dialog.exec() == QDialog::Accepted) {
        // A serial counter needs its port; the sound card takes its default input.
        const CounterAddress address = dialog.address();
        if (!address.port.isEmpty() || address.kind == CounterAddress::Kind::Audio)
            CountSourceChoice::set(address, true);
        CountSourceChoice::setClickSettings(dialog.clickSettings(), true);
    }
    showCountSource();
}

void TForm3::buildConnections() {
    for (QPushButton* button : experimentButtons_) {
        const QString windowClass = button->property("windowClass").toString();
        connect(button, &QPushButton::clicked, this,
                [this, windowClass] { openWindow(windowClass); });
    }
    connect(Button5, &QPushButton::clicked, this, &TForm3::Button5Click);
    connect(Fin, &QPushButton::clicked, this, &TForm3::FinClick);
    connect(ButtonSave, &QPushButton::clicked, this, &TForm3::ButtonSaveClick);
    connect(ButtonOpen, &QPushButton::clicked, this, &TForm3::ButtonOpenClick);
    connect(RadioSimulation, &QRadioButton::clicked, this, &TForm3::RadioSimulationClick);
    connect(RadioCompteur, &QRadioButton::clicked, this, &TForm3::RadioCompteurClick);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm3::userNamesChanged);
}

QString TForm3::runMode() const { return StaticText1->text(); }
void TForm3::setRunMode(const QString& mode) { StaticText1->setText(mode); }
QString TForm3::languageCode() const { return StaticText2->text(); }
void TForm3::setLanguageCode(const QString& code) {
    StaticText2->setText(code);
    Edit1->setToolTip(Language::translate(code, QString::fromUtf8(kUserNamesHint), "TForm3"));
    // The menu is not activated as the experiment windows are: its texts follow the code
    // when it is set, and the physics text keeps its lines whole in every language.
    if (Language::translateTexts(this, code)) {
        // The banner's caption is part of its picture: drawn again in the language.
        if (auto* banner = findChild<QLabel*>(QStringLiteral("Image2")))
            banner->setPixmap(Pictures::banner(
                banner->width(), banner->height(),
                Language::translate(code, QString::fromUtf8(Pictures::kBannerCaption), "TForm3")));
        Accessibility::refreshNames(this);
        fitPhysicsPanel();
        // Laid out again at once, every row that holds a text: the menu may already be on
        // screen, and its first paint must find the controls at their places in the language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}
QString TForm3::userNames() const { return Edit1->text(); }
void TForm3::setUserNames(const QString& names) { Edit1->setText(names); }
int TForm3::tempo() const { return SpinEdit1->value(); }
int TForm3::demoLoops() const { return SpinEdit2->value(); }
int TForm3::printerCoefficient() const { return SpinEdit3->value(); }

bool TForm3::acceptsClicks() const { return !demoRunning_ && openWindows_ == 0; }

const WindowEntry* TForm3::entry(const QString& className) const {
    for (const WindowEntry& e : windows_)
        if (e.className == className) return &e;
    return nullptr;
}

ExperimentWindow* TForm3::createWindow(const WindowEntry& entry) {
    if (!entry.create) return nullptr;
    ExperimentWindow* window = entry.create();
    window->setObjectName(entry.className);
    currentInstances_[entry.className] = window;
    return window;
}

QPointer<ExperimentWindow> TForm3::currentInstance(const QString& className) const {
    return currentInstances_.value(className);
}

void TForm3::openWindow(const QString& className) {
    if (!acceptsClicks()) return;
    const WindowEntry* e = entry(className);
    ExperimentWindow* window = e ? createWindow(*e) : nullptr;
    if (!window) return;  // not part of the program yet
    // The count is given back however the visit ends: a count left behind would make the
    // menu refuse every later click.
    struct OpenWindowCount {
        explicit OpenWindowCount(int& count) : count_(count) { ++count_; }
        ~OpenWindowCount() { --count_; }
        int& count_;
    } counted(openWindows_);
    ExperimentWindow::openModal(window);
}

void TForm3::Button5Click() {
    if (!acceptsClicks()) return;
    demoRunning_ = true;
    setRunMode(QStringLiteral("demo"));
    const int loops = demoLoops();
    for (int pass = 0; pass < loops; ++pass) {
        for (const WindowEntry& entry : windows_) {
            if (!entry.create) continue;
            QPointer<ExperimentWindow> window = createWindow(entry);
            ExperimentWindow::openForDemo(window);
            // The script has released the window: nothing of it is on the stack any more.
            // A window whose script failed stays open for the user to read the error's state.
            if (window && window->isReleased()) delete window.data();
        }
    }
    setRunMode(TAVREL_TR("non"));
    demoRunning_ = false;
}

void TForm3::FinClick() {
    if (!acceptsClicks()) return;
    if (session_) session_->finish();
    close();
}

void TForm3::setSessionKeeper(SessionKeeper* keeper) {
    session_ = keeper;
    if (!session_) return;
    showSessionNames();
    session_->setNames(Edit1->text());
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& names) {
        if (session_) session_->setNames(names);
    });
}

void TForm3::showSessionNames() {
    if (session_ && Edit1->text().isEmpty()) Edit1->setText(session_->names());
}

void TForm3::ButtonSaveClick() {
    if (acceptsClicks() && session_) session_->save(this);
}

void TForm3::ButtonOpenClick() {
    if (!acceptsClicks() || !session_) return;
    if (session_->open(this)) showSessionNames();
}

void TForm3::closeEvent(QCloseEvent* event) {
    // While the demonstration plays, the windows' stop pictures are the way out.
    if (!acceptsClicks()) {
        event->ignore();
        return;
    }
    // Closing the menu ends the program. A window left on screen by a failed demonstration
    // script refuses to be closed and would keep the program running: hide it first.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows)
        if (auto* window = qobject_cast<ExperimentWindow*>(widget)) window->hide();
    event->accept();
}
