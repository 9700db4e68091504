#include "platform/FontTechnology.h"

#include "platform/windows/Win32.h"

#include <type_traits>

namespace {

using TCanvas = std::unique_ptr<std::remove_pointer_t<HDC>, TReleaseWith<DeleteDC>>;
using TFontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, TReleaseWith<DeleteObject>>;

} // namespace

TFontTechnology FontTechnology(const QString& family) {
    LOGFONTW font{};
    font.lfCharSet = DEFAULT_CHARSET;
    family.left(LF_FACESIZE - 1).toWCharArray(font.lfFaceName);
    const TCanvas canvas(CreateCompatibleDC(nullptr));
    const TFontHandle handle(CreateFontIndirectW(&font));
    if (!canvas || !handle)
        return {};
    const HGDIOBJ previous = SelectObject(canvas.get(), handle.get());
    TEXTMETRICW metrics{};
    const bool measured = GetTextMetricsW(canvas.get(), &metrics);
    SelectObject(canvas.get(), previous);
    if (!measured)
        return {};
    return {.Vector = (metrics.tmPitchAndFamily & TMPF_VECTOR) != 0,
            .Device = (metrics.tmPitchAndFamily & TMPF_DEVICE) != 0};
}
