#pragma once

#include <QIcon>

/// A toolbar or menu icon by its name in data/icons.txt.
QIcon Icon(const QString& name);
