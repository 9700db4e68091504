#include "player/Translator.h"

#include "foundation/settings/CustomIniFile.h"
#include "foundation/widgets/HelpSystem.h"
#include "toolkit/text/Text.h"

#include <span>

namespace {

/// The key of a button's caption, or of the title of one type of box.
template <typename T>
struct TKeyOf {
    T Item;
    const char* Key;
};

constexpr TKeyOf<TModalResult> ButtonKeys[] = {
    {mrYes, "btnYes"},           {mrNo, "btnNo"},       {mrOk, "btnOK"},
    {mrCancel, "btnCancel"},     {mrAbort, "btnAbort"}, {mrRetry, "btnRetry"},
    {mrIgnore, "btnIgnore"},     {mrAll, "btnAll"},     {mrNoToAll, "btnNoToAll"},
    {mrYesToAll, "btnYesToAll"}, {mrNone, "btnHelp"},
};

constexpr TKeyOf<TMsgDlgType> TitleKeys[] = {
    {mtWarning, "mtWarning"},
    {mtError, "mtError"},
    {mtInformation, "mtInformation"},
    {mtConfirmation, "mtConfirmation"},
};

template <typename T>
QString TextFor(T item, std::span<const TKeyOf<T>> keys, const TTranslator& tl) {
    const auto found = std::ranges::find(keys, item, &TKeyOf<T>::Item);
    return found == keys.end() ? QString() : tl.Value(found->Key);
}

void SetStandardTexts(const TTranslator& tl) {
    for (const auto& button : ButtonKeys) {
        if (button.Item != mrNone)
            SetButtonCaption(button.Item, tl.Value(button.Key));
    }
    for (const auto& title : TitleKeys)
        SetMessageTitle(title.Item, tl.Value(title.Key));
}

} // namespace

void TTranslator::LoadValue(const QString& section, const QString& key, const QString& fallback) {
    SetValue(key, Ini->ReadString(section, key, fallback));
}

void TTranslator::LoadValue(const QString& key, const QString& fallback) {
    LoadValue("Main", key, fallback);
}

void TTranslator::LoadValue(const QString& key, int addToKey, const QString& fallback) {
    LoadValue(key + QString::number(addToKey), fallback);
}

void TTranslator::LoadButtonValues() {
    for (const auto& button : ButtonKeys)
        LoadValue("All", button.Key, QString());
    for (const auto& title : TitleKeys)
        LoadValue("All", title.Key, QString());
}

QString TTranslator::GetKeys() const {
    QString lines;
    for (const QString& key : Keys())
        lines += key + u'=' + CRLF;
    return lines;
}

TTranslatedBoxes::TTranslatedBoxes(const TTranslator& tl) {
    SetStandardTexts(tl);
}

TTranslatedBoxes::~TTranslatedBoxes() {
    SetStandardTexts({});
}

TModalResult TranslatedMessageDlg(const QString& text, TMsgDlgType type, const QList<TModalResult>& buttons,
                                  const TTranslator& tl, int helpCtx) {
    return TranslatedMessageDlgPos(text, type, buttons, tl, {}, {-1, -1}, helpCtx);
}

TModalResult TranslatedMessageDlgPos(const QString& text, TMsgDlgType type, const QList<TModalResult>& buttons,
                                     const TTranslator& tl, const QString& helpFile, QPoint position, int helpCtx) {
    TMessage message{.Text = text,
                     .Type = type,
                     .Buttons = buttons,
                     .Title = TextFor<TMsgDlgType>(type, TitleKeys, tl),
                     .Position = position,
                     .ShowHelp = HelpPageOpener(helpCtx, helpFile)};
    for (const TModalResult button : buttons)
        message.Captions.append(TextFor<TModalResult>(button, ButtonKeys, tl));
    return MessageDlg(message);
}
