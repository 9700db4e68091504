#include "publishing/DialogParts.h"

#include "foundation/widgets/HelpSystem.h"
#include "toolkit/Exception.h"
#include "toolkit/ui/MessageDlg.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int NoteMargin = 8;

void SetUp(QAbstractButton& button, const char* name, const QString& caption, std::function<void()> onClick) {
    button.setObjectName(name);
    button.setText(caption);
    QObject::connect(&button, &QAbstractButton::clicked, [onClick = std::move(onClick)] {
        try {
            onClick();
        } catch (const Exception& error) {
            ShowError(error.Message());
        }
    });
}

} // namespace

QPushButton* NewButton(const char* name, const QString& caption, std::function<void()> onClick) {
    auto* button = new QPushButton;
    button->setAutoDefault(false);
    SetUp(*button, name, caption, std::move(onClick));
    return button;
}

QAbstractButton* NewSmallButton(const char* name, const QString& caption, std::function<void()> onClick) {
    auto* button = new QToolButton;
    SetUp(*button, name, caption, std::move(onClick));
    return button;
}

QLabel* NewNote(const QString& text) {
    auto* note = new QLabel(text);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setMargin(NoteMargin);
    note->setFrameShape(QFrame::StyledPanel);
    note->setBackgroundRole(QPalette::ToolTipBase);
    note->setForegroundRole(QPalette::ToolTipText);
    note->setAutoFillBackground(true);
    return note;
}

QDialogButtonBox* NewCloseButtons(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox;
    buttons->addButton("Schließen", QDialogButtonBox::RejectRole)->setObjectName("btnClose");
    if (HelpContextOf(dialog) != 0)
        AddHelpButton(*buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}
