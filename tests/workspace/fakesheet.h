#pragma once

#include "workspace/catalogue.h"
#include "workspace/rules.h"
#include "workspace/sheet.h"

#include <QString>

#include <array>
#include <vector>

// A Sheet over plain values, with the input change the main window has: a write that
// changes a slot mirrors it into the slots the variant ties to it, then resets every
// result to idle, restores the variant title and locks the Focus card.
class FakeSheet : public geo::Sheet {
public:
    explicit FakeSheet(geo::Selection selection) : selection_(selection) { resetResults(); }

    geo::Selection selection() const override { return selection_; }
    QString inputText(int slot) const override { return inputs_[std::size_t(slot)]; }
    QString title() const override { return title_; }
    void setTitle(const QString& title) override { title_ = title; }
    void setCaption(geo::Field field, const QString& caption) override {
        captions_[std::size_t(field)] = caption;
    }
    void setInputText(int slot, const QString& text) override {
        if (inputs_[std::size_t(slot)] == text) return; // no change, nothing runs
        inputs_[std::size_t(slot)] = text;
        for (int target : geo::mirrorTargets(selection_, slot))
            setInputText(target, text);
        resetResults();
    }
    void unlockFocus() override { focusUnlocked_ = true; }

    // Typing into slots 0, 1, ... in order; an empty entry is not typed.
    void type(const std::vector<QString>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (!texts[i].isEmpty()) setInputText(int(i), texts[i]);
    }
    // Puts a text into a slot without any change handling (a state the window cannot
    // reach by typing, for the solvers' own safety checks).
    void putRaw(int slot, const QString& text) { inputs_[std::size_t(slot)] = text; }

    QString caption(geo::Field field) const { return captions_[std::size_t(field)]; }
    bool focusUnlocked() const { return focusUnlocked_; }
    int resetCount() const { return resets_; }

private:
    void resetResults() {
        ++resets_;
        title_ = QString::fromUtf8(geo::variantInfo(selection_.variant).title);
        for (int f = 0; f < geo::fieldCount; ++f)
            captions_[std::size_t(f)] = QString::fromUtf8(geo::fieldInfo(geo::Field(f)).idle);
        focusUnlocked_ = false;
    }

    geo::Selection selection_;
    std::array<QString, geo::slotCount> inputs_;
    QString title_;
    std::array<QString, geo::fieldCount> captions_;
    bool focusUnlocked_ = false;
    int resets_ = 0;
};
