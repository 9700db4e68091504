#pragma once

#include "components/choosers/PictureBox.h"
#include "toolkit/graphics/Picture.h"

class TEditorContext;

/// Shows the picture that a field names, or why it cannot. A click opens it in the image viewer.
class TImagePreview : public TPictureBox {
    Q_OBJECT

public:
    explicit TImagePreview(TEditorContext& context);

    /// The name is relative to the project folder; an empty one clears the preview.
    void ShowImagePreview(const QString& fileName, const QString& caption);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// Returns the text to show in the picture's place.
    QString Load(const QString& fileName);

    TEditorContext& FContext;
    TPicture FPicture;
};
