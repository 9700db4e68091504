#include "Figure.h"
#include "menu/controls/QivButton.h"
#include "toolkit/components/ComponentStream.h"

namespace {

/// A list repeats its button for every entry of the content tree.
double CloneTime(int copies) {
    RegisterControlClass<TQivButton>();
    return BestTime([copies] {
        TWinControl list;
        auto* master = new TQivButton(&list);
        master->SetOwner(&list);
        master->SetName("Button");
        const TReadHooks hooks{.OnSetName = [&](TControl&, QString& name) { name = UniqueComponentName(&list, name); }};
        for (int i = 0; i < copies; ++i)
            CloneComponent(*master, &list, &list, hooks);
    });
}

double PaintTime(bool changeFace) {
    TQivButton button;
    button.SetBounds(0, 0, 600, 200);
    QImage target(button.size(), QImage::Format_RGB32);
    return BestTime([&] {
        for (int i = 0; i < 200; ++i) {
            if (changeFace)
                button.SetColorUp(TColor(i));
            button.render(&target);
        }
    });
}

const TFigure Cloning("Button: ten times the copies", 15, [] { return TComparison{CloneTime(2000), CloneTime(200)}; });
const TFigure Painting("Button: repaint against a new face", 0.6, [] {
    return TComparison{PaintTime(false), PaintTime(true)};
});

} // namespace
