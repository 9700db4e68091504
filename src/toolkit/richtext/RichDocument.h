#pragma once

#include "toolkit/richtext/RichContent.h"

#include <QMargins>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;

/// The look that text gets which brings none of its own.
struct TRichStyle {
    QTextCharFormat Text;
    QTextBlockFormat Paragraph;
};

/// A formatted text. It holds its pictures itself and loads nothing from outside.
class TRichDocument : public QTextDocument {
    Q_OBJECT
public:
    explicit TRichDocument(QObject* parent = nullptr);

    /// Arial 10, left-aligned.
    static TRichStyle DefaultStyle();
    const TRichStyle& BaseStyle() const { return FBaseStyle; }
    /// Text that is there already stays as it is.
    void SetBaseStyle(const TRichStyle& style);

    QMargins Margins() const { return FMargins; }
    void SetMargins(const QMargins& margins);

    /// Keeps the base style and the margins.
    void clear() override;

    /// The Append routines start a new paragraph unless the document is empty. When one returns false, its data
    /// could not be read and the document is as it was.
    void Append(const TRichContent& content);
    void AppendPlainText(const QString& text);
    bool AppendRvf(QStringView rvf);
    bool AppendRtf(const QByteArray& rtf);

    /// Replaces the text and forgets what could be undone.
    void SetContent(const TRichContent& content);

    /// The stored form; empty for an empty document.
    QString ToRvf() const;
    QByteArray ToRtf() const;
    QString PlainText() const;

    /// Gives every stretch of text, and every paragraph mark, the format that `change` makes of its present one.
    void ChangeFormats(const std::function<void(QTextCharFormat&)>& change);

    /// Where the place of that name starts.
    std::optional<int> FindPlace(const QString& name) const;

    /// A copy that is broken into the printer's pages, ready for pageCount() and print().
    std::unique_ptr<TRichDocument> Paginated(const QPrinter& printer) const;

    /// Whether the background of the root frame is stored and loaded with the text.
    bool KeepBackground = false;

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void ApplyMargins();

    TRichStyle FBaseStyle;
    QMargins FMargins{5, 5, 5, 5};
};

/// The size of a font in points, whichever way it was given.
double PointSizeOf(const QFont& font);
