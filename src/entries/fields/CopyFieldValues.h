#pragma once

#include "menu/model/ContentTree.h"

class TJixFieldList;

/// Fills in the commands [Inhalt], [Kopieren=START,ANZAHL] and [Dateiendung=ENDUNG]. A command reaches up to the next
/// "[", so literal text can stand only before the first. An empty format gives the value itself.
QString FormatFieldValue(const QString& format, const QString& value);

/// From which field to which, and in what format.
struct TFieldCopy {
    QString SrcField;
    QString DestField;
    QString Format;
};

/// Changes only the values; captions and icons are the caller's to bring in line.
void CopyFieldValues(const TJixFieldList& fields, const TNodeList& nodes, const TFieldCopy& copy);
