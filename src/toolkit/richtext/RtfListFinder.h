#pragma once

#include <QMap>
#include <QTextListFormat>

#include <optional>
#include <vector>

/// Finds the lists of an RTF text from the markers that its paragraphs show. Programs describe lists in three
/// different ways or not at all, but all of them write the marker out.
class TRtfListFinder {
public:
    /// The list that a paragraph with this marker continues or starts; `level` counts from 1. None when no list
    /// would show the marker, such as a "5." out of the blue.
    std::optional<int> ListFor(const QString& marker, int level);

    static bool IsBullet(const QString& marker);

    std::vector<QTextListFormat> Lists;

private:
    /// The latest list of a level.
    struct TOpenList {
        int Index;
        int Items;
    };

    int Start(const QTextListFormat& format);

    QMap<int, TOpenList> FOpenLists;
};

/// What the item with this number, counted from 1, shows in front of its text.
QString ListMarker(const QTextListFormat& format, int number);
