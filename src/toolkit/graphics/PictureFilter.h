#pragma once

#include <QString>

/// The file dialog filter for what TPicture reads: first all formats together, then each by itself.
QString PictureFilter();
