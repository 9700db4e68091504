#include "foundation/text/FixedFormats.h"

TFormatSettings WithFixedFormats(TFormatSettings settings) {
    settings.DateSeparator = u'.';
    settings.ShortDateFormat = QStringLiteral("DD/MM/YYYY");
    if (settings.DecimalSeparator == settings.ThousandSeparator) {
        settings.ThousandSeparator = u'.';
        settings.DecimalSeparator = u',';
    }
    return settings;
}

void FixFormatSettings() {
    FormatSettings() = WithFixedFormats(FormatSettings());
}
