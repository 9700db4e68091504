#include "publishing/DialogParts.h"

#include "foundation/widgets/HelpSystem.h"
#include "toolkit/ui/Icons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QToolButton>

namespace {

constexpr int Indent = 20;
constexpr int NoteMargin = 8;

QBoxLayout* Box(QBoxLayout::Direction direction, TLayoutParts parts, int stretch = 0) {
    auto* box = new QBoxLayout(direction);
    for (const auto& part : parts) {
        if (QWidget* const* widget = std::get_if<QWidget*>(&part))
            box->addWidget(*widget, stretch);
        else if (QLayout* const* layout = std::get_if<QLayout*>(&part))
            box->addLayout(*layout, stretch);
        else
            box->addStretch(1);
    }
    return box;
}

} // namespace

QBoxLayout* Column(TLayoutParts parts) {
    return Box(QBoxLayout::TopToBottom, parts);
}

QBoxLayout* Row(TLayoutParts parts) {
    return Box(QBoxLayout::LeftToRight, parts);
}

QBoxLayout* Halves(TLayoutParts parts) {
    return Box(QBoxLayout::LeftToRight, parts, 1);
}

QBoxLayout* Indented(TLayoutParts parts) {
    QBoxLayout* column = Column(parts);
    column->setContentsMargins(Indent, 0, 0, 0);
    return column;
}

QGroupBox* Group(const QString& caption, TLayoutParts parts) {
    auto* group = new QGroupBox(caption);
    group->setLayout(Column(parts));
    return group;
}

QLabel* Note(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPushButton* Button(const QString& name, const QString& caption, const std::function<void()>& onClick,
                    const QString& icon) {
    auto* button = Named(name, new QPushButton(icon.isEmpty() ? QIcon() : Icon(icon), caption));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, onClick);
    return button;
}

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

void EnableWith(QAbstractButton* button, const QList<QWidget*>& controls, bool checked) {
    const auto follow = [=] {
        for (QWidget* control : controls)
            control->setEnabled(button->isChecked() == checked);
    };
    QObject::connect(button, &QAbstractButton::toggled, button, follow);
    follow();
}
