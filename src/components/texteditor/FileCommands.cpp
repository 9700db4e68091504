#include "components/texteditor/FileCommands.h"

#include "components/texteditor/PageSetupDlg.h"
#include "foundation/settings/CustomIniFile.h"
#include "foundation/text/Encodings.h"
#include "menu/model/RichTextLoaders.h"
#include "toolkit/Exception.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/WaitCursor.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

constexpr char NewFileName[] = "unbenannt.rvf";
constexpr char FileTypes[] = "Formatierter Text (*.rvf)|*.rvf|RTF-Dateien (*.rtf)|*.rtf|Textdateien (*.txt)|*.txt";
constexpr char FolderKey[] = "OpenInitialDir";
constexpr char FilterKey[] = "OpenFilterIndex";
constexpr double PrintMarginMm = 20;

/// The number of the file's type in FileTypes. As in loading, every unknown extension means plain text.
enum TFileType { ftRvf = 1, ftRtf, ftText };

TFileType FileTypeOf(const QString& fileName) {
    const QString extension = ExtractFileExt(fileName);
    return SameText(extension, u".rvf") ? ftRvf : SameText(extension, u".rtf") ? ftRtf : ftText;
}

QByteArray Encode(const TRichDocument& document, TFileType type) {
    if (type == ftText)
        return PreambleOf(encUTF8) + EncodeText(document.PlainText(), encUTF8);
    return type == ftRtf ? document.ToRtf() : document.ToRvf().toLatin1();
}

} // namespace

TFileCommands::TFileCommands(const TCommandContext& context) : TCommandGroup(context), FOpenDialog(Window()) {
    FOpenDialog.Filter = Format("Alle Texte|*.rvf;*.rtf;*.txt|%s|Alle Dateien|*.*", FileTypes);
    FActions.AddAll({
        {"acNew", "&Neu", [this] { New(); }, "document-new", "Ctrl+N"},
        {"acOpen", "Ö&ffnen...", [this] { Open(); }, "document-open", "Ctrl+O"},
        {"acSave", "Speichern als Datei", [this] { Save(); }, "document-save", "Ctrl+S"},
        {"acSaveAs", "Speichern unter als Datei...", [this] { SaveAs(); }, "document-save-as"},
        {"acInsertFile", "&Datei...", [this] { InsertFile(); }, "insert-text", nullptr, "Textdatei einfügen"},
        {"acPageSetup", "Seite &einrichten...", [this] { ShowPageSetup(Printer(), Window()); }},
        {"acPreview", "Seiten&ansicht...", [this] { Preview(); }, "document-print-preview"},
        {"acPrint", "&Drucken...", [this] { Print(); }, "document-print", "Ctrl+P"},
        {"acQuickPrint", "Sofort drucken", [this] { QuickPrint(); }, "document-print-direct"},
    });
}

TFileCommands::~TFileCommands() = default;

void TFileCommands::LoadFromIni(const TCustomIniFile& ini, const QString& section) {
    FOpenDialog.InitialDir = ini.ReadString(section, FolderKey);
    FOpenDialog.FilterIndex = ini.ReadInteger(section, FilterKey, 1);
    FOpenDialog.LoadFromIni(ini, "TextEditorFavorites");
}

void TFileCommands::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    ini.WriteString(section, FolderKey, FOpenDialog.InitialDir);
    ini.WriteInteger(section, FilterKey, FOpenDialog.FilterIndex);
    FOpenDialog.SaveToIni(ini, "TextEditorFavorites");
}

QString TFileCommands::DocumentName() const {
    return FFileName.isEmpty() ? NewFileName : ExtractFileName(FFileName);
}

TModalResult TFileCommands::AskToSave() {
    return MessageDlg("Das Dokument wurde verändert.\r\n\r\nÄnderungen speichern?", mtConfirmation,
                      {mrYes, mrNo, mrCancel});
}

bool TFileCommands::MayDiscard() {
    const TModalResult answer = FEditor.Document().isModified() ? AskToSave() : mrNo;
    return answer == mrNo || (answer == mrYes && Save());
}

void TFileCommands::New() {
    if (!MayDiscard())
        return;
    FEditor.SetContent({});
    SetFileName({});
}

void TFileCommands::Open() {
    if (!MayDiscard() || !FOpenDialog.Execute())
        return;
    FEditor.SetContent(Read(FOpenDialog.FileName));
    SetFileName(FOpenDialog.FileName);
}

void TFileCommands::InsertFile() {
    if (FOpenDialog.Execute())
        FEditor.Insert(Read(FOpenDialog.FileName));
}

TRichContent TFileCommands::Read(const QString& fileName) const {
    std::optional<TRichContent> content = ReadRichTextFile(fileName, FEditor.Document().BaseStyle());
    if (!content)
        throw EInOutError(Format("Die Datei \"%s\" kann nicht geladen werden.", fileName));
    return std::move(*content);
}

bool TFileCommands::Save() {
    return FFileName.isEmpty() ? SaveAs() : SaveTo(FFileName);
}

bool TFileCommands::SaveAs() {
    TFavSaveDialog dialog(Window());
    dialog.SetFavorites(FOpenDialog.Favorites());
    dialog.Filter = FileTypes;
    dialog.FilterIndex = FileTypeOf(DocumentName());
    dialog.DefaultExt = "rvf";
    dialog.InitialDir = FOpenDialog.InitialDir;
    dialog.FileName = FFileName.isEmpty() ? NewFileName : FFileName;
    const bool chosen = dialog.Execute();
    FOpenDialog.SetFavorites(dialog.Favorites());
    return chosen && SaveTo(dialog.FileName);
}

bool TFileCommands::SaveTo(const QString& fileName) {
    const TFileType type = FileTypeOf(fileName);
    if (type == ftText && !Confirm("Eine Textdatei enthält keine Formatierungen und Bilder. Trotzdem speichern?"))
        return false;
    try {
        WriteFileBytes(fileName, Encode(FEditor.Document(), type));
    } catch (const EInOutError& error) {
        ShowError(error.Message());
        return false;
    }
    SetFileName(fileName);
    return true;
}

void TFileCommands::SetFileName(const QString& fileName) {
    FFileName = fileName;
    if (!fileName.isEmpty())
        FOpenDialog.InitialDir = ExtractFileDir(fileName);
    FEditor.Document().setModified(false);
    emit OnFileChange();
}

/// Made on first use, since finding the printers may take seconds.
QPrinter& TFileCommands::Printer() {
    if (!FPrinter) {
        FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        FPrinter->setPageMargins(QMarginsF() + PrintMarginMm, QPageLayout::Millimeter);
    }
    FPrinter->setDocName(DocumentName());
    return *FPrinter;
}

void TFileCommands::PrintOn(QPrinter* printer) {
    const TWaitCursor waiting;
    FEditor.Document().Paginated(*printer)->print(printer);
}

void TFileCommands::Print() {
    QPrintDialog dialog(&Printer(), Window());
    dialog.setMinMax(1, FEditor.Document().Paginated(Printer())->pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintOn(&Printer());
    Printer().setPageRanges({}); // The preview and quick printing always take all pages.
}

/// With no printer to go to, the dialog offers a PDF file.
void TFileCommands::QuickPrint() {
    if (Printer().outputFormat() == QPrinter::NativeFormat)
        PrintOn(&Printer());
    else
        Print();
}

void TFileCommands::Preview() {
    QPrintPreviewDialog dialog(&Printer(), Window());
    dialog.setWindowTitle(DocumentName() + " - Seitenansicht");
    dialog.resize(Window()->size());
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &TFileCommands::PrintOn);
    dialog.exec();
}
