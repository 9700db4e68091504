#pragma once

#include "platform/VideoCodecs.h"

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

private:
    QList<TVideoCodec> FInfos;
};
