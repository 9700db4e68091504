#include "designer/surface/ObjectCreator.h"

#include "designer/surface/ObjectKinds.h"
#include "designer/surface/ObjectPresets.h"
#include "designer/surface/StretchHandle.h"
#include "menu/objects/JixImage.h"
#include "menu/objects/JixMemo.h"
#include "menu/objects/JixPageControl.h"
#include "menu/objects/JixPanel.h"
#include "project/EditorContext.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopedValueRollback>

namespace {

void ShowPicture(TControl& object, const TPicture& picture) {
    auto& image = static_cast<TJixImage&>(object);
    image.SetPictureOriginal(picture);
    image.Fit();
}

TPicture ClipboardPicture() {
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull())
        throw EInvalidGraphic("Die Zwischenablage enthält kein lesbares Bild.");
    return TPicture(image);
}

/// The first command of each kind inserts the plain object and says so; its variants speak through their captions.
QString HintOf(const TObjectPreset& preset) {
    const std::vector<TObjectPreset>& presets = ObjectPresets();
    const auto first = std::ranges::find(presets, preset.Kind, &TObjectPreset::Kind);
    return &*first == &preset ? Format("%0:s|Fügt ein neues %0:s-Objekt ein", preset.Caption) : QString();
}

} // namespace

TControl* FindTreeObject(const TDesign& design) {
    const QList<TControl*> objects = design.Objects();
    const auto tree = std::ranges::find(objects, std::optional(jkTree), KindOf);
    return tree == objects.end() ? nullptr : *tree;
}

TObjectCreator::TObjectCreator(TEditorContext& context, TStretchHandle& handles, QObject* parent)
    : QObject(parent), FContext(context), FHandles(handles) {
    TActionList& actions = context.Actions;
    for (const TObjectPreset& preset : ObjectPresets())
        FActions += actions.Add({preset.ActionName, preset.Caption, [this, &preset] { InsertPreset(preset); },
                                 preset.Icon ? preset.Icon : KindInfo(preset.Kind).Icon, nullptr, HintOf(preset)});
    FActions += actions.Add({"acInsertFileText", "Textdateien einfügen...", [this] { InsertTextFiles(); },
                             KindInfo(jkMemo).Icon, nullptr,
                             "Fügt Text-Objekte ein und füllt diese mit den ausgewählten Textdateien"});
    FActions += actions.Add({"acInsertFileImage", "Bilddateien einfügen...", [this] { InsertImageFiles(); },
                             KindInfo(jkImage).Icon, nullptr,
                             "Fügt Bild-Objekte ein und füllt diese mit den ausgewählten Bilddateien"});
}

void TObjectCreator::SetEnabled(bool enabled) const {
    for (QAction* action : FActions)
        action->setEnabled(enabled);
}

TWinControl& TObjectCreator::GetInsertParent() const {
    if (FHandles.ChildCount() != 1)
        return *FHandles.ChildsParent();
    TControl* selected = FHandles.SelectedCtrl();
    if (TWinControl* container = ContainerIn(selected))
        return *container;
    if (KindOf(selected) != jkPageControl)
        return *selected->Parent();
    ShowError("Es konnte kein Elternobjekt ermittelt werden! Bitte kontaktieren Sie den Hersteller dieser Software.");
    return *FHandles.ChildsParent();
}

void TObjectCreator::InsertObject(TJixKind kind, const std::function<void(TControl&)>& fill) {
    std::unique_ptr<TControl> object = NewObject(kind, *FContext.Project.Design.pEdWindow(), GetInsertParent());
    if (fill)
        fill(*object);
    object->SetBounds(FHandles.Grid().width(), FHandles.Grid().height(), object->Width(), object->Height());
    emit OnObjectCreated(*object);
    FHandles.AttachInserted(object.release());
}

void TObjectCreator::InsertPreset(const TObjectPreset& preset) {
    if (preset.Kind == jkTree)
        WarnOfSecondTree();
    InsertObject(preset.Kind, preset.Apply);
}

void TObjectCreator::WarnOfSecondTree() const {
    if (const TControl* tree = FindTreeObject(FContext.Project.Design))
        ShowWarning(Format("Es existiert bereits ein Baum mit dem Namen \"%s\". Es darf nur ein Baum existieren. Sie "
                           "erzeugen gerade ein weiteres. Im Vantrelo Lumid Reader wird nur eins dieser Objekte mit "
                           "Daten gefüllt.",
                           StripObjectNamePrefix(tree->Name())));
}

void TObjectCreator::InsertOrReport(TJixKind kind, const std::function<void(TControl&)>& fill, const QString& failure) {
    try {
        InsertObject(kind, fill);
    } catch (const Exception& error) {
        ShowError(failure + CRLF + error.Message());
    }
}

/// The content goes into the design, so the files need not be in the project folder.
QStringList TObjectCreator::ChooseFiles(TQivOpenDlg& dialog) {
    const QScopedValueRollback noCopies(FContext.AllowCopyFileToProjectRoot, false);
    dialog.MultiSelect = true;
    return dialog.Execute() ? dialog.SelectedFiles : QStringList();
}

void TObjectCreator::InsertTextFiles() {
    TQivOpenDlg dialog = FContext.OpenDlg;
    dialog.SetUserFilter("Textdateien (*.txt;*.rtf;*.rvf)|*.txt;*.rtf;*.rvf");
    for (const QString& file : ChooseFiles(dialog)) {
        const auto load = [&file](TControl& object) { static_cast<TJixMemo&>(object).LoadFile(file); };
        InsertOrReport(jkMemo, load, Format("Die Textdatei \"%s\" konnte nicht geladen werden.", file));
    }
}

void TObjectCreator::InsertImageFiles() {
    TQivOpenDlg dialog = FContext.OpenPicDlg;
    for (const QString& file : ChooseFiles(dialog)) {
        const auto load = [&file](TControl& object) { ShowPicture(object, TPicture::FromFile(file)); };
        InsertOrReport(jkImage, load, Format("Die Bilddatei \"%s\" konnte nicht geladen werden.", file));
    }
}

void TObjectCreator::PasteBitmap() {
    const auto paste = [](TControl& object) { ShowPicture(object, ClipboardPicture()); };
    InsertOrReport(jkImage, paste, "Es konnte kein Bild aus der Zwischenablage eingefügt werden.");
}
