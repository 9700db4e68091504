#include "project/Conversions.h"

#include "menu/model/RvfString.h"
#include "toolkit/richtext/RichDocument.h"

#include <QStringList>

QString ConvertToLogic(const QString& text) {
    static const QStringList yes = {"ja", "true", "yes", "1", "wahr", "ok"};
    return yes.contains(text, Qt::CaseInsensitive) ? "Ja" : "Nein";
}

QString ConvertPlainToRVF(const QString& plainText) {
    if (plainText.isEmpty())
        return {};
    TRichDocument document;
    document.AppendPlainText(plainText);
    return document.ToRvf();
}

QString PlainToRVFString(const QString& plainText) {
    return ToRVFString(ConvertPlainToRVF(plainText), clWindow);
}
