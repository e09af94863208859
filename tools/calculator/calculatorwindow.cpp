#include "tools/calculator/calculatorwindow.h"
#include "common/ui/twips.h"

#include "common/art/artwork.h"
#include "common/numbers.h"
#include "options/sharedsettings.h"

#include "common/ui/accessibility.h"
#include "common/ui/fontfit.h"
#include "common/ui/widgets.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace geo::calculator {
namespace {

enum class Face { Function, Operator, Plain };
using Key = CalculatorEngine::Key;

struct PadKey {
    const char* name;
    const char* caption;
    Key key;
    int left, top, width, height; // twips
    Face face;
};

// The key pad, as laid out in twips, and the engine key each caption stands for.
// clang-format off
constexpr PadKey keys[] = {
    {"d2",        "x^2",        Key::Square,     120,  600,  500, 423, Face::Function},
    {"d3",        "x^3",        Key::Cube,       120,  1080, 500, 423, Face::Function},
    {"cmdsqr",    "Sqr",        Key::SquareRoot, 120,  1560, 500, 423, Face::Function},
    {"dx",        "1/x",        Key::Reciprocal, 120,  2040, 500, 423, Face::Function},
    {"cmdsin",    "Sin",        Key::Sine,       720,  600,  500, 423, Face::Function},
    {"cmdcos",    "Cos",        Key::Cosine,     720,  1080, 500, 423, Face::Function},
    {"cmdtan",    "Tan",        Key::Tangent,    720,  1560, 500, 423, Face::Function},
    {"cmdt",      "n!",         Key::Factorial,  720,  2040, 500, 423, Face::Function},
    {"key7",      "7",          Key::Digit7,     1320, 600,  500, 423, Face::Plain},
    {"key8",      "8",          Key::Digit8,     1860, 600,  500, 423, Face::Plain},
    {"key9",      "9",          Key::Digit9,     2400, 600,  500, 423, Face::Plain},
    {"key4",      "4",          Key::Digit4,     1320, 1080, 500, 423, Face::Plain},
    {"key5",      "5",          Key::Digit5,     1860, 1080, 500, 423, Face::Plain},
    {"key6",      "6",          Key::Digit6,     2400, 1080, 500, 423, Face::Plain},
    {"key1",      "1",          Key::Digit1,     1320, 1560, 500, 423, Face::Plain},
    {"key2",      "2",          Key::Digit2,     1860, 1560, 500, 423, Face::Plain},
    {"key3",      "3",          Key::Digit3,     2400, 1560, 500, 423, Face::Plain},
    {"key0",      "0",          Key::Digit0,     1320, 2055, 500, 423, Face::Plain},
    {"cmdsv",     "+/-",        Key::ChangeSign, 1860, 2055, 500, 423, Face::Plain},
    {"keypoint",  ".",          Key::Point,      2400, 2055, 500, 423, Face::Plain},
    {"keyplus",   "+",          Key::Plus,       3000, 600,  500, 423, Face::Operator},
    {"keyminus",  "-",          Key::Minus,      3000, 1080, 500, 423, Face::Operator},
    {"keytimes",  "*",          Key::Times,      3000, 1560, 500, 423, Face::Operator},
    {"keydivide", "/",          Key::Divide,     3000, 2040, 500, 423, Face::Operator},
    {"Clear",     "CE",         Key::ClearEntry, 3600, 600,  615, 420, Face::Plain},
    {"Copy",      "Back space", Key::BackSpace,  3600, 1080, 615, 420, Face::Plain},
    {"Result",    "=",          Key::Equals,     3600, 1560, 615, 900, Face::Plain},
};
// clang-format on

// The pad key a typed key stands for, as desktop calculators take them: digits and the
// point (the keypad's too, also where it types a comma, and a comma where the locale writes
// decimals with one), the four operators, Enter and = for the result, Backspace, and Esc
// for CE. Keys with Ctrl or Alt belong to the menus.
const PadKey* typedKey(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return nullptr;
    const auto find = [](Key key) -> const PadKey* {
        for (const PadKey& k : keys)
            if (k.key == key) return &k;
        return nullptr;
    };
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return find(Key::Equals);
    case Qt::Key_Backspace:
        return find(Key::BackSpace);
    case Qt::Key_Escape:
        return find(Key::ClearEntry);
    case Qt::Key_Comma:
        if (event->modifiers() & Qt::KeypadModifier) return find(Key::Point);
        break;
    default:
        break;
    }
    const QString text = typedDecimals(event->text());
    if (text.size() != 1) return nullptr;
    const QChar c = text[0];
    if (c >= u'0' && c <= u'9') return find(Key(int(Key::Digit0) + (c.unicode() - u'0')));
    switch (c.unicode()) {
    case u'.':
        return find(Key::Point);
    case u'+':
        return find(Key::Plus);
    case u'-':
        return find(Key::Minus);
    case u'*':
        return find(Key::Times);
    case u'/':
        return find(Key::Divide);
    case u'=':
        return find(Key::Equals);
    default:
        return nullptr;
    }
}

QString faceStyle(Face face) {
    const char* ground = face == Face::Function   ? "rgb(192, 204, 255)"
                         : face == Face::Operator ? "rgb(192, 192, 255)"
                                                  : "white";
    // The captions are black whatever the desktop's colours: the faces are fixed light.
    return QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid "
                          "rgb(160, 160, 160); }"
                          "QPushButton:pressed { background-color: rgb(224, 224, 224); }")
        .arg(QLatin1String(ground));
}

} // namespace

CalculatorWindow::CalculatorWindow(options::SettingsStore& settings,
                                   std::function<void()> openOptions, QWidget* parent)
    : ToolWindow(parent), engine_([&settings] { return settings.current().angleUnit; }),
      openOptions_(std::move(openOptions)) {
    setObjectName(QStringLiteral("frmCalculator"));
    setWindowTitle(tr("Calculator"));
    art::registerFont(art::FontFile::SansBold);
    art::registerFont(art::FontFile::WideSans);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette ground = client->palette();
    ground.setColor(QPalette::Window, Qt::white);
    client->setPalette(ground);
    // 4350 twips wide; taller than the stored 2610 so that the process line shows.
    client->setFixedSize(px(4350), px(2990));
    setCentralWidget(client);

    display_ = new QLineEdit(client);
    display_->setObjectName(QStringLiteral("tt"));
    display_->setReadOnly(true);
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setDragEnabled(true);
    // Without the focus the display cannot swallow Ctrl+C, which belongs to "Copy(&C)".
    display_->setFocusPolicy(Qt::NoFocus);
    display_->setFont(semiboldFont(15));
    display_->setGeometry(0, 0, px(4370), px(540));

    processLine_ = new QLineEdit(client);
    processLine_->setObjectName(QStringLiteral("processdisplay"));
    processLine_->setReadOnly(true);
    processLine_->setFont(makeFont("Verdana", 9, false));
    processLine_->setFrame(false);
    processLine_->setFocusPolicy(Qt::NoFocus);
    processLine_->setGeometry(px(120), px(2600), px(4155), px(270));

    buildKeys(client);
    buildMenus();
    a11y::nameKeys(client);
    a11y::nameControl(display_, tr("Display"));
    a11y::nameControl(processLine_, tr("Calculation"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate(); // its final size now, so that the first show centres it
}

void CalculatorWindow::buildKeys(QWidget* client) {
    const QFont captionFont = semiboldFont(9);
    for (const PadKey& key : keys) {
        // Symbols stay as they are; the one word on the pad is translated.
        //: The backspace key of the calculator pad; fits about 38 pixels at 6 points, a
        //: longer text is set smaller.
        const QString caption =
            key.key == Key::BackSpace ? tr("Back space") : QString::fromLatin1(key.caption);
        auto* button = new QPushButton(caption, client);
        button->setObjectName(QString::fromLatin1(key.name));
        button->setGeometry(px(key.left), px(key.top), px(key.width), px(key.height));
        button->setStyleSheet(faceStyle(key.face));
        // Enter presses a focused key as Space does.
        button->setAutoDefault(true);
        QFont font = captionFont;
        if (key.key == Key::BackSpace) font.setPointSize(6);
        button->setFont(font);
        // The caption is read whole: narrowed to the face's text area when it would be cut.
        button->ensurePolished();
        button->setFont(fitFont(font, captionRule, {caption}, captionRoom(button) - 2, button));
        connect(button, &QPushButton::clicked, this, [this, k = key.key] {
            engine_.press(k);
            refresh();
        });
        // Typed keys reach the window from whichever key has the focus.
        button->installEventFilter(this);
    }
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    if (!eventFilter(this, event)) ToolWindow::keyPressEvent(event);
}

void CalculatorWindow::changeEvent(QEvent* event) {
    // With no key chosen, the window's activation gives the focus to its first key.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !focusWidget())
        givenOnOpening_ = true;
    ToolWindow::changeEvent(event);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // A key that took the focus from a click, or that the window gave it as it opened,
        // has not the keyboard; a key the keyboard (or the program) moved to has. The
        // window's activation gives the focus back to the key that had it, as it was.
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::MouseFocusReason:
            passiveKey_ = watched;
            break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            if (std::exchange(givenOnOpening_, false)) passiveKey_ = watched;
            break;
        default:
            passiveKey_ = nullptr;
            break;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* typed = static_cast<QKeyEvent*>(event);
        if (const PadKey* key = typedKey(typed)) {
            auto* button = findChild<QPushButton*>(QLatin1String(key->name));
            // Enter presses the key that has the keyboard, as on any button; elsewhere it is =.
            const bool enter = typed->key() == Qt::Key_Return || typed->key() == Qt::Key_Enter;
            if (enter && watched != this && watched == focusWidget() && watched != passiveKey_)
                button = qobject_cast<QPushButton*>(watched);
            if (button && button->isEnabled()) {
                button->click();
                // Pressed for a moment, as under the mouse.
                button->setDown(true);
                QTimer::singleShot(120, button, [button] { button->setDown(false); });
                return true;
            }
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void CalculatorWindow::buildMenus() {
    QMenu* edit = menuBar()->addMenu(tr("Edit(&E)"));
    edit->setObjectName(QStringLiteral("edit"));
    QAction* copy = edit->addAction(tr("Copy(&C)"));
    copy->setObjectName(QStringLiteral("copytxt"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    copy->setIcon(QIcon(art::menuIcon(art::Icon::OverlappingSquares)));
    connect(copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(display_->text()); });

    QAction* paste = edit->addAction(tr("Paste(&P)"));
    paste->setObjectName(QStringLiteral("pastetxt"));
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    paste->setIcon(QIcon(art::menuIcon(art::Icon::SlantedSquare)));
    connect(paste, &QAction::triggered, this, [this] {
        engine_.paste(typedDecimals(QGuiApplication::clipboard()->text()));
        refresh();
    });

    edit->addSeparator();
    QAction* clear = edit->addAction(tr("Clear(&L)"));
    clear->setObjectName(QStringLiteral("cleartxt"));
    clear->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    connect(clear, &QAction::triggered, this, [this] {
        engine_.clearEntry();
        refresh();
    });

    QMenu* tools = menuBar()->addMenu(tr("Tools(&T)"));
    tools->setObjectName(QStringLiteral("tools"));
    QAction* options = tools->addAction(tr("Options(&O)"));
    options->setObjectName(QStringLiteral("options"));
    options->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(options, &QAction::triggered, this, [this] {
        if (openOptions_) openOptions_();
    });
}

void CalculatorWindow::refresh() {
    // The engine's error text is also its state, so it is translated only as shown.
    const auto shown = [](QString text) { return text.replace(errorText, tr("Error")); };
    display_->setText(shown(engine_.display()));
    processLine_->setText(shown(engine_.processLine()));
}

void CalculatorWindow::unload() {
    // The window opens again empty, with the operands kept.
    engine_.windowClosed();
    refresh();
}

} // namespace geo::calculator
