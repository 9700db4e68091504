#pragma once

#include "toolkit/richtext/RichDocument.h"

// Formatted text from strings and files. A loader that returns false has left the document as it was.

/// Adds the stored form of a document to what is there.
inline bool LoadRVFFromString(TRichDocument& document, const QString& rvf) {
    return document.AppendRvf(rvf);
}

inline QString SaveRVFToString(const TRichDocument& document) {
    return document.ToRvf();
}

inline bool IsRichViewEmpty(const TRichDocument& document) {
    return document.isEmpty();
}

inline void SetupRichView(TRichDocument& document, bool keepBackground) {
    document.KeepBackground = keepBackground;
}

/// RTF and RVF by their extension, anything else as text in the base style. UTF-8 and ANSI text replaces the
/// document; the other kinds are added to it.
bool LoadRichTextFile(TRichDocument& document, const QString& fileName);
bool LoadUTF8TextFile(TRichDocument& document, const QString& fileName);
bool LoadAnsiTextFile(TRichDocument& document, const QString& fileName);

/// What LoadRichTextFile would make of the file in an empty document with that base style.
std::optional<TRichContent> ReadRichTextFile(const QString& fileName, const TRichStyle& style);

/// What an editor's "open" does: any kind of file replaces the document.
bool OpenRichTextFile(TRichDocument& document, const QString& fileName);
