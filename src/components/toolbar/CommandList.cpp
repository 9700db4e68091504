#include "components/toolbar/CommandList.h"

#include <QAction>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>

namespace {

QString DragTypeOf(const QString& listName) {
    return "application/x-vantrelo-commands-" + listName.toLower();
}

} // namespace

TCommandList::TCommandList(const QString& name, const QString& caption, QString source) : FSource(std::move(source)) {
    setObjectName(name);
    setHeaderLabel(caption);
    header()->setSectionResizeMode(QHeaderView::Stretch);
    setRootIsDecorated(false);
    setSelectionMode(ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragDropMode(DragDrop);
    // It would also point above an entry, where nothing is ever put.
    setDropIndicatorShown(false);
}

void TCommandList::Insert(int index, QAction* action, const QIcon& icon) {
    auto* entry = new QTreeWidgetItem({action ? action->iconText() : "Separator"});
    entry->setIcon(0, icon);
    entry->setData(0, Qt::UserRole, QVariant::fromValue(action));
    insertTopLevelItem(index, entry);
}

QAction* TCommandList::ActionAt(int index) const {
    return topLevelItem(index)->data(0, Qt::UserRole).value<QAction*>();
}

QList<QAction*> TCommandList::Actions() const {
    QList<QAction*> actions;
    for (int index = 0; index < topLevelItemCount(); ++index)
        actions += ActionAt(index);
    return actions;
}

QStringList TCommandList::mimeTypes() const {
    return {DragTypeOf(FSource)};
}

QMimeData* TCommandList::mimeData(const QList<QTreeWidgetItem*>& /*items*/) const {
    auto* data = new QMimeData;
    data->setData(DragTypeOf(objectName()), {});
    return data;
}

void TCommandList::dropEvent(QDropEvent* event) {
    stopAutoScroll();
    setState(NoState);
    event->accept();
    emit OnDrop(indexAt(event->position().toPoint()).row());
}
