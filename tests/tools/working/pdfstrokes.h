#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRegularExpression>
#include <QTransform>

#include <cmath>
#include <vector>

// The lines a PDF file strokes, read from its page content as a printer or viewer draws
// them: each stroke's width and points in points on paper (the `w` operator and the path,
// scaled by the current matrix), from the page contents Qt writes (Flate or plain).

namespace testing {

struct PdfStroke {
    double width = 0;            // in points
    std::vector<QPointF> points; // in points
    bool closed = false;
};

namespace pdf {

// The page contents: the streams of the objects the pages name as their /Contents.
inline QList<QByteArray> contentStreams(const QByteArray& file) {
    QList<QByteArray> streams;
    static const QRegularExpression contents(QStringLiteral("/Contents\\s+(\\d+)\\s+0\\s+R"));
    const QString latin = QString::fromLatin1(file);
    for (const auto& page : contents.globalMatch(latin)) {
        const QByteArray object = '\n' + page.captured(1).toLatin1() + " 0 obj";
        const qsizetype at = file.indexOf(object);
        const qsizetype dictionaryEnd = file.indexOf("stream", at);
        if (at < 0 || dictionaryEnd < 0) continue;
        const bool flate = file.mid(at, dictionaryEnd - at).contains("/FlateDecode");
        qsizetype start = dictionaryEnd + 6;
        if (file.at(start) == '\r') ++start;
        if (file.at(start) == '\n') ++start;
        const qsizetype end = file.indexOf("endstream", start);
        if (end < 0) continue;
        QByteArray data = file.mid(start, end - start);
        if (flate) {
            // qUncompress wants the expected size first; it grows beyond a small guess.
            QByteArray sized(4, '\0');
            const quint32 guess = quint32(data.size()) * 8 + 1024;
            for (int i = 0; i < 4; ++i)
                sized[i] = char((guess >> (24 - 8 * i)) & 0xff);
            data = qUncompress(sized + data);
        }
        streams << data;
    }
    return streams;
}

} // namespace pdf

inline std::vector<PdfStroke> pdfStrokes(const QByteArray& file) {
    std::vector<PdfStroke> strokes;
    for (const QByteArray& content : pdf::contentStreams(file)) {
        struct State {
            QTransform matrix;
            double width = 1;
        };
        std::vector<State> saved;
        State state;
        std::vector<QPointF> path;
        bool closed = false;
        std::vector<double> operands;
        // Operands and operators; strings, names and arrays are skipped over.
        static const QRegularExpression token(QStringLiteral(
            R"(\((?:\\.|[^\\)])*\)|<[0-9A-Fa-f\s]*>|/[^\s/\[\]()<>]+|[-+]?(?:\d+\.?\d*|\.\d+)|[A-Za-z*'"]+|[\[\]])"));
        for (const auto& m : token.globalMatch(QString::fromLatin1(content))) {
            const QString t = m.captured(0);
            bool number = false;
            const double value = t.toDouble(&number);
            if (number) {
                operands.push_back(value);
                continue;
            }
            const QChar first = t.at(0);
            if (first == u'(' || first == u'<' || first == u'/' || first == u'[' || first == u']')
                continue;
            const auto arg = [&](std::size_t i) {
                return operands.size() > i ? operands[operands.size() - 1 - i] : 0.0;
            };
            if (t == u"q") {
                saved.push_back(state);
            } else if (t == u"Q") {
                if (!saved.empty()) {
                    state = saved.back();
                    saved.pop_back();
                }
            } else if (t == u"cm") {
                state.matrix =
                    QTransform(arg(5), arg(4), arg(3), arg(2), arg(1), arg(0)) * state.matrix;
            } else if (t == u"w") {
                state.width = arg(0);
            } else if (t == u"m") {
                path.clear();
                closed = false;
                path.push_back(state.matrix.map(QPointF(arg(1), arg(0))));
            } else if (t == u"l") {
                path.push_back(state.matrix.map(QPointF(arg(1), arg(0))));
            } else if (t == u"h") {
                closed = true;
            } else if (t == u"S" || t == u"s" || t == u"B" || t == u"B*" || t == u"b" ||
                       t == u"b*") {
                const double scale = std::sqrt(std::abs(state.matrix.determinant()));
                strokes.push_back(
                    {state.width * scale, path, closed || t == u"s" || t == u"b" || t == u"b*"});
                path.clear();
            } else if (t == u"n" || t == u"f" || t == u"f*" || t == u"F") {
                path.clear();
            }
            operands.clear();
        }
    }
    return strokes;
}

} // namespace testing
