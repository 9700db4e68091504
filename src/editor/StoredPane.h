#pragma once

#include <QObject>

class QSplitter;
class TCustomIniFile;

/// Keeps the size that the author gives one pane of a splitter under a key of the settings. The pane keeps that size
/// when the window changes, and gets it back when it is shown again.
class TStoredPane : public QObject {
    Q_OBJECT

public:
    /// Appends `pane` to the splitter, which becomes the owner of this object.
    TStoredPane(QSplitter& splitter, QWidget* pane, const char* key, int defaultSize);

    /// A run that never shows the pane leaves its stored size alone, for a pane that is made only when first needed.
    void StoreOnlyOnceShown() { FStoreUnshown = false; }

    /// For every stored pane in the window.
    static void LoadAll(const QWidget& window, const TCustomIniFile& ini);
    static void SaveAll(const QWidget& window, TCustomIniFile& ini);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    QSplitter& FSplitter;
    int FIndex;
    const char* FKey;
    int FSize;
    bool FStoreUnshown = true;
    bool FShown = false;
};

/// Appends the pane that takes the room which the stored ones leave.
void AddStretchingPane(QSplitter& splitter, QWidget* pane);
