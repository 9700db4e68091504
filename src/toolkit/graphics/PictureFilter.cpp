#include "toolkit/graphics/PictureFilter.h"

#include "toolkit/text/Format.h"

#include <QStringList>

QString PictureFilter() {
    static const std::pair<const char*, const char*> formats[] = {
        {"Bitmaps", "*.bmp"}, {"JPEG", "*.jpg;*.jpeg"}, {"PNG", "*.png"},   {"GIF", "*.gif"},
        {"Icons", "*.ico"},   {"TIFF", "*.tif;*.tiff"}, {"WebP", "*.webp"}, {"Portable Maps", "*.ppm;*.pgm;*.pbm"},
    };
    QStringList masks;
    QStringList types;
    for (const auto& [name, mask] : formats) {
        masks.append(mask);
        types.append(Format("%s (%s)|%s", name, mask, mask));
    }
    return "Alle Bilder|" + masks.join(u';') + u'|' + types.join(u'|');
}
