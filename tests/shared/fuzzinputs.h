#pragma once

#include "workspace/catalogue.h"

#include <QString>
#include <QStringList>

#include <random>

// Random input texts of at most a slot's length: digits, signs, points, exponents, blanks,
// letters, characters from other scripts, and pieces that read as numbers at the edges of
// what a double holds.

inline QString randomText(std::mt19937& rng) {
    static const QStringList pieces = {"1e308",  "1e999", "-1e308", "9e307", "1e200", "1e154",
                                       "1e-320", "0",     "360",    "90",    "180",   "inf",
                                       "nan",    "1.5",   "-0",     "5",     "4",     "3"};
    static const QString chars =
        QString::fromUtf8("00112233445566778899+-.eE xai\u00e9\u0663\u221e");
    const int length = int(rng() % 15);
    QString text;
    while (text.size() < length) {
        if (rng() % 4 == 0)
            text += pieces[int(rng() % pieces.size())];
        else
            text += chars[int(rng() % chars.size())];
    }
    return text.left(geo::inputMaxLength);
}
