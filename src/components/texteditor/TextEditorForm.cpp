#include "components/texteditor/TextEditorForm.h"

#include "components/texteditor/ColorCommands.h"
#include "components/texteditor/EditCommands.h"
#include "components/texteditor/FileCommands.h"
#include "components/texteditor/FontCommands.h"
#include "components/texteditor/InsertCommands.h"
#include "components/texteditor/ParagraphCommands.h"
#include "components/texteditor/Ruler.h"
#include "components/texteditor/SpellingCommands.h"
#include "components/texteditor/TableCommands.h"
#include "components/texteditor/TextEditorBars.h"
#include "foundation/settings/WndStateSaver.h"
#include "foundation/widgets/SystemFont.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/Icons.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>

namespace {

constexpr QSize DefaultSize(860, 600);
constexpr int InfoIconSide = 22;
/// The message wraps only when the gaps beside it have given way.
constexpr int MessageStretch = 100;
constexpr char Section[] = "Settings";
constexpr char AutoSpellCheckKey[] = "AutoSpellCheck";

} // namespace

TTextEditorForm::TTextEditorForm(const TRVEditDlg& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint), FSettings(settings),
      FEditor(new TRichEdit), FStateSaver(new TWndStateSaver(this)) {
    setObjectName("TForm3"); // Its keys in the settings file begin with this.
    FStateSaver->SaveInstance = FStateSaver->SavePosition = true;
    FStateSaver->AutoLoad = FStateSaver->AutoSave = false;
    FEditor->setObjectName("RichViewEdit1");
    FEditor->AutoLinks = FEditor->ShowTableGrid = true;

    // Only a main window arranges toolbars, and only a dialog can be run modally.
    auto* frame = new QMainWindow;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(frame);
    frame->setCentralWidget(CreatePage());
    frame->statusBar();
    CreateCommands(*frame);
    CreatePopup();

    SetFormSystemFont(*this);
    resize(DefaultSize);
    FEditor->setFocus();
}

void TTextEditorForm::CreateCommands(QMainWindow& frame) {
    const TCommandContext context{*FEditor, *FActions, FSettings.IniName};
    auto* fonts = new TFontCommands(context);
    FFiles = new TFileCommands(context);
    FSpelling = new TSpellingCommands(context, FSettings.DictDir, FSettings.NoSpellCheckMsg);
    FGroups = {fonts,
               new TEditCommands(context),
               new TColorCommands(context),
               new TParagraphCommands(context),
               new TInsertCommands(context),
               new TTableCommands(context)};
    FActions->AddAll({
        {"acSaveAndReturn", "Speichern und zurück", [this] { accept(); }, "dialog-ok", "Ctrl+Return"},
        {"acExit", "&Beenden", [this] { reject(); }, "application-exit"},
    });
    Actions()["acSaveAndReturn"]->setVisible(FSettings.ShowDlgBtns);
    CreateEditorMenus(frame, Actions());
    CreateEditorToolBars(frame, Actions(), *fonts);

    const auto update = [this] { UpdateActions(); };
    for (const auto signal : {&QTextEdit::textChanged, &QTextEdit::cursorPositionChanged, &QTextEdit::selectionChanged})
        connect(FEditor, signal, FActions.get(), update);
    connect(FEditor, &QTextEdit::currentCharFormatChanged, FActions.get(), update);
    // A command that changes nothing has still toggled its action.
    for (const QAction* action : Actions().All())
        connect(action, &QAction::triggered, FActions.get(), update);
    UpdateActions();

    connect(FFiles, &TFileCommands::OnFileChange, this, [this] {
        FTitleShowsFile = true;
        ShowFileTitle();
    });
    connect(FEditor->document(), &QTextDocument::modificationChanged, FFiles, [this] { ShowFileTitle(); });
}

QWidget* TTextEditorForm::CreatePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(new TRuler(*FEditor));
    layout->addWidget(FEditor, 1);
    if (FSettings.ShowDlgBtns)
        layout->addWidget(CreateBottomBar());
    return page;
}

QWidget* TTextEditorForm::CreateBottomBar() {
    auto* bar = new QWidget;
    bar->setObjectName("pBottom");
    auto* layout = new QHBoxLayout(bar);
    layout->addStretch(1);
    if (!FSettings.CustomMsg.isEmpty()) {
        auto* icon = new QLabel;
        icon->setObjectName("iCustomMsg");
        icon->setPixmap(Icon("status/22/dialog-information").pixmap(InfoIconSide));
        auto* message = new QLabel(ToLf(FSettings.CustomMsg));
        message->setObjectName("lCustomMsg");
        message->setTextFormat(Qt::PlainText);
        message->setAlignment(Qt::AlignCenter);
        message->setMaximumWidth(message->sizeHint().width());
        message->setWordWrap(true);
        layout->addWidget(icon);
        layout->addWidget(message, MessageStretch);
        layout->addStretch(1);
    }
    for (const TModalResult result : {mrOk, mrCancel}) {
        auto* button = new QPushButton(ButtonCaption(result));
        button->setObjectName(result == mrOk ? "btnOK" : "btnCancel");
        button->setAutoDefault(false); // Enter in a font list must not close the window.
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        layout->addWidget(button);
    }
    return bar;
}

void TTextEditorForm::CreatePopup() {
    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        FSpelling->AddCorrectionsTo(*menu);
        FillEditorPopup(*menu, Actions());
    });
    FEditor->PopupMenu = menu;
}

bool TTextEditorForm::HandIn(const QString& rvf) {
    const bool readable = FEditor->SetRvf(rvf);
    FHandedIn = FEditor->Document().ToRvf();
    UpdateActions();
    return readable;
}

void TTextEditorForm::ReadSettings() {
    if (FSettings.IniName.isEmpty())
        return;
    const TQivIni ini(FSettings.IniName);
    FStateSaver->LoadFromIni(ini);
    FFiles->LoadFromIni(ini, Section);
    FSpelling->SetAutoSpellCheck(ini.ReadBool(Section, AutoSpellCheckKey, true));
}

void TTextEditorForm::WriteSettings() const {
    if (FSettings.IniName.isEmpty())
        return;
    TQivIni ini(FSettings.IniName);
    FStateSaver->SaveToIni(ini);
    FFiles->SaveToIni(ini, Section);
    ini.WriteBool(Section, AutoSpellCheckKey, FSpelling->AutoSpellCheck());
}

void TTextEditorForm::UpdateActions() {
    for (TCommandGroup* group : std::as_const(FGroups))
        group->Update();
}

void TTextEditorForm::ShowFileTitle() {
    if (FTitleShowsFile)
        setWindowTitle(FFiles->DocumentName() + (FEditor->Document().isModified() ? " (*)" : "") +
                       " - Vantrelo Texteditor");
}

/// Saving to a file clears the modified flag, but gives the caller nothing.
bool TTextEditorForm::HasChangesToLose() const {
    const TRichDocument& document = FEditor->Document();
    return document.isModified() || (FSettings.ShowDlgBtns && document.ToRvf() != FHandedIn);
}

void TTextEditorForm::done(int result) {
    if (result != mrOk && HasChangesToLose()) {
        const TModalResult answer = TFileCommands::AskToSave();
        if (answer == mrCancel || (answer == mrYes && !FSettings.ShowDlgBtns && !FFiles->Save()))
            return;
        result = answer == mrYes ? mrOk : mrCancel;
    }
    QDialog::done(result);
}
