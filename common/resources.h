#pragma once

#include <QString>

// Files of the Data folder beside the executable, named by relative paths such as
// "\Data\Image\Shape\Globe.jpg". Lookups ignore the case of letters, so
// "cuboid-Cube.jpg" and "Cuboid-Cube.jpg" name the same file.

namespace geo {

// The full path of an existing file, or an empty string when there is none.
QString resourcePath(const QString& relativePath);

// The folder the relative paths start from, unless a test points it elsewhere: the
// executable's folder in the build tree, or the installed share folder (see dataRootFor).
QString resourceRoot();
void setResourceRoot(const QString& folder);

// The folder holding the Data folder for an executable in `executableDir`: that folder
// itself when Data sits beside the executable (the build tree), else the installed
// layout's share folder reached by `installedRelative` (e.g. "../share/tessaly-geometry")
// when Data is there. With neither, `executableDir`, so lookups simply find nothing.
QString dataRootFor(const QString& executableDir, const QString& installedRelative);

// The hicolor icon theme folder of the installed layout, beside the installed share folder
// ("<prefix>/share/icons/hicolor"), whether or not it exists.
QString installedIconTheme();

} // namespace geo
