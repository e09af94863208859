#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QTranslator>

#include <utility>

namespace testing {

// A translation of a few English texts, whatever their context, installed for as long as
// it lives: shows that a text is translated where it is shown and that what the program
// keeps as a key stays English.
class FakeTranslator : public QTranslator {
public:
    explicit FakeTranslator(QHash<QString, QString> texts) : texts_(std::move(texts)) {
        QCoreApplication::installTranslator(this);
    }
    ~FakeTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr,
                      int = -1) const override {
        return texts_.value(QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> texts_;
};

} // namespace testing
