#pragma once

#include "components/colors/Palettes.h"

#include <QStackedWidget>

class TColorPal;
class TPickImage;
class TZorColorPicker;

/// The nine pages of palettes and pictures in the colour dialog. A page's window title is its caption.
class TColorPages : public QStackedWidget {
    Q_OBJECT
public:
    static constexpr int UserPalPage = 6;
    static constexpr int UserImagePage = 7;

    explicit TColorPages(QWidget* parent = nullptr);

    /// Marks the colour on the pages that follow the current one. `source` is that of OnPick, or null.
    void ShowColor(TColor color, const QObject* source);
    void SetUserImage(const QImage& image);
    TColorPal& UserPal() const { return *FUserPal; }

signals:
    void OnPick(TColor color, const QObject* source);

private:
    void AddPage(const QString& name, const QString& caption, const QList<QWidget*>& content);
    TColorPal* CreatePalette(TQivPalette palette, const QString& name, int columns, int cellHeight = 0);
    TPickImage* CreateImage(const QString& name);
    QWidget* CreateSpectrum();
    QWidget* CreateUserImage();
    QWidget* CreateHarmonic();

    TColor FColor = clNone;
    QList<TColorPal*> FFollowingPalettes;
    TColorPal* FUserPal = nullptr;
    TPickImage* FUserImage = nullptr;
    TZorColorPicker* FHarmonic = nullptr;
};
