#include "publishing/drive/VirtDriveDlg.h"

#include "components/colors/UpperCaseValidator.h"
#include "foundation/files/Execute.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/KeyFilters.h"
#include "project/EditorContext.h"
#include "publishing/DialogParts.h"
#include "publishing/drive/VirtualDrive.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>

namespace {

constexpr int HelpContext = 212;
constexpr int LetterWidth = 36;

bool IsDriveLetter(QChar key) {
    return (key >= u'A' && key <= u'Z') || (key >= u'a' && key <= u'z');
}

} // namespace

TVirtDriveDlg::TVirtDriveDlg(TEditorContext& context, TVirtualDrive& drive, QWidget* parent)
    : QDialog(parent), FContext(context), FDrive(drive), FLetter(new QLineEdit) {
    setWindowTitle("Virtuelles Laufwerk");
    SetHelpContext(*this, HelpContext);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(InfoPanel("Ein virtuelles Laufwerk zeigt den Projektordner unter einem eigenen "
                                "Laufwerksbuchstaben. So testen Sie Ihr Menü, als läge es schon auf der CD. Dabei wird "
                                "keine Datei kopiert."));
    layout->addLayout(BuildLetterRow());
    layout->addLayout(BuildCommands());
    layout->addLayout(Row({BuildState(), CloseButtons(*this)}));

    if (drive.Letter().isNull())
        Search();
    else
        FLetter->setText(drive.Letter());
}

QLayout* TVirtDriveDlg::BuildLetterRow() {
    FLetter->setObjectName("eDriveLetter");
    FLetter->setMaxLength(1);
    FLetter->setAlignment(Qt::AlignCenter);
    FLetter->setFixedWidth(LetterWidth);
    FLetter->setValidator(new TUpperCaseValidator(FLetter));
    InstallKeyFilter(*FLetter, [](QChar key) {
        if (!IsDriveLetter(key))
            QApplication::beep();
        return IsDriveLetter(key);
    });

    auto* label = new QLabel("&Laufwerksbuchstabe");
    label->setBuddy(FLetter);
    auto* row = new QHBoxLayout;
    row->addWidget(label, 1);
    row->addWidget(SmallButton("btnLetterPrev", "<", [this] { Step(-1); }));
    row->addWidget(FLetter);
    row->addWidget(SmallButton("btnLetterNext", ">", [this] { Step(1); }));
    row->addWidget(Button("btnSearch", "&Suchen", [this] { Search(); }));
    return row;
}

QLayout* TVirtDriveDlg::BuildCommands() {
    auto* grid = new QGridLayout;
    grid->addWidget(Button("btnNew", "Laufwerk &erstellen", [this] { Create(); }), 0, 0);
    grid->addWidget(Button("btnDel", "Laufwerk ent&fernen", [this] { Remove(); }), 0, 1);
    grid->addWidget(Button("btnExplore", "Laufwerk &anzeigen", [this] { Explore(); }), 0, 2);
    grid->addWidget(Button("btnAutoCreate", "Autom. anlegen", [this] { FContext.Actions["acEinst"]->trigger(); }), 1,
                    0);
    grid->addWidget(Button("btnDelAll", "Alle entfernen", [this] { RemoveAll(); }), 1, 1);
    return grid;
}

QWidget* TVirtDriveDlg::BuildState() {
    auto* state = new QLabel;
    const auto show = [state](QChar letter) {
        state->setText(letter.isNull() ? "Kein virtuelles Laufwerk" : Format("Virtuelles Laufwerk: %s", letter));
    };
    show(FDrive.Letter());
    connect(&FDrive, &TVirtualDrive::OnChanged, state, show);
    return state;
}

QChar TVirtDriveDlg::Letter() const {
    const QString text = FLetter->text();
    return !text.isEmpty() && IsDriveLetter(text.front()) ? text.front() : QChar();
}

void TVirtDriveDlg::Search() {
    if (const QChar letter = FirstFreeDriveLetter(); letter.isNull())
        ShowError("Es wurde kein freier Laufwerksbuchstabe gefunden!");
    else
        FLetter->setText(letter);
}

void TVirtDriveDlg::Step(int letters) {
    if (Letter().isNull())
        Search();
    else
        FLetter->setText(QChar(std::clamp<int>(Letter().unicode() + letters, 'A', 'Z')));
}

void TVirtDriveDlg::Create() {
    const QString failed = "Virtuelles Laufwerk konnte nicht erstellt werden!";
    if (FContext.Project.Folder.ProjectRoot().isEmpty()) {
        ShowInfo("Ein virtuelles Laufwerk kann nur angelegt werden wenn ein Projekt geöffnet ist.");
    } else if (!FDrive.Letter().isNull()) {
        ShowError(failed + " Ein virtuelles Laufwerk existiert bereits unter dem Buchstaben " + FDrive.Letter() +
                  ". Entfernen Sie dieses Laufwerk bevor Sie ein neues erstellen.");
    } else if (Letter().isNull()) {
        ShowError(failed + " Bitte geben Sie einen Laufwerksbuchstaben an.");
    } else if (!FDrive.Free(Letter())) {
        ShowError(failed + "\r\nDer Laufwerksbuchstabe " + Letter() +
                  " wird bereits von einem Laufwerk verwendet und konnte nicht freigegeben werden. Bitte wählen Sie "
                  "einen anderen Laufwerksbuchstaben.");
    } else if (!FDrive.Define(Letter())) {
        ShowError(failed);
    }
}

void TVirtDriveDlg::Remove() {
    const QString failed = "Virtuelles Laufwerk konnte nicht entfernt werden!";
    if (Letter().isNull())
        ShowError(failed + " Bitte geben Sie einen Laufwerksbuchstaben an.");
    else if (FDrive.Free(Letter()))
        Search();
    else
        ShowError(failed + Format(" Möglicherweise ist %s kein virtuelles Laufwerk.", Letter()));
}

void TVirtDriveDlg::RemoveAll() {
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        FDrive.Free(letter);
    Search();
    ShowInfo("Virtuelle Laufwerke wurden entfernt.");
}

void TVirtDriveDlg::Explore() {
    if (FDrive.Letter().isNull())
        ShowError("Virtuelles Laufwerk konnte nicht angezeigt werden! Es wurde kein virtuelles Laufwerk gefunden.");
    else
        ExploreFolder(FContext.Project.Folder.VirtualDriveRoot);
}
