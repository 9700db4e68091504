#include "foundation/files/EntryChecks.h"
#include "foundation/widgets/KeyFilters.h"
#include "menu/controls/EditExtStr.h"
#include "publishing/DialogParts.h"
#include "publishing/options/OptionInputs.h"
#include "publishing/options/OptionPages.h"
#include "publishing/options/OptionRecords.h"
#include "toolkit/text/Format.h"

namespace {

using O = TProjectOptions;
using TFault = std::optional<TRecordFault>;

constexpr int FourCCLength = 4;
constexpr char InstallerFilter[] = "Programme (*.exe;*.com;*.bat)|*.exe;*.com;*.bat";
constexpr char FillField[] = "Bitte füllen Sie das Feld \"%s\" aus.";
constexpr char FillProgram[] = "Bitte füllen Sie die Feld \"%s\" aus.";

/// `reason` gets the field's caption.
TRecordFault RefusalOf(TEditExtStr* field, const QString& reason) {
    return Refusal(field, Format(reason, field->Caption()));
}

TFault CheckInstallerPath(const TOptionInputs& in, TEditExtStr* installer) {
    const TCheckResult path = CheckFilePathText(in.FullPath(installer->Value()), installer->Caption());
    return path ? TFault() : TRecordFault{installer, path.ErrorMsg};
}

TFault CheckMenuEntry(TEditExtStr* caption, TEditExtStr* program) {
    int bad = 0;
    if (caption->Value().isEmpty())
        return RefusalOf(caption, FillField);
    if (!IsValidFileNameChars(caption->Value(), &bad))
        return TRecordFault{caption,
                            Format("Unter \"%s\" ist in \"%s\" an Position %d das ungültige Zeichen \"%s\" angegeben.",
                                   caption->Caption(), caption->Value(), bad, caption->Value().at(bad - 1))};
    if (program->Value().isEmpty())
        return RefusalOf(program, FillProgram);
    if (!IsValidFileNameChars(program->Value().replace(u'\\', u'_').replace(u':', u'_'), &bad))
        return Refusal(program, Format("Das Feld \"%s\" enthält an der Position %d das unültige Zeichen \"%s\".",
                                       program->Caption(), bad, program->Value().at(bad - 1)));
    return std::nullopt;
}

TFault CheckViewer(const TOptionInputs& in, TEditExtStr* extensions, TEditExtStr* description, TEditExtStr* installer) {
    if (!extensions->Value().startsWith(u'.'))
        return RefusalOf(extensions, "Die Dateiendung im Feld \"%s\" muss mit einem Punkt beginnen.");
    if (extensions->Value().size() < 2)
        return RefusalOf(extensions, "Das Feld \"%s\" muss mindestens zwei Zeichen lang sein.");
    for (TEditExtStr* field : {description, installer}) {
        if (field->Value().isEmpty())
            return RefusalOf(field, FillField);
    }
    return CheckInstallerPath(in, installer);
}

TFault CheckCodec(const TOptionInputs& in, TEditExtStr* fourCC, TEditExtStr* installer) {
    if (fourCC->Value().size() != FourCCLength)
        return RefusalOf(fourCC, "Die Angabe Feld \"%s\" muss genau 4 Zeichen lang sein.");
    if (installer->Value().isEmpty())
        return RefusalOf(installer, FillProgram);
    return CheckInstallerPath(in, installer);
}

QWidget* Records(TOptionInputs& in, TOptionRows O::*member, TRecordKind kind) {
    auto* records = new TOptionRecords(std::move(kind), in.Stored.*member);
    in.Bind([=](O& options) { options.*member = records->Rows(); });
    return records;
}

} // namespace

QLayout* ContextMenuPage(TOptionInputs& in) {
    TEditExtStr* caption = TextField("eAutoRunMenCaption", "Menübeschriftung");
    InstallKeyFilter(caption->eValue(), [](QChar key) { return FilterFileNameKey(key); });
    TEditExtStr* program =
        in.FileField("eAutoRunMenCmd", "Programm", "Programme (*.exe;*.bat;*.com)|*.exe;*.bat;*.com");
    return Column({
        Note("Diese Einträge erscheinen unter Windows im Kontextmenü des CD-Laufwerks."),
        Records(in, &O::lvAutorunCmd,
                {
                    .ListName = "lvAutorunCmd",
                    .Fields = {caption, program},
                    .Check = [=] { return CheckMenuEntry(caption, program); },
                    .SaveQuestion = "Möchten Sie den geänderten Menüeintrag \"%s\" speichern?",
                    .DeleteQuestion = "Menüeintrag \"%s\" löschen?",
                    .DeleteCaption = "Löschen...",
                    .Sortable = true,
                }),
        Named("lAutoRunCmdActive",
              Note(Format("Diese Einstellung wird nur benutzt, wenn das Kontrollkästchen \"%s\" auf der Seite "
                          "\"Autostart\" nicht markiert ist.",
                          AutoRunFromMainCaption))),
    });
}

QLayout* ViewersPage(TOptionInputs& in) {
    TEditExtStr* extensions = TextField("eViewerExtension", "Dateiendungen");
    TEditExtStr* description = TextField("eViewerDescription", "Beschreibung");
    TEditExtStr* installer = in.FileField("eViewerInstaller", "Programm", InstallerFilter);
    return Column({
        Note("Kann der Anwender eine Datei nicht öffnen, bietet der Reader an, das passende Programm zu installieren."),
        Records(in, &O::lvViewer,
                {
                    .ListName = "lvViewer",
                    .Fields = {extensions, description, installer},
                    .Check = [=, &in] { return CheckViewer(in, extensions, description, installer); },
                    .SaveQuestion = "Möchten Sie den geänderten Eintrag zur Dateiendung \"%s\" speichern?",
                    .DeleteQuestion = "Eintrag zur Dateiendung \"%s\" löschen?",
                }),
    });
}

QLayout* CodecsPage(TOptionInputs& in) {
    TEditExtStr* fourCC = TextField("eCodecFourCC", "Codec-Kürzel");
    fourCC->SetMaxLength(FourCCLength);
    TEditExtStr* installer = in.FileField("eCodecInstaller", "Installations-Programm", InstallerFilter);
    return Column({
        Note("Fehlt dem Anwender der Codec eines Videos, bietet der Reader an, ihn zu installieren."),
        Records(in, &O::lvCodec,
                {
                    .ListName = "lvCodec",
                    .Fields = {fourCC, installer},
                    .Check = [=, &in] { return CheckCodec(in, fourCC, installer); },
                    .SaveQuestion = "Möchten Sie den geänderten Codec-Eintrag \"%s\" speichern?",
                    .DeleteQuestion = "Codec-Eintrag \"%s\" löschen?",
                }),
        in.Check("cbUseDirectXVideoPlayer", &O::cbUseDirectXVideoPlayer, "DirectX zum Abspielen von Videos nutzen"),
    });
}
