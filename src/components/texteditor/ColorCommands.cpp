#include "components/texteditor/ColorCommands.h"

#include "components/colors/ColorPopup.h"
#include "components/colors/QivColorDlg.h"
#include "components/texteditor/Formatting.h"
#include "components/texteditor/TableEditing.h"

#include <QToolButton>

namespace {

auto Setting(int property, const QVariant& value) {
    return [=](QTextFormat& format) { format.setProperty(property, value); };
}

QToolButton* ButtonOf(const QAction& action) {
    for (QObject* user : action.associatedObjects())
        if (auto* button = qobject_cast<QToolButton*>(user))
            return button;
    return nullptr;
}

} // namespace

TColorCommands::TColorCommands(const TCommandContext& context) : TCommandGroup(context) {
    Add({{"acTextColor", "&Textfarbe...", {}, "format-text-color"},
         "Automatisch",
         clWindowText,
         [this] { return FEditor.currentCharFormat().foreground(); },
         [this](const QVariant& brush) { ChangeText(FEditor, Setting(QTextFormat::ForegroundBrush, brush)); }});
    Add({{"acTextBackColor", "Text&hintergrundfarbe...", {}, "draw-highlight"},
         "Transparent",
         clWindow,
         [this] { return FEditor.currentCharFormat().background(); },
         [this](const QVariant& brush) { ChangeText(FEditor, Setting(QTextFormat::BackgroundBrush, brush)); }});
    Add({{"acParagraphColor", "&Absatzfarbe...", {}, "format-fill-color"},
         "Transparent",
         clWindow,
         [this] { return FEditor.textCursor().blockFormat().background(); },
         [this](const QVariant& brush) {
             ChangeParagraphs(FEditor.textCursor(), Setting(QTextFormat::BackgroundBrush, brush));
         }});
    Add({{"acCellColor", "Zellen&farbe...", {}, "color-fill"},
         "Transparent",
         clWindow,
         [this] { return TCellRange(FEditor.textCursor()).Cells().first().format().background(); },
         [this](const QVariant& brush) {
             TCellRange(FEditor.textCursor()).ChangeCells(Setting(QTextFormat::BackgroundBrush, brush));
         }});
}

void TColorCommands::Update() {
    FActions["acCellColor"]->setEnabled(FEditor.textCursor().currentTable());
}

void TColorCommands::Add(TTarget target) {
    TActionInfo action = target.Action;
    action.OnExecute = [this, target = std::move(target)] { DropDown(target); };
    FActions.Add(action);
}

void TColorCommands::DropDown(const TTarget& target) {
    QToolButton* button = ButtonOf(*FActions[target.Action.Name]);
    auto* popup = new TColorPopup(button);
    connect(popup, &TColorPopup::OnColorChosen, this,
            [&target](TColor color) { target.Write(QBrush(ToQColor(color))); });
    connect(popup, &TColorPopup::OnDefaultChosen, this, [&target] { target.Write({}); });
    // Queued, because the drop-down is on its way out and must not be on the stack below a dialog.
    connect(
        popup, &TColorPopup::OnCustomChosen, this, [this, &target] { AskCustomColor(target); }, Qt::QueuedConnection);
    connect(popup, &TColorPopup::OnClosed, button, [button, popup] {
        button->setDown(false);
        popup->deleteLater();
    });

    const QBrush present = target.Read();
    popup->Open({.DefaultText = target.DefaultText,
                 .CustomText = FIniName.isEmpty() ? "" : "Weitere Farben...",
                 .DefaultColor = target.DefaultColor},
                present.style() == Qt::NoBrush ? clDefault : FromQColor(present.color()));
    button->setDown(true);
}

void TColorCommands::AskCustomColor(const TTarget& target) {
    TQivColorDlg dialog;
    dialog.IniName = FIniName;
    const QBrush present = target.Read();
    dialog.Color = present.style() == Qt::NoBrush ? target.DefaultColor : FromQColor(present.color());
    if (dialog.Execute())
        target.Write(QBrush(ToQColor(dialog.Color)));
}
