#include "player/pages/MemoTexts.h"

#include "menu/model/RichTextLinks.h"
#include "menu/model/RichTextLoaders.h"
#include "menu/model/RvfString.h"
#include "menu/objects/JixMemo.h"
#include "player/Translator.h"
#include "toolkit/io/Files.h"

#include <QMenu>

namespace {

QAction* AddMemoCommand(QMenu* popup, const QString& caption, const QKeySequence& key,
                        std::function<void(TRichView&)> command) {
    QAction* item = popup->addAction(caption, key, popup, [popup, command = std::move(command)] {
        if (TRichView* view = TRichView::OpenerOf(*popup))
            command(*view);
    });
    item->setShortcutVisibleInContextMenu(true);
    return item;
}

} // namespace

void SetMemoText(TJixMemo& memo, const QString& value) {
    if (const auto rich = StripRVFStringHeader(value))
        memo.SetTextRVF(rich->Rvf());
    else
        memo.SetTextPlain(value);
}

bool LoadMemoTextFile(TJixMemo& memo, const QString& menuDir, const QString& fileName) {
    if (fileName.isEmpty() || !FileExists(menuDir + fileName))
        return false;
    const bool loaded = LoadRichTextFile(memo.Document(), menuDir + fileName);
    if (!fileName.endsWith(".rvf", Qt::CaseInsensitive))
        MarkURLsInRichView(memo.Document(), false);
    memo.MakePlain();
    memo.View().ScrollToTop();
    return loaded;
}

QMenu* CreateMemoPopup(const TTranslator& tl, QWidget& parent) {
    auto* popup = new QMenu(&parent);
    popup->setObjectName("popMemo");
    AddMemoCommand(popup, tl.Value("MemoMenSellAll"), Qt::CTRL | Qt::Key_A, &TRichView::selectAll);
    QAction* copy = AddMemoCommand(popup, tl.Value("MemoMenCopy"), Qt::CTRL | Qt::Key_C, &TRichView::Copy);
    QObject::connect(popup, &QMenu::aboutToShow, copy, [popup, copy] {
        const TRichView* view = TRichView::OpenerOf(*popup);
        copy->setEnabled(view && view->HasSelection());
    });
    return popup;
}
