#include "toolkit/ui/ActionList.h"

#include "toolkit/Exception.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"

#include <QWidget>

QAction* TActionList::Add(const TActionInfo& info) {
    Q_ASSERT_X(!Find(info.Name), "added twice", info.Name);
    auto* action = new QAction(info.Caption, this);
    action->setObjectName(info.Name);
    action->setCheckable(info.Checkable);
    if (info.Icon)
        action->setIcon(Icon(info.Icon));
    if (info.ShortCut)
        action->setShortcut(QKeySequence(info.ShortCut, QKeySequence::PortableText));
    SetActionHint(*action, info.Hint);

    connect(action, &QAction::triggered, this, [execute = info.OnExecute] {
        try {
            if (execute)
                execute();
        } catch (const Exception& error) {
            ShowError(error.Message());
        }
    });
    FActions += action;
    FByName.insert(info.Name, action);
    return action;
}

void TActionList::AddAll(std::initializer_list<TActionInfo> table) {
    for (const TActionInfo& info : table)
        Add(info);
}

QAction* TActionList::operator[](const QString& name) const {
    QAction* action = Find(name);
    if (!action)
        throw EInvalidOperation("There is no action " + name);
    return action;
}

void TActionList::SetEnabled(const QStringList& names, bool enabled) const {
    for (const QString& name : names)
        (*this)[name]->setEnabled(enabled);
}

void TActionList::AddTo(QWidget& target, const QStringList& names) const {
    for (const QString& name : names) {
        QAction* action = name == u"-" ? new QAction(&target) : (*this)[name];
        action->setSeparator(name == u"-"); // A toolbar asks only once, when the action is added.
        target.addAction(action);
    }
}

void SetActionHint(QAction& action, const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    action.setToolTip(hint.left(bar));
    action.setStatusTip(hint.isEmpty() ? action.iconText() : hint.mid(bar + 1));
}
