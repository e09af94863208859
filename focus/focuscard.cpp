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
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>

#include <algorithm>

namespace geo {
namespace {

const QColor headerColour(192, 207, 255);
const int borderWidth = 5;

// "Frustum of a Cone. Side r=2, Side R=4, Side h=3. Volume V=87.96…, …": the rows in the
// order the card shows them, each result by its name and the caption beside it.
QString spokenCard(const CardContent& card) {
    QStringList results;
    for (const CardRow& row : card.results)
        results << row.name + u' ' + row.value;
    QStringList parts{card.title};
    if (!card.inputs.isEmpty()) parts << card.inputs.join(QLatin1String(", "));
    if (!results.isEmpty()) parts << results.join(QLatin1String(", "));
    return parts.join(QLatin1String(". "));
}

// A row near the card's lower edge ends above the inner edge of the border, which would
// otherwise run through its letters, and its text is made small enough to keep inside it.
void keepAboveBorder(QLabel* row, int roomBottom) {
    row->setContentsMargins(0, 0, 0, std::max(0, row->geometry().bottom() + 1 - roomBottom));
    const int room = row->contentsRect().height();
    row->setFont(firstFitting(fitSteps(row->font(), valueRule), [&](const QFont& font) {
        return QFontMetrics(font, row).height() <= room;
    }));
}

} // namespace

FocusCard::FocusCard(const Calculation& calculation, QWidget* parent, FileDialogs dialogs)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      dialogs_(withStandardDialogs(std::move(dialogs))) {
    setObjectName(QStringLiteral("frmFocus"));
    a11y::nameControl(this, tr("Focus card"));
    // Every part closes the card on a click, except the logo, which captures it.
    closer_ = new ModalCloser(this, ModalCloser::Keys::Characters);
    fillBackground(this, Qt::white);
    setTextColor(this, Qt::black); // on the white card whatever the desktop's colours
    resize(px(cardWidth), px(cardLayoutHeight));

    // Created first so that it lies under everything else on the card.
    border_ = new ShapeWidget(this, headerColour, borderWidth);
    border_->setObjectName(QStringLiteral("Shape1"));
    border_->setGeometry(0, px(cardBorderTop), px(cardWidth), px(borderHeight(cardLayoutHeight)));

    auto* header = addLabel(this, QStringLiteral("labelcaption"), 0, 0, 5895, 375);
    //: The card's header; the leading blanks are its indent.
    header->setText(tr("   Tessaly Geometry Calculator"));
    header->setFont(semiboldFont(12));
    fillBackground(header, headerColour);

    logo_ = addLabel(this, QStringLiteral("catch"), 5040, 0, 510, 405);
    logo_->setPixmap(art::smallLogo(logo_->size()));
    logo_->setCursor(Qt::PointingHandCursor);
    // A character key closes the card, so the capture's key is Ctrl+S.
    a11y::makeCommand(
        logo_, tr("Capture the card"), [this] { capture(); }, QKeySequence(Qt::CTRL | Qt::Key_S),
        tr("Saves the card as a picture file (Ctrl+S)"));
    closer_->onClick(logo_, [this] { capture(); });

    sampleFrame_ = new QGroupBox(tr("Sample"), this);
    sampleFrame_->setObjectName(QStringLiteral("Frame1"));
    sampleFrame_->setGeometry(px(120), px(480), px(2655), px(2655));
    sampleFrame_->setFont(semiboldFont(9));
    fillBackground(sampleFrame_, Qt::white);
    closer_->closeOn(sampleFrame_);

    picture_ = addLabel(sampleFrame_, QStringLiteral("pic"), 120, 240, 2415, 2295);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fillBackground(picture_, Qt::white);

    title_ = addLabel(this, QStringLiteral("lbltitle"), 2880, 480, 2775, 495);
    title_->setFont(semiboldFont(15));
    setTextColor(title_, QColor(192, 192, 255));

    auto* rule = new QWidget(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setGeometry(px(2880), px(1080) - 1, px(5640) - px(2880), 2);
    fillBackground(rule, QColor(128, 128, 128));
    closer_->closeOn(rule);

    static constexpr int inputTops[] = {1320, 1800, 2280, 2760};
    static constexpr int resultTops[] = {3240, 3720, 4200, 4680};
    for (int k = 0; k < 4; ++k) {
        inputRows_[k] =
            addLabel(this, QStringLiteral("pr(%1)").arg(k), 2880, inputTops[k], 2895, 375);
        resultNames_[k] =
            addLabel(this, QStringLiteral("l(%1)").arg(k), 120, resultTops[k], 1695, 375);
        resultValues_[k] =
            addLabel(this, QStringLiteral("ll(%1)").arg(k), 1920, resultTops[k], 3255, 375);
        for (QLabel* label : {inputRows_[k], resultNames_[k], resultValues_[k]})
            label->setFont(semiboldFont(12));
        setTextColor(inputRows_[k], Qt::black);
        setTextColor(resultNames_[k], QColor(128, 128, 255));
        setTextColor(resultValues_[k], Qt::black);
    }

    grabSurface_ = new QLabel(this);
    grabSurface_->setObjectName(QStringLiteral("Picture1"));
    grabSurface_->hide();

    announcer_ = new a11y::Announcer(this);

    logo_->raise();
    fill(calculation);
}

QLabel* FocusCard::addLabel(QWidget* parent, const QString& name, int left, int top, int width,
                            int height) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(px(left), px(top), px(width), px(height));
    closer_->closeOn(label);
    return label;
}

void FocusCard::fill(const Calculation& calculation) {
    art::registerFont(art::FontFile::SansBold);
    const CardContent card = composeCard(calculation);
    record_ = cardRecordText(cardRecord(calculation));

    spoken_ = spokenCard(card);
    a11y::nameControl(this, tr("Focus card"), spoken_);

    title_->setText(card.title);
    fitFontToWidth(title_, semiboldFont(15));
    const DataPicture file = dataPictureFor(card.picture, picture_->devicePixelRatioF());
    plainPicture_ = file.path != file.plain ? file.plain : QString();
    const QPixmap picture = loadDataPicture(file);
    if (!picture.isNull())
        picture_->setPixmap(picture);
    else
        picture_->clear();

    resize(px(cardWidth), px(card.height));
    border_->resize(px(cardWidth), px(borderHeight(card.height)));

    const int roomBottom = border_->geometry().bottom() + 1 - borderWidth;
    for (int k = 0; k < 4; ++k) {
        const bool input = k < card.inputs.size();
        inputRows_[k]->setText(input ? card.inputs[k] : QString());
        fitFontToWidth(inputRows_[k], semiboldFont(12));
        keepAboveBorder(inputRows_[k], roomBottom);
        inputRows_[k]->setVisible(input);
        const bool result = k < card.results.size();
        resultNames_[k]->setText(result ? card.results[k].name : QString());
        resultNames_[k]->setFont(semiboldFont(12));
        fitTextToWidth(resultNames_[k]);
        resultValues_[k]->setText(result ? card.results[k].value : QString());
        fitFontToWidth(resultValues_[k], semiboldFont(12));
        keepAboveBorder(resultNames_[k], roomBottom);
        keepAboveBorder(resultValues_[k], roomBottom);
        resultNames_[k]->setVisible(result);
        resultValues_[k]->setVisible(result);
    }

    centreOnScreen(this);
}

void FocusCard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The card is read as it opens: its name alone says nothing of the figure.
    announcer_->say(spoken_);
}

void FocusCard::capture() {
    grabSurface_->resize(size());
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.dialogName = QStringLiteral("cdl");
    request.filter = pictureFilter();
    request.start = chosenName_.isEmpty() ? dialogStartFolder(UserFolder::Pictures) : chosenName_;
    request.selectedFilter = chosenFilter_;
    const QString chosen = dialogs_.choose(this, request);
    // The dialog covered part of the card; let it paint itself again before the grab.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // Each capture writes only to the name chosen in its own dialog: a Cancel never
    // overwrites the file of an earlier capture, and says nothing.
    const PictureTarget target = pictureTarget(chosen, request.selectedFilter);
    if (target.path.isEmpty()) return;
    chosenName_ = chosen;
    chosenFilter_ = request.selectedFilter;
    // The saved card holds the plain picture however dense the screen: the double-density
    // one shown stands aside for the grab.
    const QPixmap shown = picture_->pixmap();
    QPixmap plain;
    if (!plainPicture_.isEmpty() && plain.load(plainPicture_)) picture_->setPixmap(plain);
    grabSurface_->setPixmap(grab());
    if (!plain.isNull()) picture_->setPixmap(shown);
    QImage image = grabSurface_->pixmap().toImage();
    embedCardRecord(image, record_);
    QString error;
    if (!writePicture(image, target, &error))
        dialogs_.tell(this, tr("Tessaly Geometry Calculator Q8"),
                      //: %1 is the file's path, %2 the reason the system gives.
                      tr("The picture could not be saved as \"%1\": %2.")
                          .arg(QDir::toNativeSeparators(target.path), error));
}

bool openFocusCard(QWidget* parent, const Calculation& calculation, FileDialogs dialogs) {
    if (!cardAvailable(calculation)) return false;
    FocusCard card(calculation, parent, std::move(dialogs));
    card.exec();
    return true;
}

} // namespace geo
