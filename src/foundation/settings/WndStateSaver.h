#pragma once

#include "foundation/settings/QivIni.h"

#include <QObject>
#include <QWidget>

class TGormPathList;

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

/// Restores a window's size, place and state when it is first shown, and stores them when the window ends. The
/// keys begin with the window's class name, so that class needs Q_OBJECT. A window of fixed size keeps that size,
/// and one that cannot be maximised or minimised keeps its state.
class TWndStateSaver : public QObject {
    Q_OBJECT
public:
    explicit TWndStateSaver(QWidget* form);
    ~TWndStateSaver() override;

    void SetIniNameAndFormat(const TGormPathList& paths);

    // These throw EInvalidOperation when the settings file or the window has no name.
    void LoadWndState(const QString& iniName, TQivIniFormat iniFormat);
    void LoadWndState(const TGormPathList& paths);
    void SaveWndState() const;
    void LoadFromIni(const TCustomIniFile& ini);
    void SaveToIni(TCustomIniFile& ini) const;

    /// Applies the state that was loaded, once. Only needed without AutoLoadStateProp.
    void SetWindowStateProperty();

    QString IniName;
    TQivIniFormat IniFormat = sifUnicode;
    bool Enabled = true;

    /// Both do nothing while IniName is empty.
    bool AutoLoad = true;
    bool AutoSave = true;
    bool AutoLoadStateProp = true;

    /// Begins the keys with the window's object name instead.
    bool SaveInstance = false;
    /// Without it the window is centred.
    bool SavePosition = false;
    bool SaveSize = true;
    bool SaveState = true;
    bool StoreMinimized = false;

    /// For a window that has nothing stored; 0 keeps the size that it has.
    int DefWidth = 0;
    int DefHeight = 0;
    TWindowState DefState = wsNormal;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& Form() const { return *static_cast<QWidget*>(parent()); }
    void DoLoadWndState();
    void RequireIniName() const;
    QString Prefix() const;
    void LoadGeometry(const TCustomIniFile& ini, const QString& prefix);

    /// Noted while the window is whole: in its destructor it is only a QWidget.
    QString FClassName;
    bool FLoaded = false;
    bool FWasShown = false;
    std::optional<TWindowState> FPendingState;
};
