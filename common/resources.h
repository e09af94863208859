#pragma once

#include <QString>

// Files of the Data folder beside the executable, named by relative paths such as
// "\Data\Image\Shape\Globe.jpg". Lookups ignore the case of letters, so
// "cuboid-Cube.jpg" and "Cuboid-Cube.jpg" name the same file.

namespace geo {

// The full path of an existing file, or an empty string when there is none.
QString resourcePath(const QString& relativePath);

// The folder the relative paths start from: the executable's folder unless a test
// points it elsewhere.
QString resourceRoot();
void setResourceRoot(const QString& folder);

} // namespace geo
