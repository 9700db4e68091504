#pragma once

#include "toolkit/ui/Icons.h"

#include <QToolButton>

/// A flat button that shows only its icon; the caption serves as its hint.
inline QToolButton* CreateIconButton(const QString& name, const QString& caption, const QString& icon) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(caption);
    button->setIcon(Icon(icon));
    button->setAutoRaise(true);
    return button;
}
