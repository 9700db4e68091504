#pragma once

#include "foundation/widgets/DialogButtons.h"
#include "toolkit/ui/Icons.h"

#include <QDialog>
#include <QPushButton>

#include <functional>

// The buttons of the picture dialogs.

inline QPushButton* CreateButton(const QString& name, const QString& caption, const QString& icon,
                                 const std::function<void()>& onClick) {
    auto* button = new QPushButton(Icon(icon), caption);
    button->setObjectName(name);
    QObject::connect(button, &QPushButton::clicked, button, onClick);
    return button;
}

inline QDialogButtonBox* CreateOkCancel(QDialog& dialog, Qt::Orientation orientation) {
    auto* buttons = CreateOkCancel(dialog);
    buttons->setOrientation(orientation);
    buttons->button(QDialogButtonBox::Cancel)->setText("Abbrechen");
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    return buttons;
}
