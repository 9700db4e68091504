#include "player/pages/EntryDisplay.h"

#include "foundation/graphics/Pictures.h"
#include "menu/controls/JixTree.h"
#include "menu/media/JixMediaPlayer.h"
#include "menu/model/ContentTreeView.h"
#include "menu/objects/JixButton.h"
#include "menu/objects/JixComboBox.h"
#include "menu/objects/JixImage.h"
#include "menu/objects/JixLabel.h"
#include "menu/objects/JixMemo.h"
#include "menu/objects/JixPanel.h"
#include "platform/Paths.h"
#include "player/ActionParams.h"
#include "player/OpenMenu.h"
#include "player/pages/FieldValues.h"
#include "player/pages/LongToolTips.h"
#include "player/pages/MemoTexts.h"
#include "player/pages/NodeScript.h"
#include "player/web/JixWebBrowser.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/WaitCursor.h"

#include <QAction>
#include <QTimer>

namespace {

void ShowCursor(TJixObject& object, bool usable) {
    const TJixInfo& info = object.JixInfo();
    object.Control().SetCursor(usable && info.JixCommand != coNone ? info.JixCursor : crDefault);
}

void Enable(TJixObject& object, bool usable) {
    object.Control().SetEnabled(usable);
    ShowCursor(object, usable);
}

/// Empty after a failure, which is reported with `pattern`.
TPicture LoadPicture(const QString& fileName, const TControl& object, const QString& pattern) {
    try {
        return TPicture::FromFile(fileName);
    } catch (const Exception& error) {
        ShowError(Format(pattern, StripObjectNamePrefix(object.Name()), ToNativePath(fileName)) + CRLF +
                  error.Message());
        return {};
    }
}

} // namespace

QString HintLineBreaks(QString hint) {
    return hint.replace("<br>", CRLF, Qt::CaseInsensitive).replace("\\n", CRLF, Qt::CaseInsensitive);
}

void TEntryDisplay::ShowFocusedEntry() {
    TJixTree& tree = *FMenu.Tree;
    TContentNode* entry = FMenu.FocusedNode();
    if (!entry)
        return;
    if (entry->IsCategory() && !tree.SelCats())
        return SkipCategories(entry);

    const TWaitCursor hourglass;
    FToolTips.ShowChosen(tree.JixInfo(), entry);
    ShowHint(tree, *entry);
    for (TControl* control : std::as_const(FObjects)) {
        if (control)
            ShowObject(*JixObjectOf(control), *entry);
    }
    for (const TMenuItem& item : std::as_const(FMenuItems))
        ShowMenuItem(item, *entry);
    tree.SetNodeActionEnabled(tree.JixInfo().JixCommand != coNone && IsUsable(tree.JixInfo(), *entry));
    RunNodeScript(FMenu, entry->Data.Script);

    for (TJixMediaPlayer* player : std::as_const(FMenu.VideoPlayers)) {
        if (player->FileField.isEmpty())
            player->Stop();
        else
            player->Close();
    }
}

void TEntryDisplay::SkipCategories(TContentNode* node) {
    while (node && node->IsCategory())
        node = node->Next();
    TContentTreeView* view = &FMenu.Tree->View();
    view->FocusNode(node);
    // A click goes on to select the category after it has moved the focus there.
    QTimer::singleShot(0, view, [view] { view->FocusNode(view->FocusedNode()); });
}

void TEntryDisplay::ShowObject(TJixObject& object, TContentNode& entry) {
    ShowHint(object, entry);
    switch (object.Kind()) {
    case jkLabel: {
        auto& label = static_cast<TJixLabel&>(object);
        label.SetCaption(FFields.GetFieldValue(label.JixCaptionField(), &entry).value_or(label.Caption()));
        return Enable(label, IsUsable(label.JixInfo(), entry));
    }
    case jkPanel: {
        auto& panel = static_cast<TJixPanel&>(object);
        panel.SetCaption(FFields.GetFieldValue(panel.JixCaptionField(), &entry).value_or(panel.Caption()));
        return ShowCursor(panel, IsUsable(panel.JixInfo(), entry));
    }
    case jkComboBox: {
        auto& box = static_cast<TJixComboBox&>(object);
        if (const auto text = FFields.GetFieldValue(box.JixTextField(), &entry))
            box.SetText(*text);
        return;
    }
    case jkButton:
        return ShowButton(static_cast<TJixButton&>(object), entry);
    case jkImage:
        return ShowImage(static_cast<TJixImage&>(object), entry);
    case jkMemo:
        return ShowMemo(static_cast<TJixMemo&>(object), entry);
    case jkWebBrowser:
        return ShowWebPage(static_cast<TJixWebBrowser&>(object), entry);
    case jkScrollBox:
    case jkTree:
    case jkPageControl:
        return;
    }
}

void TEntryDisplay::ShowHint(TJixObject& object, TContentNode& entry) {
    const TJixInfo* info = GetJixInfoOf(&object.Control());
    if (const auto hint = info ? FFields.GetFieldValue(info->JixToolTipShortField, &entry) : std::nullopt)
        object.Control().SetHint(HintLineBreaks(*hint));
}

void TEntryDisplay::ShowButton(TJixButton& button, TContentNode& entry) {
    ApplyButtonFields(button, entry);
    const bool lacksSound = button.JixInfo().JixCommand == coMusic && !FMenu.HasSound;
    Enable(button, IsUsable(button.JixInfo(), entry) && !lacksSound);
}

void TEntryDisplay::ApplyButtonFields(TJixButton& button, TContentNode& entry) {
    if (const auto caption = FFields.GetFieldValue(button.JixCaption1Field(), &entry))
        button.SetCaption(*caption);
    if (const auto caption = FFields.GetFieldValue(button.JixCaption2Field(), &entry))
        button.SetCaption2(*caption);
    if (const auto glyph = FFields.GetFieldValue(button.JixGlyphField(), &entry)) {
        const QString file = FMenu.MenuDir + *glyph;
        button.SetGlyph(FileExists(file) ? LoadPicture(file, button, "Schalter-Objekt %s, Datei \"%s\"") : TPicture());
    }
}

void TEntryDisplay::ShowImage(TJixImage& image, TContentNode& entry) {
    if (const auto value = FFields.GetFieldValue(image.JixImageField(), &entry))
        LoadImage(image, *value);
    const bool showsItself = image.JixInfo().JixCommand == coViewImg && !image.IsEmpty();
    Enable(image, showsItself || IsUsable(image.JixInfo(), entry));
}

void TEntryDisplay::LoadImage(TJixImage& image, const QString& value) {
    const QString file = FMenu.MenuDir + value;
    if (value.isEmpty()) {
        image.Clear();
    } else if (FFields.IsTreeIconField(image.JixImageField())) {
        // The field counts the icons from 1.
        const int index = std::max(StrToIntDef(value, 0), 0) - 1;
        image.SetPictureOriginal(TPicture(GetImageListBitmap(FMenu.Project.TreeIcons, index, clFuchsia)));
    } else if (FileExists(file)) {
        image.SetPictureOriginal(LoadPicture(file, image, "Bild-Objekt %s, Datei \"%s\""));
    } else {
        image.Clear();
        ShowError(Format("Bilddatei \"%s\" wurde nicht gefunden!", ToNativePath(file)));
    }
}

void TEntryDisplay::ShowMemo(TJixMemo& memo, TContentNode& entry) {
    SetMemoText(memo, FMenu.RawFieldValue(memo.JixTextField(), &entry).value_or(QString()));
    const QString file = FFields.GetFieldValue(memo.JixTextFileField(), &entry).value_or(memo.JixTextFile());
    LoadMemoTextFile(memo, FMenu.MenuDir, file);
}

void TEntryDisplay::ShowWebPage(TJixWebBrowser& browser, TContentNode& entry) {
    const QString url = FFields.GetFieldValue(browser.URLField, &entry).value_or(QString());
    browser.NavigateTo(ResolveURL(FMenu, url.isEmpty() ? browser.URL : url));
}

void TEntryDisplay::ShowMenuItem(const TMenuItem& item, TContentNode& entry) {
    const bool usable = IsUsable(item.Entry->JixInfo, entry);
    QString caption = FFields.GetFieldValue(item.Entry->CaptionField, &entry).value_or(QString());
    if (caption.isEmpty())
        caption = item.Entry->Caption;

    if (item.MainMenuItem) {
        item.MainMenuItem->setEnabled(usable);
        item.MainMenuItem->setText(caption);
    } else {
        item.Entry->Enabled = usable;
        item.Entry->DisplayCaption = caption;
    }
}

bool TEntryDisplay::IsUsable(const TJixInfo& info, const TContentNode& entry) const {
    return IsActionEnabled(FMenu, info.JixCommand, ResolveActionParams(FMenu, &entry, info));
}
