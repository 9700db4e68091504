#pragma once

#include <QTextFormat>

/// The "style" attribute for a character, paragraph, list, table or cell format.
QString ToCssStyle(const QTextFormat& format);

/// Sets the properties that `style` declares for this kind of format; anything else is skipped.
void ApplyCssStyle(QStringView style, QTextFormat& format);
