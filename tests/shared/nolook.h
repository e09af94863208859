#pragma once

#include "options/mainwindowlook.h"

#include <QPixmap>
#include <QSize>

namespace testing {

// A main window that takes what the Options window applies and shows none of it, for the
// tests of windows that only need the Options window to exist.
struct NoLook : geo::options::MainWindowLook {
    void applyInputAlignment(Qt::Alignment) override {}
    void applyBackground(const QPixmap&) override {}
    QSize backgroundArea() const override { return {624, 393}; }
};

} // namespace testing
