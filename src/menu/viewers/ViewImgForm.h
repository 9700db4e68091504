#pragma once

#include "toolkit/graphics/Picture.h"

#include <QDialog>

class QScrollArea;
class QToolButton;
class TQivImageMain;

/// The image viewer's window: one picture, fitted or at full size. A click or Escape closes it.
class TViewImgForm : public QDialog {
    Q_OBJECT
public:
    struct THints {
        QString FullSize;
        QString Fit;
        QString Exit;
    };

    /// The title is `caption` with the zoom. The picture must not be empty.
    TViewImgForm(const TPicture& picture, const QString& caption, QWidget* parent = nullptr);

    void SetBackColor(TColor color);
    void SetToobarColor(TColor color);
    void SetHints(const THints& hints);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QWidget* CreateToolbar();
    void SetFit(bool fit);
    void PlacePicture();

    const QString FCaption;
    bool FFit = true;
    QScrollArea* FBox;
    /// Fills the box, and outgrows it with a picture at full size.
    QWidget* FBack;
    TQivImageMain* FImage;
    QToolButton* FFullSizeButton = nullptr;
    QToolButton* FFitButton = nullptr;
    QToolButton* FExitButton = nullptr;
};
