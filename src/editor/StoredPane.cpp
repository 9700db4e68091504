#include "editor/StoredPane.h"

#include "foundation/settings/CustomIniFile.h"

#include <QEvent>
#include <QSplitter>

namespace {

int StretchingIndex(const QSplitter& splitter) {
    for (int i = 0; i < splitter.count(); ++i) {
        const QSizePolicy policy = splitter.widget(i)->sizePolicy();
        if (policy.horizontalStretch() > 0)
            return i;
    }
    return 0;
}

} // namespace

TStoredPane::TStoredPane(QSplitter& splitter, QWidget* pane, const char* key, int defaultSize)
    : QObject(&splitter), FSplitter(splitter), FIndex(splitter.count()), FKey(key), FSize(defaultSize) {
    splitter.setChildrenCollapsible(false);
    splitter.addWidget(pane);
    pane->installEventFilter(this);
    connect(&splitter, &QSplitter::splitterMoved, this, [this] {
        if (const int size = FSplitter.sizes().value(FIndex); size > 0)
            FSize = size;
    });
}

void TStoredPane::LoadAll(const QWidget& window, const TCustomIniFile& ini) {
    for (TStoredPane* pane : window.findChildren<TStoredPane*>())
        pane->FSize = ini.ReadInteger("", pane->FKey, pane->FSize);
}

void TStoredPane::SaveAll(const QWidget& window, TCustomIniFile& ini) {
    for (const TStoredPane* pane : window.findChildren<TStoredPane*>()) {
        if (pane->FShown || pane->FStoreUnshown)
            ini.WriteInteger("", pane->FKey, pane->FSize);
    }
}

bool TStoredPane::eventFilter(QObject*, QEvent* event) {
    // The splitter has shared out its room only after the pane has been shown.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        FShown = true;
        QMetaObject::invokeMethod(this, &TStoredPane::Apply, Qt::QueuedConnection);
    }
    return false;
}

void TStoredPane::Apply() {
    QList<int> sizes = FSplitter.sizes();
    int& stretching = sizes[StretchingIndex(FSplitter)];
    stretching = std::max(1, stretching + sizes[FIndex] - FSize);
    sizes[FIndex] = FSize;
    FSplitter.setSizes(sizes);
}

void AddStretchingPane(QSplitter& splitter, QWidget* pane) {
    splitter.addWidget(pane);
    splitter.setStretchFactor(splitter.count() - 1, 1);
}
