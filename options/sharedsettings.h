#pragma once

#include <QObject>
#include <QString>
#include <Qt>

#include <array>
#include <optional>

// The settings the main window, the calculator and the palette share. They live in
// memory only, for as long as the Options window keeps them; every run starts from
// the defaults below.

namespace geo::options {

enum class Alignment { Left, Right, Middle };
enum class AngleUnit { Degree, Radian, Gradient };
enum class Channel { Red, Green, Blue };

struct SharedSettings {
    Alignment alignment = Alignment::Left;
    QString backgroundPicture; // empty: none chosen
    AngleUnit angleUnit = AngleUnit::Degree;
    // The colour boxes hold texts; a text that is not a number can stay in a box, and
    // the palette converts each one itself.
    std::array<QString, 3> colour{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    int drawWidth = 3;                           // the slider's value, 1 to 50
    QString drawWidthText = QStringLiteral("3"); // what `txtdrawwidth` shows
    bool eraser = true;

    const QString& colourText(Channel c) const { return colour[static_cast<int>(c)]; }
};

// What a colour box keeps of a typed text: above 255 becomes "255"; empty, "0" and
// texts that sort before "0" ("-5", "+1", ".5", " 7") become "0"; anything else,
// even a text that is no number, stays.
QString clampedColourText(const QString& text);

// The colour of the sample for three colour texts (each converted to a 16-bit integer,
// halves to even), or nothing when one of them is not a number.
std::optional<std::array<int, 3>> sampleColour(const std::array<QString, 3>& texts);

// The horizontal alignment of the main window's input slots for the alignment setting.
Qt::Alignment inputAlignment(Alignment alignment);

// What the draw-width box keeps: below 1 (empty included) becomes "1", above 50 "50".
QString clampedDrawWidthText(const QString& text);
// The slider position for an accepted draw-width text (rounded, halves to even).
int drawWidthSliderValue(const QString& text);

// Holds `sharedsettings`. The record is created with its defaults at its first use
// (shown or read) and discarded by Reset; the next use creates it afresh, which
// pushes the default draw width to the palette's board again.
class SettingsStore : public QObject {
    Q_OBJECT
public:
    explicit SettingsStore(QObject* parent = nullptr) : QObject(parent) {}

    bool exists() const { return record_.has_value(); }
    // The current settings; creates them with the defaults when needed.
    const SharedSettings& current();
    void discard() { record_.reset(); }

    void setAlignment(Alignment value) { edit().alignment = value; }
    void setBackgroundPicture(const QString& path) { edit().backgroundPicture = path; }
    void setAngleUnit(AngleUnit value) { edit().angleUnit = value; }
    void setColourText(Channel channel, const QString& text) {
        edit().colour[static_cast<int>(channel)] = text;
    }
    void setDrawWidthText(const QString& text) { edit().drawWidthText = text; }
    void setEraser(bool on) { edit().eraser = on; }
    // The slider moved: the width goes to the palette's board at once.
    void setDrawWidth(int width);

signals:
    // The record was just created with its defaults.
    void created();
    // The palette's board is to draw with this width from now on.
    void drawWidthPushed(int width);

private:
    SharedSettings& edit();
    std::optional<SharedSettings> record_;
};

} // namespace geo::options
