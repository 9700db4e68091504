#include "foundation/files/EntryChecks.h"
#include "project/EditorContext.h"
#include "publishing/DialogParts.h"
#include "publishing/Inputs.h"
#include "publishing/options/OptionInputs.h"
#include "publishing/options/OptionPages.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

constexpr int MaxPasswordLength = 250;

/// One password of the project and its group of controls, which are named after "e" and `Name`.
struct TPasswordGroup {
    QString Name;
    QString Caption;
    QString Purpose;
    /// None for the open password.
    std::optional<TPasswordKind> Kind;
    QString EmptyHint = "Schutz nicht aktiv, da Passwort leer!";
};

QLineEdit* MaskedEdit(const QString& name) {
    QLineEdit* edit = PasswordEdit(name);
    edit->setMaxLength(MaxPasswordLength);
    return edit;
}

QLabel* HintPanel(const QString& name, const QString& text) {
    auto* panel = Named(name, new QLabel(text));
    panel->setStyleSheet("QLabel { color: #5c4400; background: #fff3cd; font-weight: bold; padding: 4px 8px }");
    return panel;
}

QWidget* PasswordGroup(TOptionInputs& in, const TPasswordGroup& password) {
    TProject& project = in.Context.Project;
    QLineEdit* current = MaskedEdit("e" + password.Name);
    current->setReadOnly(true);
    current->setEnabled(false);
    current->setText(password.Kind ? project.Password(*password.Kind) : project.OpenPassword);
    in.OnApply([&project, current, kind = password.Kind, shown = current->text()] {
        if (current->text() == shown)
            return;
        if (kind)
            project.SetPassword(*kind, current->text());
        else
            project.OpenPassword = current->text();
    });

    QLineEdit* typed = MaskedEdit("e" + password.Name + "Neu1");
    QLineEdit* repeated = MaskedEdit("e" + password.Name + "Neu2");
    QLabel* hint = HintPanel("p" + password.Name, password.EmptyHint);
    auto* form = new QFormLayout;
    form->addRow("Aktuelles Passwort", current);
    form->addRow("Neues Passwort", typed);
    form->addRow("Neues Passwort wiederholen", repeated);
    form->addRow(" ", Row({Button("btn" + password.Name, "&Passwort ändern",
                                  [=] { ChangePasswordFromEdits(*current, *typed, *repeated, *hint); }),
                           Stretch, hint}));
    QWidget* group = Group(password.Caption, {Note(password.Purpose), form});
    hint->setVisible(current->text().isEmpty());
    return group;
}

} // namespace

QLayout* ReaderPasswordsPage(TOptionInputs& in) {
    return Column({
        PasswordGroup(
            in, {"ExitPass", "Beenden-Passwort", "Der Reader fragt danach, bevor das Menü beendet wird.", pwExit}),
        PasswordGroup(
            in, {"StartPass", "Start-Passwort", "Der Reader fragt danach, bevor das Menü angezeigt wird.", pwStart}),
        Stretch,
    });
}

QLayout* EditorPasswordsPage(TOptionInputs& in) {
    return Column({
        PasswordGroup(in, {"EditPass", "Bearbeiten-Passwort",
                           "Der Editor fragt danach, wenn das Projekt geöffnet wird.", pwEdit}),
        PasswordGroup(in, {"JixFilePass", "Öffnen-Passwort",
                           "Die Projektdatei wird damit verschlüsselt. Editor und Reader fragen beim Öffnen danach.",
                           std::nullopt}),
        Stretch,
    });
}

QLayout* FilePasswordsPage(TOptionInputs& in) {
    const auto encryptFiles = [&actions = in.Context.Actions] {
        if (QAction* wizard = actions.Find("acCryptFiles"))
            wizard->trigger();
    };
    return Column({
        PasswordGroup(in, {"QyvPass", "Telvar-Passwort",
                           "Der Reader öffnet damit verschlüsselte Dateien (*.qyv). Ist es leer, fragt er danach.",
                           pwContainer, "Passwort ist leer!"}),
        Row({Button("btnCryptFiles", "Vantrelo Telvar", encryptFiles, "object-locked"),
             new QLabel("verschlüsselt Dateien mit einem Passwort."), Stretch}),
        Stretch,
    });
}
