#include "menu/model/RichTextCommands.h"

#include "menu/model/RichTextLinks.h"
#include "toolkit/BuildSettings.h"
#include "toolkit/io/Files.h"
#include "toolkit/richtext/RichView.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

namespace {

TRichView* RichViewOf(QWidget* control) {
    return qobject_cast<TRichView*>(control && control->focusProxy() ? control->focusProxy() : control);
}

} // namespace

bool RichViewPopupHasSelection(const QMenu& popup) {
    const TRichView* view = TRichView::OpenerOf(popup);
    return view && view->HasSelection();
}

void RichViewSelectAll(QWidget* control) {
    if (TRichView* view = RichViewOf(control))
        view->selectAll();
}

void RichViewCopy(QWidget* control) {
    if (TRichView* view = RichViewOf(control))
        view->Copy();
}

bool CheckThesaurusFile(const QString& fileName, const QString& downloadUrl) {
    if (FileExists(fileName))
        return true;
    const QString missing = Format("Die Thesaurus-Datei \"%s\" existiert nicht.", fileName);
    if (downloadUrl.isEmpty())
        ShowError(missing);
    else if (Confirm(missing + " Möchten Sie jetzt einen Thesaurus aus dem Internet herunterladen?", mtError))
        OpenJumpTarget(downloadUrl);
    return false;
}

bool CheckThesaurusFile(const QString& fileName) {
    return CheckThesaurusFile(fileName, BuildSettings::ThesaurusUrl);
}
