#include "player/pages/LongToolTips.h"

#include "menu/model/RvfString.h"
#include "menu/objects/JixMemo.h"
#include "player/OpenMenu.h"
#include "player/pages/MemoTexts.h"
#include "toolkit/text/Format.h"

void TLongToolTips::Start() {
    if (const QString& name = FMenu.Design.ptWndToolTipCtrl; !name.isEmpty() && name != NoToolTipCtrl)
        FToolTipCtrl = FMenu.FindObject<TJixMemo>(name);
    FUseMoveToolTip = FMenu.Options.rbShowToolTip == 1;
    FUseStdToolTip = FMenu.Options.rbShowStdToolTip;
    if (!FUseMoveToolTip || FUseStdToolTip == sttNone)
        return;
    FOldToolTip = FStdToolTip = FMenu.Options.mToolTipStd;
    if (FToolTipCtrl)
        SetMemoText(*FToolTipCtrl, FStdToolTip);
}

void TLongToolTips::Watch(const TJixObject& object) {
    if (object.JixInfo().JixToolTipLong.isEmpty() && object.JixInfo().JixToolTipField.isEmpty())
        return;
    connect(&object.Control(), &TControl::OnMouseEnter, this, [this, &object] { MouseEntered(object); });
    connect(&object.Control(), &TControl::OnMouseLeave, this, [this, &object] { MouseLeft(object); });
}

void TLongToolTips::ShowChosen(const TJixInfo& info, const TContentNode* entry) {
    if (!FToolTipCtrl)
        return;
    ShowLongToolTip(info, entry);
    if (FUseMoveToolTip && FUseStdToolTip == sttLast && !FToolTipCtrl->TextRVF().isEmpty())
        FOldToolTip = ToRVFString(FToolTipCtrl->TextRVF());
}

void TLongToolTips::ShowLongToolTip(const TJixInfo& info, const TContentNode* entry) {
    if (const QString tip = ToolTipOf(info, entry); !tip.isEmpty())
        SetMemoText(*FToolTipCtrl, tip);
    else if (FUseMoveToolTip && FUseStdToolTip != sttNone)
        SetMemoText(*FToolTipCtrl, FStdToolTip);
}

QString TLongToolTips::ToolTipOf(const TJixInfo& info, const TContentNode* entry) const {
    if (const QString& field = info.JixToolTipField; !field.isEmpty() && entry)
        return FMenu.RawFieldValue(field, entry)
            .value_or(Format("FEHLER: ToolTip-Feld \"%s\" existiert nicht!", field));
    return info.JixToolTipLong.isEmpty() ? QString() : ToRVFString(info.JixToolTipLong);
}

void TLongToolTips::MouseEntered(const TJixObject& object) {
    if (!FUseMoveToolTip || !FToolTipCtrl)
        return;
    FLastToolTipFrom = &object;
    ShowLongToolTip(object.JixInfo(), FMenu.EntryOf(&object.Control()));
}

void TLongToolTips::MouseLeft(const TJixObject& object) {
    if (!FToolTipCtrl || &object != FLastToolTipFrom)
        return;
    if (FUseStdToolTip == sttStandard)
        SetMemoText(*FToolTipCtrl, FStdToolTip);
    else if (FUseStdToolTip == sttLast)
        SetMemoText(*FToolTipCtrl, FOldToolTip);
}
