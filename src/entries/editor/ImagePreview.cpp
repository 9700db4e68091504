#include "entries/editor/ImagePreview.h"

#include "foundation/files/PathText.h"
#include "platform/Paths.h"
#include "project/EditorContext.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"

#include <QMouseEvent>

TImagePreview::TImagePreview(TEditorContext& context) : FContext(context) {
    setObjectName("pImg");
    setFocusPolicy(Qt::NoFocus);
    ShowImagePreview({}, {});
}

void TImagePreview::ShowImagePreview(const QString& fileName, const QString& caption) {
    const QString text = Load(fileName);
    setWindowTitle(caption.isEmpty() ? "Bildvorschau" : caption);
    SetImage(FPicture.Image());
    SetCaption(text);
    setStatusTip(text.simplified());
    viewport()->setCursor(FPicture.IsEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

QString TImagePreview::Load(const QString& fileName) {
    FPicture = {};
    if (fileName.isEmpty())
        return "(leer)";
    const QString path = ToNativePath(CombinePath(FContext.Project.Folder.ProjectRoot(), fileName));
    if (!FileExists(path))
        return Format("Nicht gefunden:\n\"%s\"", path);
    try {
        FPicture = TPicture::FromFile(path);
        return {};
    } catch (const Exception& error) {
        return Format("%s:\n\"%s\"", error.Message(), path);
    }
}

void TImagePreview::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || FPicture.IsEmpty())
        return;
    FContext.ViewImgDlg.Picture = FPicture;
    FContext.ViewImgDlg.Execute();
}
