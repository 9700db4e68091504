#pragma once

#include "platform/VideoCodecs.h"

class QWidget;

/// The video codecs of this machine, each code once. An index of -1 stands for none.
class TCompressors {
public:
    TCompressors() { GetCompressorsInfos(); }

    void GetCompressorsInfos() { FInfos = InstalledVideoCodecs(); }

    int Count() const { return int(FInfos.size()); }
    TVideoCodec Infos(int compressor) const { return FInfos.value(compressor); }

    /// Without regard to case.
    int IndexOf(const QString& description) const;
    int IndexOf(quint32 fourCC) const;

    /// The codecs that come with every Windows, and 0 for no compression.
    static bool IsDefaultCompressor(quint32 fourCC);

    /// Whether the codec has a dialog about itself and one for its settings; both false for an index outside the list.
    void HasFeatures(int compressor, bool& hasAbout, bool& hasConfig) const;
    /// The codec's own dialogs over `parent`. Nothing happens for a codec without them, or an index outside the list.
    void About(int compressor, QWidget* parent) const;
    void Configure(int compressor, QWidget* parent) const;

    void Assign(const TCompressors& source) { FInfos = source.FInfos; }

private:
    bool IsValid(int compressor) const { return compressor >= 0 && compressor < Count(); }

    QList<TVideoCodec> FInfos;
};
