#pragma once

#include <QImage>

namespace geo::data {

// The application icon for menus and launchers: the house fan on a pale rounded tile,
// `size` pixels square with a transparent surround.
QImage appIcon(int size);

// The square sizes the icon is drawn at for the hicolor icon theme.
inline constexpr int kAppIconSizes[] = {16, 32, 48, 64, 128, 256};

} // namespace geo::data
