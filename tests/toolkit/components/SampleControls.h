#pragma once

#include "toolkit/components/ComponentStream.h"
#include "toolkit/components/WinControl.h"
#include "toolkit/graphics/Picture.h"

#include <QPointer>

/// A sub-object that its control owns.
class TSampleAction : public QObject {
    Q_OBJECT

public:
    STORED_PROPERTY(QString, Param, {})
    STORED_PROPERTY(QStringList, Tip, {})
};

/// A container with a property of every type.
class TSampleBox : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TSampleAction* Action READ Action)
    Q_PROPERTY(TControl* Buddy READ Buddy WRITE SetBuddy)

public:
    using TWinControl::TWinControl;
    using TWinControl::Wrap;

    STORED_PROPERTY(QString, Caption, {})
    STORED_PROPERTY(TAlignment, Alignment, taCenter)
    STORED_PROPERTY(quint8, Spacing, 3)
    STORED_PROPERTY(double, Ratio, 0)
    STORED_PROPERTY(TPicture, Picture, {})
    STORED_PROPERTY(QImage, Background, {})

    TSampleAction* Action() { return &FAction; }
    TControl* Buddy() const { return FBuddy; }
    void SetBuddy(TControl* buddy) { FBuddy = buddy; }

    bool HadBuddyWhenLoaded = false;
    bool LetsMouseThrough = true;

protected:
    void Loaded() override { HadBuddyWhenLoaded = FBuddy && !IsLoading(); }
    bool InnerTakesMouse() const override { return LetsMouseThrough; }

private:
    TSampleAction FAction;
    QPointer<TControl> FBuddy;
};

class TSampleText : public TGraphicControl {
    Q_OBJECT

public:
    using TGraphicControl::TGraphicControl;
};

inline QStringList NamesOf(const auto& controls) {
    QStringList names;
    for (const TControl* control : controls)
        names.append(control->Name());
    return names;
}

/// Reads the text form into `root`, which is owner and parent.
inline QList<TControl*> ReadSample(QWidget& root, const QString& text, const TReadHooks& hooks = {}) {
    RegisterControlClass<TSampleBox>();
    RegisterControlClass<TSampleText>();
    return ReadComponentsFromStream(ComponentTextToStream(text), &root, &root, hooks);
}
