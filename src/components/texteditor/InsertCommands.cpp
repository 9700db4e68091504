#include "components/texteditor/InsertCommands.h"

#include "components/choosers/QivOpenDlg.h"
#include "components/texteditor/FormDlg.h"
#include "components/texteditor/Formatting.h"
#include "components/texteditor/SymbolDlg.h"
#include "menu/model/RichTextLinks.h"
#include "toolkit/graphics/PictureFilter.h"
#include "toolkit/richtext/RichPicture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

constexpr int MaxPictureSide = 10'000;
constexpr int LinkFieldWidth = 320;

/// The selection or, without one, the whole link at the caret.
QTextCursor SelectionOrLink(QTextCursor cursor) {
    const QString target = cursor.charFormat().anchorHref();
    if (cursor.hasSelection() || target.isEmpty())
        return cursor;
    const int caret = cursor.positionInBlock();
    int start = 0;
    int end = cursor.block().length() - 1;
    for (const QTextLayout::FormatRange& run : cursor.block().textFormats()) {
        if (run.format.anchorHref() == target)
            continue;
        if (run.start < caret)
            start = run.start + run.length;
        else
            end = std::min(end, run.start);
    }
    const int origin = cursor.block().position();
    cursor.setPosition(origin + start);
    cursor.setPosition(origin + end, QTextCursor::KeepAnchor);
    return cursor;
}

/// A side that the format does not give follows from the picture's proportions.
QSize ShownSize(const QTextImageFormat& format) {
    const QSizeF natural = QImage::fromData(PictureBytes(format.name())).size().expandedTo({1, 1});
    if (format.width() > 0 && format.height() > 0)
        return QSizeF(format.width(), format.height()).toSize();
    const double scale = std::max(format.width() / natural.width(), format.height() / natural.height());
    return (scale > 0 ? natural * scale : natural).toSize().expandedTo({1, 1});
}

} // namespace

TInsertCommands::TInsertCommands(const TCommandContext& context) : TCommandGroup(context) {
    FActions.AddAll({
        {"acInsertPicture", "&Bild...", [this] { InsertPicture(); }, "insert-image", nullptr, "Bild einfügen"},
        {"acPictureSize", "&Bildgröße...", [this] { ResizePicture(); }},
        {"acHyperlink", "&Hyperlink...", [this] { EditLink(); }, "insert-link", "Ctrl+K",
         "Hyperlink|Hyperlink einfügen oder ändern; Strg+Klick folgt ihm"},
        {"acSymbol", "&Sonderzeichen...", [this] { InsertSymbol(); }, "format-text-symbol"},
        {"acRule", "&Linie", [this] { InsertRule(); }, "insert-horizontal-rule"},
    });
    connect(&FEditor, &TRichView::OnJump, this, [this](const QString& target) { GoToLink(FEditor, target); });
}

void TInsertCommands::Update() {
    FActions["acPictureSize"]->setEnabled(!PictureAtCaret().isNull());
}

void TInsertCommands::InsertPicture() {
    TQivOpenDlg dialog;
    dialog.Caption = "Bild einfügen";
    dialog.IniName = FIniName;
    dialog.SetRegSection("TextEditorPictures");
    dialog.SetUserFilter(PictureFilter());
    dialog.ActivePageInit = sopUser;
    dialog.UseClipbrd = dialog.FavCommon = dialog.ShowThumbnailsInit = dialog.ShowPreviewInit = true;
    if (dialog.Execute())
        FEditor.InsertPicture((dialog.IsClipBrd ? dialog.Picture : TPicture::FromFile(dialog.FileName)).Bytes());
}

/// Selects the picture after or before the caret; null when there is none.
QTextCursor TInsertCommands::PictureAtCaret() const {
    const int caret = FEditor.textCursor().selectionStart();
    for (const int position : {caret, caret - 1}) {
        if (FEditor.Document().characterAt(position) != QChar::ObjectReplacementCharacter)
            continue;
        QTextCursor picture(&FEditor.Document());
        picture.setPosition(position);
        picture.setPosition(position + 1, QTextCursor::KeepAnchor);
        return picture;
    }
    return {};
}

void TInsertCommands::ResizePicture() {
    QTextCursor picture = PictureAtCaret();
    QTextImageFormat format = picture.charFormat().toImageFormat();
    const QSize size = ShownSize(format);

    TFormDlg dialog("Bildgröße", Window());
    auto* width = dialog.AddNumber("seWidth", "&Breite:", size.width(), {1, MaxPictureSide, "Pixel"});
    auto* height = dialog.AddNumber("seHeight", "&Höhe:", size.height(), {1, MaxPictureSide, "Pixel"});
    const auto* proportional = dialog.AddCheck("cbProportional", "&Seitenverhältnis beibehalten", true);
    const auto follow = [proportional](QSpinBox* leader, QSpinBox* follower) {
        connect(leader, &QSpinBox::valueChanged, [=, ratio = double(follower->value()) / leader->value()](int value) {
            const QSignalBlocker quiet(follower);
            if (proportional->isChecked())
                follower->setValue(qRound(value * ratio));
        });
    };
    follow(width, height);
    follow(height, width);
    if (!dialog.Execute())
        return;
    format.setWidth(width->value());
    format.setHeight(height->value());
    picture.setCharFormat(format);
}

void TInsertCommands::EditLink() {
    QTextCursor link = SelectionOrLink(FEditor.textCursor());
    const QString oldTarget = link.charFormat().anchorHref();

    TFormDlg dialog("Hyperlink", Window());
    auto* target = dialog.Add("eTarget", "&Ziel:", new QLineEdit(oldTarget));
    target->setMinimumWidth(LinkFieldWidth);
    target->setPlaceholderText(oldTarget.isEmpty() ? "Web-Adresse, E-Mail-Adresse oder Datei" : "Kein Hyperlink");
    const auto* caption = link.hasSelection() ? nullptr : dialog.Add("eText", "&Text:", new QLineEdit);
    if (!dialog.Execute())
        return;
    QString address = target->text().trimmed();
    if (address.isEmpty() && oldTarget.isEmpty())
        return;

    const TUndoStep step(link);
    if (caption) {
        const int start = link.position();
        link.insertText(caption->text().isEmpty() ? address : caption->text());
        link.setPosition(start, QTextCursor::KeepAnchor);
    }
    if (address.startsWith("www.", Qt::CaseInsensitive))
        address.prepend("http://");
    link.mergeCharFormat(address.isEmpty() ? UnlinkedFormatAt(link) : TRVURLMarker::LinkFormat(address));
}

void TInsertCommands::InsertSymbol() {
    TSymbolDlg dialog(FEditor.FontAtCaret().family(), Window());
    if (dialog.Execute())
        FEditor.insertPlainText(dialog.Symbol());
}

/// The line is a paragraph of its own.
void TInsertCommands::InsertRule() {
    QTextCursor cursor = FEditor.textCursor();
    const QTextBlockFormat paragraph = cursor.blockFormat();
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    {
        const TUndoStep step(cursor);
        cursor.removeSelectedText();
        // Qt hides an empty paragraph that directly follows a table.
        const bool followsTable =
            FEditor.Document().frameAt(std::max(cursor.position() - 1, 0)) != cursor.currentFrame();
        if (cursor.atBlockStart() && !followsTable)
            cursor.setBlockFormat(rule);
        else
            cursor.insertBlock(rule);
        cursor.insertBlock(paragraph);
    }
    FEditor.setTextCursor(cursor);
}
