#include "publishing/DialogParts.h"

#include "foundation/widgets/HelpSystem.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QToolButton>

namespace {

constexpr int NoteMargin = 8;

} // namespace

QAbstractButton* SmallButton(const QString& name, const QString& caption, const std::function<void()>& onClick) {
    auto* button = Named(name, new QToolButton);
    button->setText(caption);
    QObject::connect(button, &QToolButton::clicked, button, onClick);
    return button;
}

QLabel* InfoPanel(const QString& text) {
    QLabel* note = Note(text);
    note->setMargin(NoteMargin);
    note->setFrameShape(QFrame::StyledPanel);
    note->setBackgroundRole(QPalette::ToolTipBase);
    note->setForegroundRole(QPalette::ToolTipText);
    note->setAutoFillBackground(true);
    return note;
}

QDialogButtonBox* CloseButtons(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox;
    buttons->addButton("Schließen", QDialogButtonBox::RejectRole)->setObjectName("btnClose");
    if (HelpContextOf(dialog) != 0)
        AddHelpButton(*buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}
