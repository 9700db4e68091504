#pragma once

#include <QIcon>

#include <functional>

/// An icon that calls `load` when it is first drawn. Most icons belong to menus and pages that are never opened.
QIcon LazyIcon(std::function<QIcon()> load);
