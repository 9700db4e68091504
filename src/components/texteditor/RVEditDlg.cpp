#include "components/texteditor/RVEditDlg.h"

#include "components/texteditor/TextEditorForm.h"

#include <QApplication>

TModalResult TRVEditDlg::Execute(QString* document, QString* result, QChar key, TColor backColor,
                                 const QString& caption) {
    TTextEditorForm form(*this, FOwner ? FOwner : QApplication::activeWindow());
    form.ReadSettings();
    form.setWindowTitle(caption.isEmpty() ? QString("Texteditor") : "Texteditor - " + caption);
    form.Editor().SetColor(backColor);
    const bool readable = form.HandIn(document ? *document : QString());
    if (key.isPrint())
        form.Editor().insertPlainText(key);

    const auto answer = TModalResult(form.exec());
    form.WriteSettings();
    if (answer != mrOk)
        return answer;

    const QString edited = form.Editor().Document().ToRvf();
    QString* target = result ? result : document;
    // A text that could not be shown stays until the author writes another.
    if (target && (!edited.isEmpty() || (!result && readable)))
        *target = edited;
    return mrOk;
}
