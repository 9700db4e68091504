#include "designer/dialogs/ObjChooseDlg.h"

#include "menu/model/JixTypes.h"
#include "project/EditorContext.h"
#include "toolkit/components/Control.h"

#include <QListWidget>

namespace {

constexpr QSize FirstSize(300, 340);

} // namespace

TObjChooseDlg::TObjChooseDlg(const TEditorContext& context, const QMetaObject& classToList, const QString& value,
                             QWidget* parent)
    : TChooserDlg(context.Paths, FirstSize, parent), FObjects(new QListWidget) {
    QStringList names;
    for (const TControl* object : context.Project.Design.Objects()) {
        if (object->metaObject()->inherits(&classToList))
            names += StripObjectNamePrefix(object->Name());
    }
    names.sort(Qt::CaseInsensitive);

    FObjects->setObjectName("lbObj");
    FObjects->addItem(NoChoice());
    FObjects->addItems(names);
    FObjects->setCurrentItem(FObjects->findItems(value, Qt::MatchFixedString).value(0, FObjects->item(0)));
    connect(FObjects, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    AddCaptioned("Ausgewähltes Objekt", FObjects);
}

QString TObjChooseDlg::Value() const {
    const QListWidgetItem* selected = FObjects->selectedItems().value(0);
    return FObjects->row(selected) > 0 ? selected->text() : QString();
}
