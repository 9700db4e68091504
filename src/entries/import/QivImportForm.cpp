#include "entries/import/QivImportForm.h"

#include "entries/import/QivOpenTextFileDlg.h"
#include "entries/import/ValueFormatsBox.h"
#include "entries/widgets/DialogParts.h"
#include "entries/widgets/FileNameBox.h"
#include "entries/widgets/FrameCSVSep.h"
#include "entries/widgets/RadioGroup.h"
#include "foundation/files/FileState.h"
#include "foundation/settings/IniLists.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/ProgressDlg.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>

namespace {

enum TSourceChoice { scFile, scClipboard };

constexpr char SourceCaption[] = "Quelle";
constexpr char FileCaption[] = "Datei";
constexpr char SourceHeader[] = "Quellfeld aus Datei";
constexpr char RecentSuffix[] = "\\MRUFiles";
constexpr char SeparatorsSuffix[] = "\\CSVSep";
constexpr int MaxRecent = 8;
constexpr QSize MinimumSize(518, 550);
constexpr QSize DefaultSize(620, 680);

TRadioGroup* CreateSourceGroup(bool withClipboard) {
    if (withClipboard)
        return new TRadioGroup("rgSource", SourceCaption, {FileCaption, "Zwischenablage"});
    auto* group = new TRadioGroup("rgSource", "Quelldatei", {FileCaption});
    group->Button(scFile).hide();
    return group;
}

} // namespace

TQivImportForm::TQivImportForm(TQivImportDlg& impDlg, QWidget* parent)
    : TQivCustomImportDlg(impDlg, impDlg.HelpContext, parent), FSource(CreateSourceGroup(impDlg.ShowClipBrdInFileDlg)),
      FOpenDlg(new TQivOpenTextFileDlg), FFile(new TFileNameBox(FOpenDlg)), FImportType(new QComboBox),
      FEncoding(new QComboBox), FHasFieldNames(CreateCheckBox("cbHasFieldNames", "Feldnamen in erster Zeile")),
      FSeparators(new TframeCSVSep), FFormats(new TValueFormatsBox(impDlg.FieldNames)) {
    FSource->AddBeside(scFile, FFile);
    FSeparators->HideHasFieldNames();
    FRows->SetHeader(SourceHeader, "in Zielfeld kopieren");

    auto* page = new QVBoxLayout(this);
    page->addWidget(FSource);
    page->addWidget(CreateOptions());
    page->addWidget(FSeparators);
    page->addWidget(FFormats);
    page->addWidget(FRows, 1);
    page->addLayout(CreateButtons());
    setMinimumSize(MinimumSize.expandedTo(page->minimumSize()));
    resize(DefaultSize);

    ConnectInputs();
    ImportTypeChanged();
}

QGroupBox* TQivImportForm::CreateOptions() {
    FImportType->setObjectName("cbImportType");
    FImportType->addItems({"CSV", "Text"});
    FEncoding->setObjectName("cbEncoding");
    FillEncodingList(*FEncoding, true);

    auto* options = new QGroupBox("Optionen");
    auto* grid = new QGridLayout(options);
    grid->addWidget(new QLabel("Format"), 0, 0);
    grid->addWidget(FImportType, 0, 1);
    grid->addWidget(new QLabel("Zeichen-Kodierung"), 0, 2, Qt::AlignRight);
    grid->addWidget(FEncoding, 0, 3);
    grid->addWidget(FHasFieldNames, 1, 0, 1, -1);
    grid->setColumnStretch(2, 1);
    return options;
}

QLayout* TQivImportForm::CreateButtons() {
    auto* row = new QHBoxLayout;
    const auto addButton = [&](const char* name, const QString& caption, void (TQivImportForm::*command)()) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, command] {
            try {
                (this->*command)();
            } catch (const Exception& error) {
                ShowError(error.Message());
            }
        });
        return button;
    };
    addButton("btnReadFieldNames", "Feldnamen einlesen", &TQivImportForm::ReadSourceOnRequest);
    auto* change = new QPushButton("Zielfelder ändern...");
    change->setMenu(CreateChangeMenu());
    row->addWidget(change);
    row->addStretch();
    QPushButton* run = addButton("btnImport", "Import ausführen", &TQivImportForm::Import);

    auto* standard = new QDialogButtonBox(QDialogButtonBox::Close);
    if (FImpDlg.HelpContext != 0)
        AddHelpButton(*standard);
    connect(standard, &QDialogButtonBox::rejected, this, &QDialog::reject);
    row->addWidget(standard);

    run->setParent(this);
    run->setDefault(true);
    run->setFocus();
    return row;
}

QMenu* TQivImportForm::CreateChangeMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName("popFieldsChangeOp");
    const auto add = [&](const QString& caption, const QString& from, const QString& to) {
        QAction* item = menu->addAction(caption, this, [this, from, to] { FRows->ReplaceChoice(from, to); });
        item->setEnabled(FImpDlg.AllowNewFields || (from != ImportNewKey && to != ImportNewKey));
    };
    add("Alle auf \"Ignorieren\" setzen", {}, ImportIgnoreKey);
    add("Alle auf \"Neues Feld\" setzen", {}, ImportNewKey);
    add("Alle \"Ignorieren\" in \"Neues Feld\" ändern", ImportIgnoreKey, ImportNewKey);
    add("Alle \"Neues Feld\" in \"Ignorieren\" ändern", ImportNewKey, ImportIgnoreKey);
    return menu;
}

void TQivImportForm::ConnectInputs() {
    const auto changed = [this] { FFileChanged = true; };
    connect(FSeparators, &TframeCSVSep::OnChange, this, changed);
    connect(FFormats, &TValueFormatsBox::OnChange, this, changed);
    connect(FHasFieldNames, &QCheckBox::toggled, this, changed);
    connect(FEncoding, &QComboBox::currentIndexChanged, this, changed);
    connect(FImportType, &QComboBox::currentIndexChanged, this, &TQivImportForm::ImportTypeChanged);
    connect(FSource, &TRadioGroup::OnChange, this, &TQivImportForm::SourceChanged);

    connect(FFile, &TFileNameBox::OnChange, FRows, &TAssignmentRows::Clear);
    connect(FFile, &TFileNameBox::OnBeforeBrowse, this, [this] { FOpenDlg->Encoding = GetComboEncoding(*FEncoding); });
    connect(FFile, &TFileNameBox::OnBrowsed, this, [this] {
        SelectComboEncoding(*FEncoding, FOpenDlg->Encoding);
        FRows->Clear();
    });
}

void TQivImportForm::LoadFromIni(const TCustomIniFile& ini, const QString& section) {
    ReadIniComboHistory(FFile->Combo(), ini, section + RecentSuffix, true);
    FSeparators->LoadFromIni(ini, section + SeparatorsSuffix, u';');
    FFormats->LoadFromIni(ini, section);
    FSource->SetItemIndex(ini.ReadInteger(section, "Source", scFile));
    FHasFieldNames->setChecked(ini.ReadBool(section, "HasFieldNames", true));
    FImportType->setCurrentIndex(SameText(ini.ReadString(section, "ImportType"), u"itText") ? itText : itCSV);
    SelectComboEncoding(*FEncoding, NameToEncoding(ini.ReadString(section, "Encoding")));
    ReadSourceQuietly();
}

void TQivImportForm::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    WriteIniComboHistory(FFile->Combo(), ini, section + RecentSuffix);
    FSeparators->SaveToIni(ini, section + SeparatorsSuffix);
    FFormats->SaveToIni(ini, section);
    ini.WriteInteger(section, "Source", FSource->ItemIndex());
    ini.WriteBool(section, "HasFieldNames", FHasFieldNames->isChecked());
    ini.WriteString(section, "ImportType", FImportType->currentIndex() == itText ? "itText" : "itCSV");
    ini.WriteString(section, "Encoding", EncodingToName(GetComboEncoding(*FEncoding)));
}

bool TQivImportForm::IsClipboardSource() const {
    return FSource->ItemIndex() == scClipboard;
}

TTableSource TQivImportForm::Source() const {
    return {.FileName = FFile->FileName(),
            .Text = IsClipboardSource() ? std::optional(QApplication::clipboard()->text()) : std::nullopt,
            .Encoding = GetComboEncoding(*FEncoding),
            .Type = TImportType(FImportType->currentIndex()),
            .SepField = FSeparators->GetSepField(),
            .SepText = FSeparators->GetSepText(),
            .HasFieldNames = FHasFieldNames->isChecked(),
            .TrimValues = true};
}

void TQivImportForm::SourceChanged() {
    FRows->Clear();
    FFile->setEnabled(!IsClipboardSource());
    FSeparators->Init(IsClipboardSource());
}

void TQivImportForm::ImportTypeChanged() {
    const bool isCSV = FImportType->currentIndex() == itCSV;
    FSeparators->setEnabled(isCSV);
    FOpenDlg->Filter = isCSV ? "CSV Trennzeichen-getrennt (*.csv;*.txt)|*.csv;*.txt|Alle Dateien|*.*"
                             : "Text Trennzeichen-getrennt (*.txt)|*.txt|Alle Dateien|*.*";
    FOpenDlg->DefaultExt = isCSV ? "csv" : "txt";
    FFileChanged = true;
}

void TQivImportForm::CheckFile() const {
    if (IsClipboardSource())
        return;
    const QString fileName = FFile->FileName();
    if (fileName.isEmpty())
        throw Exception(Format("Bitte geben Sie unter \"%s | %s\" eine Datei an!", SourceCaption, FileCaption));
    if (!FileExists(fileName))
        throw Exception(Format("Die Datei \"%s\" existiert nicht!", fileName));
    if (QStringList{".xls", ".xlsx"}.contains(ExtractFileExt(fileName), Qt::CaseInsensitive))
        throw Exception(Format("Die Datei \"%s\" ist eine Excel-Datei. Es können jedoch nur CSV-Dateien importiert "
                               "werden. Speichern Sie mit Excel Ihre Datei als CSV-Datei ab.",
                               fileName));
}

/// False when the separators have objected.
bool TQivImportForm::CheckSource() const {
    CheckFile();
    return FImportType->currentIndex() != itCSV || FSeparators->CheckSettings();
}

void TQivImportForm::CheckAssignments() const {
    const TFieldMap map = FRows->FieldMap();
    bool hasAssignments = map.Count() > 0;
    if (FImpDlg.OnHasFieldAssigns)
        FImpDlg.OnHasFieldAssigns(hasAssignments);
    if (!hasAssignments)
        throw Exception(Format("Bitte treffen Sie unter \"%s\" mindestens eine Feldzuordnung.", SourceHeader));
    if (const QStringList missing = MissingRequiredFields(FImpDlg.FieldNames, map); !missing.isEmpty())
        throw Exception("Die folgenden Zielfelder müssen zugeordet sein:" + CRLF + missing.join(", "));
}

void TQivImportForm::ReadSourceQuietly() {
    try {
        CheckFile();
        ReadSource();
    } catch (const Exception&) {
        // The user has not asked for this source yet, and hears of its fault when they do.
    }
}

void TQivImportForm::ReadSourceOnRequest() {
    if (!FFileChanged && !FRows->IsEmpty() &&
        !Confirm("Die Feldnamen sind bereits eingelesen. Erneut einlesen und Zuordnung verwerfen?"))
        return;
    if (CheckSource())
        ReadSource();
}

void TQivImportForm::ReadSource() {
    if (!IsClipboardSource())
        AddComboTextToHistory(FFile->Combo(), MaxRecent);
    FFileChanged = false;
    ReadFieldNames(Source());
}

void TQivImportForm::Import() {
    if (FRows->IsEmpty())
        throw Exception("Import konnte nicht ausgeführt werden! Bitte wählen Sie zuerst den Schalter \"Feldnamen "
                        "einlesen\".");
    if (!CheckSource())
        return;
    CheckAssignments();
    FFormats->Check();
    if (!IsClipboardSource())
        RequireUnlockedFile(FFile->FileName());

    TProgressDlg progress;
    progress.ShowTime = true;
    progress.MainCaption("Import wird ausgeführt. Bitte warten...");
    const TImportResult result = RunImport({.Source = Source(), .Formats = FFormats->Formats(), .Progress = &progress});
    if (result.ErrorCount == 0 &&
        Confirm(Format("Import von %d Datensätzen durchgeführt. Fenster schließen?", result.RecordCount)))
        accept();
}
