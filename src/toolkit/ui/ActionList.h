#pragma once

#include <QAction>
#include <QHash>

#include <functional>

/// One row of a table of commands.
struct TActionInfo {
    /// By this menus, toolbars and stored layouts refer to it.
    const char* Name;
    QString Caption;
    std::function<void()> OnExecute;
    /// A name of data/icons.txt.
    const char* Icon = nullptr;
    /// Such as "Ctrl+S".
    const char* ShortCut = nullptr;
    /// "tool tip|status bar text", or one text for both; without one the caption serves.
    QString Hint;
    /// The action toggles itself before OnExecute runs.
    bool Checkable = false;
};

/// The commands of a window. Each of its collaborators adds its own; menus and toolbars are then laid out by name.
class TActionList : public QObject {
public:
    using QObject::QObject;

    /// An exception from OnExecute ends in an error box.
    QAction* Add(const TActionInfo& info);
    void AddAll(std::initializer_list<TActionInfo> table);

    /// Null for an unknown name.
    QAction* Find(const QString& name) const { return FByName.value(name); }
    /// The action has to exist.
    QAction* operator[](const QString& name) const;
    const QList<QAction*>& All() const { return FActions; }

    void SetEnabled(const QStringList& names, bool enabled) const;

    /// Appends the named actions to a menu or toolbar; "-" is a separator.
    void AddTo(QWidget& target, const QStringList& names) const;

private:
    QList<QAction*> FActions;
    QHash<QString, QAction*> FByName;
};

void SetActionHint(QAction& action, const QString& hint);
