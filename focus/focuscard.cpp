#include "focus/focuscard.h"

#include "common/art/artwork.h"
#include "common/ui/accessibility.h"
#include "common/ui/modalcloser.h"
#include "common/ui/pictures.h"
#include "common/ui/placement.h"
#include "common/ui/twips.h"
#include "common/ui/widgets.h"
#include "focus/cardfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>

namespace geo {
namespace {

const QColor headerColour(192, 207, 255);

} // namespace

FocusCard::FocusCard(const CardSource& source, QWidget* parent, FileDialogs dialogs)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_dialogs(withStandardDialogs(std::move(dialogs))) {
    setObjectName(QStringLiteral("frmFocus"));
    // Every part closes the card on a click, except the logo, which captures it.
    m_closer = new ModalCloser(this, ModalCloser::Keys::Characters);
    fillBackground(this, Qt::white);
    resize(px(cardWidth), px(cardLayoutHeight));

    // Created first so that it lies under everything else on the card.
    m_border = new ShapeWidget(this, headerColour, 5);
    m_border->setObjectName(QStringLiteral("Shape1"));
    m_border->setGeometry(0, px(cardBorderTop), px(cardWidth), px(borderHeight(cardLayoutHeight)));

    auto* header = addLabel(this, QStringLiteral("labelcaption"), 0, 0, 5895, 375);
    header->setText(QStringLiteral("   Tessaly Geometry Calculator"));
    header->setFont(semiboldFont(12));
    fillBackground(header, headerColour);

    m_logo = addLabel(this, QStringLiteral("catch"), 5040, 0, 510, 405);
    m_logo->setPixmap(art::smallLogo(m_logo->size()));
    m_logo->setCursor(Qt::PointingHandCursor);
    // A character key closes the card, so the capture's key is Ctrl+S.
    a11y::makeCommand(
        m_logo, QStringLiteral("Capture the card"), [this] { capture(); },
        QKeySequence(Qt::CTRL | Qt::Key_S),
        QStringLiteral("Saves the card as a picture file (Ctrl+S)"));
    m_closer->onClick(m_logo, [this] { capture(); });

    m_frame = new QGroupBox(QStringLiteral("Sample"), this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setGeometry(px(120), px(480), px(2655), px(2655));
    m_frame->setFont(semiboldFont(9));
    fillBackground(m_frame, Qt::white);
    m_closer->closeOn(m_frame);

    m_pic = addLabel(m_frame, QStringLiteral("pic"), 120, 240, 2415, 2295);
    m_pic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fillBackground(m_pic, Qt::white);

    m_title = addLabel(this, QStringLiteral("lbltitle"), 2880, 480, 2775, 495);
    m_title->setFont(semiboldFont(15));
    setTextColor(m_title, QColor(192, 192, 255));

    auto* rule = new QWidget(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setGeometry(px(2880), px(1080) - 1, px(5640) - px(2880), 2);
    fillBackground(rule, QColor(128, 128, 128));
    m_closer->closeOn(rule);

    static constexpr int inputTops[] = {1320, 1800, 2280, 2760};
    static constexpr int resultTops[] = {3240, 3720, 4200, 4680};
    for (int k = 0; k < 4; ++k) {
        m_inputs[k] =
            addLabel(this, QStringLiteral("pr(%1)").arg(k), 2880, inputTops[k], 2895, 375);
        m_names[k] = addLabel(this, QStringLiteral("l(%1)").arg(k), 120, resultTops[k], 1695, 375);
        m_values[k] =
            addLabel(this, QStringLiteral("ll(%1)").arg(k), 1920, resultTops[k], 3255, 375);
        for (QLabel* label : {m_inputs[k], m_names[k], m_values[k]})
            label->setFont(semiboldFont(12));
        setTextColor(m_inputs[k], Qt::black);
        setTextColor(m_names[k], QColor(128, 128, 255));
        setTextColor(m_values[k], Qt::black);
    }

    m_surface = new QLabel(this);
    m_surface->setObjectName(QStringLiteral("Picture1"));
    m_surface->hide();

    m_logo->raise();
    fill(source);
}

QLabel* FocusCard::addLabel(QWidget* parent, const QString& name, int left, int top, int width,
                            int height) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(px(left), px(top), px(width), px(height));
    m_closer->closeOn(label);
    return label;
}

void FocusCard::fill(const CardSource& source) {
    art::registerFont(art::FontFile::SegoeUiSemibold);
    const CardContent card = composeCard(source);
    m_record = cardRecordText(cardRecord(source));

    m_title->setText(card.title);
    const DataPicture file = dataPictureFor(card.picture, m_pic->devicePixelRatioF());
    m_plainPicture = file.path != file.plain ? file.plain : QString();
    const QPixmap picture = loadDataPicture(file);
    if (!picture.isNull())
        m_pic->setPixmap(picture);
    else
        m_pic->clear();

    resize(px(cardWidth), px(card.height));
    m_border->resize(px(cardWidth), px(borderHeight(card.height)));

    for (int k = 0; k < 4; ++k) {
        const bool input = k < card.inputs.size();
        m_inputs[k]->setText(input ? card.inputs[k] : QString());
        fitFontToWidth(m_inputs[k], semiboldFont(12));
        m_inputs[k]->setVisible(input);
        const bool result = k < card.results.size();
        m_names[k]->setText(result ? card.results[k].name : QString());
        fitTextToWidth(m_names[k]);
        m_values[k]->setText(result ? card.results[k].value : QString());
        fitFontToWidth(m_values[k], semiboldFont(12));
        m_names[k]->setVisible(result);
        m_values[k]->setVisible(result);
    }

    centreOnScreen(this);
}

void FocusCard::capture() {
    m_surface->resize(size());
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.dialogName = QStringLiteral("cdl");
    request.filter = pictureFilter();
    request.start = m_chosenName.isEmpty() ? dialogStartFolder(UserFolder::Pictures) : m_chosenName;
    request.selectedFilter = m_chosenFilter;
    const QString chosen = m_dialogs.choose(this, request);
    // The dialog covered part of the card; let it paint itself again before the grab.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // Each capture writes only to the name chosen in its own dialog: a Cancel never
    // overwrites the file of an earlier capture, and says nothing.
    const PictureTarget target = pictureTarget(chosen, request.selectedFilter);
    if (target.path.isEmpty()) return;
    m_chosenName = chosen;
    m_chosenFilter = request.selectedFilter;
    // The saved card holds the plain picture however dense the screen: the double-density
    // one shown stands aside for the grab.
    const QPixmap shown = m_pic->pixmap();
    QPixmap plain;
    if (!m_plainPicture.isEmpty() && plain.load(m_plainPicture)) m_pic->setPixmap(plain);
    m_surface->setPixmap(grab());
    if (!plain.isNull()) m_pic->setPixmap(shown);
    QImage image = m_surface->pixmap().toImage();
    embedCardRecord(image, m_record);
    QString error;
    if (!writePicture(image, target, &error))
        m_dialogs.tell(this, QStringLiteral("Tessaly Geometry Calculator Q8"),
                       QStringLiteral("The picture could not be saved as \"%1\": %2.")
                           .arg(QDir::toNativeSeparators(target.path), error));
}

bool openFocusCard(QWidget* parent, const CardSource& source, FileDialogs dialogs) {
    if (!cardAvailable(source)) return false;
    FocusCard card(source, parent, std::move(dialogs));
    card.exec();
    return true;
}

} // namespace geo
