#include "Figure.h"
#include "menu/controls/QivButton.h"
#include "toolkit/components/ComponentStream.h"

namespace {

/// A list repeats its button for every entry of the content tree.
TWork Clone(int copies) {
    RegisterControlClass<TQivButton>();
    return [copies] {
        TWinControl list;
        auto* master = new TQivButton(&list);
        master->SetOwner(&list);
        master->SetName("Button");
        const TReadHooks hooks{.OnSetName = [&](TControl&, QString& name) { name = UniqueComponentName(&list, name); }};
        for (int i = 0; i < copies; ++i)
            CloneComponent(*master, &list, &list, hooks);
    };
}

TWork Paint(bool changeFace) {
    return [changeFace] {
        TQivButton button;
        button.SetBounds(0, 0, 600, 200);
        QImage target(button.size(), QImage::Format_RGB32);
        for (int i = 0; i < 200; ++i) {
            if (changeFace)
                button.SetColorUp(TColor(i));
            button.render(&target);
        }
    };
}

const TFigure Cloning("Button: 2,000 copies / 200", 15, [] { return CompareGrowth(Clone(2000), Clone(200)); });
const TFigure Painting("Button: repaint / paint a new face", 0.6,
                       [] { return CompareTimes(Paint(false), Paint(true)); });

} // namespace
